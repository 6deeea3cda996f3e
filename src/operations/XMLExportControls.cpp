/*
 * Passes the settings of the XML report between scripts and the controller of the host, without
 * keeping a copy. A getter asks the controller and falls back to an empty, false or unknown value
 * once it is gone; a setter then does nothing. Changes travel the other way: the controller's
 * signals are linked to the signals of this class, so a written value is announced when the
 * controller reports it and not by the setter. Policies, diagram lists and time spans are
 * converted on the way.
 */
#include "XMLExportControls.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <operations/Folders.h>
#include <qelcore/RootModel.h>

#include <QDir>

using namespace qalvex::brisel::model;
using binding::inRange;
using binding::noValue;
using qalvex::utilities::Timespan;
using Controller = reporting::XMLExportController;
using Self = XMLExportControls;

namespace {

constexpr int lastDiagram = Self::XMLDiagram_DC_Count;

// Read as a double, since the conversion to int would round a fraction and wrap a large number into range.
int maskBitOf(const QVariant &entry)
{
    // Qt converts an enum to int only.
    const bool isEnum = QMetaType::typeFlags(entry.userType()).testFlag(QMetaType::IsEnumeration);
    bool isNumber = false;
    const double id = isEnum ? entry.toInt(&isNumber) : entry.toDouble(&isNumber);
    // A bool would convert to 0 or 1 and pass for a diagram, so it is refused by its type. NaN
    // fails the comparison with its own floor, as it equals nothing. The range is tested before
    // the cast below, because casting a double that int cannot hold is undefined.
    const bool isDiagram =
        isNumber && entry.userType() != QMetaType::Bool && inRange(id, 0, lastDiagram) && id == std::floor(id);
    // The id is the position of the bit: 2 and 2.0 both give 1 << 2 = 4, whereas 2.5 and the text
    // "abc" give 0. So does 4294967298, which would wrap to 2 in a 32-bit int.
    return isDiagram ? 1 << static_cast<int>(id) : 0;
}

// Used in both directions, by fromHost for what the controller reports and by setDecimationPolicy
// for what a script writes. A policy added after SingleSample needs a new upper bound here.
bool isPolicy(int number)
{
    return inRange(number, Self::XMLDecimationPolicy_Average, Self::XMLDecimationPolicy_SingleSample);
}

// Relies on both enums giving the same number to the same policy, since the value is cast and not
// mapped. A number outside the known range becomes Unknown, so scripts do not meet a value without
// a name.
Self::XMLDecimationPolicy fromHost(config::DecimationPolicy policy)
{
    const int number = static_cast<int>(policy);
    return isPolicy(number) ? static_cast<Self::XMLDecimationPolicy>(number) : Self::XMLDecimationPolicy_Unknown;
}

} // namespace

// A null root is accepted and leaves the object without a controller, so valid() is false from the
// start.
XMLExportControls::XMLExportControls(RootModel *root, QObject *parent)
    : QObject(parent)
    , m_controller(root ? root->xmlExportController() : nullptr)
{
    // Connected first, so that the emit at the end of the constructor already runs announceAll.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_controller);
    if (m_controller)
        followController();
    emit validChanged(valid());
}

// Done while the members still exist. QObject's own destructor disconnects too, but by then
// m_controller and m_connections are gone, and a signal arriving in between would find a
// half-destroyed object.
XMLExportControls::~XMLExportControls() { binding::cutOff(this, m_connections); }

// Needs a live controller as the sender, which the constructor checks. A new property needs its
// link here, or scripts would not hear of changes made by the host.
void Self::followController()
{
    const auto forward = [this](auto signal, auto changed) {
        m_connections << connect(m_controller, signal, this, changed);
    };
    forward(&Controller::directoryChanged, &Self::targetFolderChanged);
    forward(&Controller::baseFilenameChanged, &Self::baseFileNameChanged);
    // The mask is dropped on the way, as Qt lets a receiver take fewer arguments than the signal
    // sends. Listeners read screenshotTypes again to get the list.
    forward(&Controller::selectedDiagramsMaskChanged, &Self::screenshotTypesChanged);
    forward(&Controller::excludePrpdNeedlesChanged, &Self::excludeNeedlesChanged);
    forward(&Controller::exportingChanged, &Self::exportingChanged);
    forward(&Controller::filenameChanged, &Self::fileNameChanged);
    forward(&Controller::operatorNameChanged, &Self::operatorNameChanged);
    forward(&Controller::dateChanged, &Self::reportDateChanged);
    forward(&Controller::testVoltageChanged, &Self::testVoltageChanged);
    forward(&Controller::customerChanged, &Self::customerChanged);
    forward(&Controller::orderNumberChanged, &Self::orderNumberChanged);
    forward(&Controller::specimenTypeNumberChanged, &Self::specimenTypeNumberChanged);
    forward(&Controller::customFieldOneNameChanged, &Self::customFieldOneNameChanged);
    forward(&Controller::customFieldOneChanged, &Self::customFieldOneChanged);
    forward(&Controller::customFieldTwoNameChanged, &Self::customFieldTwoNameChanged);
    forward(&Controller::customFieldTwoChanged, &Self::customFieldTwoChanged);
    forward(&Controller::customFieldThreeNameChanged, &Self::customFieldThreeNameChanged);
    forward(&Controller::customFieldThreeChanged, &Self::customFieldThreeChanged);
    forward(&Controller::customFieldFourNameChanged, &Self::customFieldFourNameChanged);
    forward(&Controller::customFieldFourChanged, &Self::customFieldFourChanged);
    forward(&Controller::customFieldFiveNameChanged, &Self::customFieldFiveNameChanged);
    forward(&Controller::customFieldFiveChanged, &Self::customFieldFiveChanged);
    // Converted like the getter's result, so that signal and property agree on Unknown for a
    // policy without a counterpart here.
    forward(&Controller::decimationPolicyChanged,
            [this](config::DecimationPolicy policy) { emit decimationPolicyChanged(fromHost(policy)); });
    // A plain link does not do for these three, because the controller's types differ from what
    // the signals carry: its own enum against an int, and Timespan against seconds.
    m_connections << binding::reread(m_controller, &Controller::screenshotsSizeChanged, this, &Self::screenshotsSize,
                                     &Self::screenshotsSizeChanged)
                  << binding::forwardSeconds(m_controller, &Controller::decimationPeriodChanged, this,
                                             &Self::decimationPeriodChanged)
                  << binding::forwardSeconds(m_controller, &Controller::durationChanged, this,
                                             &Self::testDurationChanged);
}

// Can fall from true to false when the controller is destroyed, but does not come back, as
// m_controller is set in the constructor alone.
bool Self::valid() const { return !m_controller.isNull(); }
QString Self::targetFolder() const { return valid() ? m_controller->directory() : QString(); }
QString Self::baseFileName() const { return valid() ? m_controller->baseFilename() : QString(); }
bool Self::excludeNeedles() const { return valid() && m_controller->excludePrpdNeedles(); }
double Self::decimationPeriod() const { return valid() ? m_controller->decimationPeriod().asSeconds() : noValue; }
QString Self::operatorName() const { return valid() ? m_controller->operatorName() : QString(); }
QDate Self::reportDate() const { return valid() ? m_controller->date() : QDate(); }
double Self::testVoltage() const { return valid() ? m_controller->testVoltage() : noValue; }
double Self::testDuration() const { return valid() ? m_controller->duration().asSeconds() : noValue; }
QString Self::customer() const { return valid() ? m_controller->customer() : QString(); }
QString Self::orderNumber() const { return valid() ? m_controller->orderNumber() : QString(); }
QString Self::specimenTypeNumber() const { return valid() ? m_controller->specimenTypeNumber() : QString(); }
QString Self::customFieldOneName() const { return valid() ? m_controller->customFieldOneName() : QString(); }
QString Self::customFieldOne() const { return valid() ? m_controller->customFieldOne() : QString(); }
QString Self::customFieldTwoName() const { return valid() ? m_controller->customFieldTwoName() : QString(); }
QString Self::customFieldTwo() const { return valid() ? m_controller->customFieldTwo() : QString(); }
QString Self::customFieldThreeName() const { return valid() ? m_controller->customFieldThreeName() : QString(); }
QString Self::customFieldThree() const { return valid() ? m_controller->customFieldThree() : QString(); }
QString Self::customFieldFourName() const { return valid() ? m_controller->customFieldFourName() : QString(); }
QString Self::customFieldFour() const { return valid() ? m_controller->customFieldFour() : QString(); }
QString Self::customFieldFiveName() const { return valid() ? m_controller->customFieldFiveName() : QString(); }
QString Self::customFieldFive() const { return valid() ? m_controller->customFieldFive() : QString(); }
bool Self::exporting() const { return valid() && m_controller->exporting(); }
// On Windows the host's C:/out/a.xml is read as C:\out\a.xml; on other platforms the name stays as
// it is.
QString Self::fileName() const { return valid() ? QDir::toNativeSeparators(m_controller->filename()) : QString(); }

Self::XMLScreenshotsSize Self::screenshotsSize() const
{
    // Cast by number, so the enumerators have to match those of config::ScreenshotsSize.
    return valid() ? static_cast<XMLScreenshotsSize>(m_controller->screenshotsSize()) : XMLScreenshotsSize_Unknown;
}

QVariantList Self::screenshotTypes() const
{
    // Without a controller the list comes out empty, just as when no diagram is selected; valid()
    // tells the two apart.
    const int mask = valid() ? m_controller->selectedDiagramsMask() : 0;
    QVariantList ids;
    for (int id = 0; id <= lastDiagram; ++id) {
        // Going up from the lowest bit gives the ascending order: mask 18 is 2 + 16, so the list
        // is 1, 4.
        if (mask & (1 << id))
            ids << id;
    }
    return ids;
}

Self::XMLDecimationPolicy Self::decimationPolicy() const
{
    return valid() ? fromHost(m_controller->decimationPolicy()) : XMLDecimationPolicy_Unknown;
}

void Self::setTargetFolder(const QString &targetFolder)
{
    if (valid())
        binding::moveExportTo(*m_controller, targetFolder);
}

void Self::setBaseFileName(const QString &baseFileName)
{
    if (valid())
        m_controller->setBaseFilename(baseFileName);
}

void Self::setScreenshotsSize(XMLScreenshotsSize screenshotsSize)
{
    if (valid())
        m_controller->setScreenshotsSize(static_cast<config::ScreenshotsSize>(screenshotsSize));
}

void Self::setScreenshotTypes(const QVariantList &screenshotTypes)
{
    int mask = 0;
    // With OR neither order nor duplicates matter: 4, 1, 1 gives 16 | 2 | 2 = 18. An entry that
    // names no diagram adds 0, and an empty list sends mask 0.
    for (const QVariant &entry : screenshotTypes)
        mask |= maskBitOf(entry);
    if (valid())
        m_controller->setSelectedDiagramsMask(mask);
}

void Self::setExcludeNeedles(bool excludeNeedles)
{
    if (valid())
        m_controller->setExcludePrpdNeedles(excludeNeedles);
}

void Self::setDecimationPolicy(XMLDecimationPolicy policy)
{
    // Falls back instead of refusing. A script that reads Unknown (-1) and writes it back
    // therefore sets the average (0).
    const XMLDecimationPolicy known = isPolicy(policy) ? policy : XMLDecimationPolicy_Average;
    if (valid())
        m_controller->setDecimationPolicy(static_cast<config::DecimationPolicy>(known));
}

void Self::setDecimationPeriod(double period)
{
    if (valid())
        m_controller->setDecimationPeriod(Timespan::fromSeconds(period));
}

void Self::setOperatorName(const QString &operatorName)
{
    if (valid())
        m_controller->setOperatorName(operatorName);
}

void Self::setReportDate(const QDate &date)
{
    if (valid())
        m_controller->setDate(date);
}

void Self::setTestVoltage(double testVoltage)
{
    if (valid())
        m_controller->setTestVoltage(testVoltage);
}

void Self::setTestDuration(double testDuration)
{
    if (valid())
        m_controller->setDuration(Timespan::fromSeconds(testDuration));
}

void Self::setCustomer(const QString &customer)
{
    if (valid())
        m_controller->setCustomer(customer);
}

void Self::setOrderNumber(const QString &orderNumber)
{
    if (valid())
        m_controller->setOrderNumber(orderNumber);
}

void Self::setSpecimenTypeNumber(const QString &specimenTypeNumber)
{
    if (valid())
        m_controller->setSpecimenTypeNumber(specimenTypeNumber);
}

void Self::setCustomFieldOneName(const QString &customFieldOneName)
{
    if (valid())
        m_controller->setCustomFieldOneName(customFieldOneName);
}

void Self::setCustomFieldOne(const QString &customFieldOne)
{
    if (valid())
        m_controller->setCustomFieldOne(customFieldOne);
}

void Self::setCustomFieldTwoName(const QString &customFieldTwoName)
{
    if (valid())
        m_controller->setCustomFieldTwoName(customFieldTwoName);
}

void Self::setCustomFieldTwo(const QString &customFieldTwo)
{
    if (valid())
        m_controller->setCustomFieldTwo(customFieldTwo);
}

void Self::setCustomFieldThreeName(const QString &customFieldThreeName)
{
    if (valid())
        m_controller->setCustomFieldThreeName(customFieldThreeName);
}

void Self::setCustomFieldThree(const QString &customFieldThree)
{
    if (valid())
        m_controller->setCustomFieldThree(customFieldThree);
}

void Self::setCustomFieldFourName(const QString &customFieldFourName)
{
    if (valid())
        m_controller->setCustomFieldFourName(customFieldFourName);
}

void Self::setCustomFieldFour(const QString &customFieldFour)
{
    if (valid())
        m_controller->setCustomFieldFour(customFieldFour);
}

void Self::setCustomFieldFiveName(const QString &customFieldFiveName)
{
    if (valid())
        m_controller->setCustomFieldFiveName(customFieldFiveName);
}

void Self::setCustomFieldFive(const QString &customFieldFive)
{
    if (valid())
        m_controller->setCustomFieldFive(customFieldFive);
}

void Self::startReporting()
{
    // A request and no more: exporting() goes on reading the controller, and exportingChanged
    // follows when the controller reports the change.
    if (valid())
        m_controller->setExporting(true);
}

void Self::stopReporting()
{
    if (valid())
        m_controller->setExporting(false);
}

// Runs as a slot of validChanged. The values come from the getters, so once the controller is gone
// listeners hear the fallbacks, such as an empty folder and exporting false.
// screenshotTypesChanged has no argument and so is told without a getter.
void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::targetFolderChanged, &Self::targetFolder)
        .tell(&Self::baseFileNameChanged, &Self::baseFileName)
        .tell(&Self::screenshotsSizeChanged, &Self::screenshotsSize)
        .tell(&Self::screenshotTypesChanged)
        .tell(&Self::excludeNeedlesChanged, &Self::excludeNeedles)
        .tell(&Self::exportingChanged, &Self::exporting)
        .tell(&Self::fileNameChanged, &Self::fileName);
}

#include "moc_XMLExportControls.cpp"

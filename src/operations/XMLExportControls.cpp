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
    const bool isDiagram =
        isNumber && entry.userType() != QMetaType::Bool && inRange(id, 0, lastDiagram) && id == std::floor(id);
    return isDiagram ? 1 << static_cast<int>(id) : 0;
}

bool isPolicy(int number)
{
    return inRange(number, Self::XMLDecimationPolicy_Average, Self::XMLDecimationPolicy_SingleSample);
}

Self::XMLDecimationPolicy fromHost(config::DecimationPolicy policy)
{
    const int number = static_cast<int>(policy);
    return isPolicy(number) ? static_cast<Self::XMLDecimationPolicy>(number) : Self::XMLDecimationPolicy_Unknown;
}

} // namespace

XMLExportControls::XMLExportControls(RootModel *root, QObject *parent)
    : QObject(parent)
    , m_controller(root ? root->xmlExportController() : nullptr)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    binding::announceLossOf(this, m_controller);
    if (m_controller)
        followController();
    emit validChanged(valid());
}

XMLExportControls::~XMLExportControls() { binding::cutOff(this, m_controller); }

void Self::followController()
{
    connect(m_controller, &Controller::directoryChanged, this, &Self::targetFolderChanged);
    connect(m_controller, &Controller::baseFilenameChanged, this, &Self::baseFileNameChanged);
    binding::reread(m_controller, &Controller::screenshotsSizeChanged, this, &Self::screenshotsSize,
                    &Self::screenshotsSizeChanged);
    connect(m_controller, &Controller::selectedDiagramsMaskChanged, this, &Self::screenshotTypesChanged);
    connect(m_controller, &Controller::excludePrpdNeedlesChanged, this, &Self::excludeNeedlesChanged);
    connect(m_controller, &Controller::exportingChanged, this, &Self::exportingChanged);
    connect(m_controller, &Controller::filenameChanged, this, &Self::fileNameChanged);
    binding::forwardSeconds(m_controller, &Controller::decimationPeriodChanged, this, &Self::decimationPeriodChanged);
    connect(m_controller, &Controller::decimationPolicyChanged, this,
            [this](config::DecimationPolicy policy) { emit decimationPolicyChanged(fromHost(policy)); });
    connect(m_controller, &Controller::operatorNameChanged, this, &Self::operatorNameChanged);
    connect(m_controller, &Controller::dateChanged, this, &Self::reportDateChanged);
    connect(m_controller, &Controller::testVoltageChanged, this, &Self::testVoltageChanged);
    binding::forwardSeconds(m_controller, &Controller::durationChanged, this, &Self::testDurationChanged);
    connect(m_controller, &Controller::customerChanged, this, &Self::customerChanged);
    connect(m_controller, &Controller::orderNumberChanged, this, &Self::orderNumberChanged);
    connect(m_controller, &Controller::specimenTypeNumberChanged, this, &Self::specimenTypeNumberChanged);
    connect(m_controller, &Controller::customFieldOneNameChanged, this, &Self::customFieldOneNameChanged);
    connect(m_controller, &Controller::customFieldOneChanged, this, &Self::customFieldOneChanged);
    connect(m_controller, &Controller::customFieldTwoNameChanged, this, &Self::customFieldTwoNameChanged);
    connect(m_controller, &Controller::customFieldTwoChanged, this, &Self::customFieldTwoChanged);
    connect(m_controller, &Controller::customFieldThreeNameChanged, this, &Self::customFieldThreeNameChanged);
    connect(m_controller, &Controller::customFieldThreeChanged, this, &Self::customFieldThreeChanged);
    connect(m_controller, &Controller::customFieldFourNameChanged, this, &Self::customFieldFourNameChanged);
    connect(m_controller, &Controller::customFieldFourChanged, this, &Self::customFieldFourChanged);
    connect(m_controller, &Controller::customFieldFiveNameChanged, this, &Self::customFieldFiveNameChanged);
    connect(m_controller, &Controller::customFieldFiveChanged, this, &Self::customFieldFiveChanged);
}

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
QString Self::fileName() const { return valid() ? QDir::toNativeSeparators(m_controller->filename()) : QString(); }

Self::XMLScreenshotsSize Self::screenshotsSize() const
{
    return valid() ? static_cast<XMLScreenshotsSize>(m_controller->screenshotsSize()) : XMLScreenshotsSize_Unknown;
}

QVariantList Self::screenshotTypes() const
{
    const int mask = valid() ? m_controller->selectedDiagramsMask() : 0;
    QVariantList ids;
    for (int id = 0; id <= lastDiagram; ++id) {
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
    if (valid())
        m_controller->setExporting(true);
}

void Self::stopReporting()
{
    if (valid())
        m_controller->setExporting(false);
}

void Self::announceAll()
{
    emit targetFolderChanged(targetFolder());
    emit baseFileNameChanged(baseFileName());
    emit screenshotsSizeChanged(screenshotsSize());
    emit screenshotTypesChanged();
    emit excludeNeedlesChanged(excludeNeedles());
    emit exportingChanged(exporting());
    emit fileNameChanged(fileName());
}

#include "moc_XMLExportControls.cpp"

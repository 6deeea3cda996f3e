/*
 * Gives scripts access to the host's trend diagrams and trend export. Reads go straight to the
 * controller and convert its types to script values; writes check validity, and some also the
 * symbol or format, before converting back. No setter here emits a signal itself: changes come
 * back through the controller's signals, set up in followController. A change of validity runs
 * announceAll, which sends properties with the values their getters then give.
 */
#include "TrendControls.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <operations/Folders.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::inRange;
using binding::noValue;
using config::DecimalSeparator;
using qalvex::utilities::Timespan;
using Controller = trending::TrendingController;
using Self = TrendControls;

namespace {

// TrendSymbol serves column separators and decimal symbols alike, so this picks the run from Tab
// to Caret that may separate columns. It depends on the enum's order: a value inserted into that
// run would be accepted as a separator.
bool separatesColumns(Self::TrendSymbol symbol)
{
    return inRange(symbol, Self::TrendSymbol_Tab, Self::TrendSymbol_Caret);
}

} // namespace

TrendControls::TrendControls(RootModel *root, QObject *parent)
    : QObject(parent)
    , m_controller(root ? root->trendingController() : nullptr)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_controller);
    if (m_controller)
        followController();
    emit validChanged(valid());
}

TrendControls::~TrendControls() { binding::cutOff(this, m_connections); }

void Self::followController()
{
    // These values need no conversion, so the controller's signals are joined directly to the ones
    // here.
    m_connections << connect(m_controller, &Controller::trendLinesEnabledChanged, this, &Self::diagramEnabledChanged)
                  << connect(m_controller, &Controller::directoryChanged, this, &Self::targetFolderChanged)
                  << connect(m_controller, &Controller::baseFilenameChanged, this, &Self::baseFileNameChanged)
                  << connect(m_controller, &Controller::exportingChanged, this, &Self::exportingChanged)
                  << connect(m_controller, &Controller::filenameChanged, this, &Self::fileNameChanged);
    // Here the controller's types differ from those scripts see, so the getter supplies the value.
    // The decimation period, a Timespan in the host, is sent as seconds.
    const auto reread = [this](auto signal, auto getter, auto changed) {
        m_connections << binding::reread(m_controller, signal, this, getter, changed);
    };
    reread(&Controller::decimationPeriodChanged, &Self::trendInterval, &Self::trendIntervalChanged);
    reread(&Controller::decimationPolicyChanged, &Self::decimationPolicy, &Self::decimationPolicyChanged);
    reread(&Controller::columnSeparatorChanged, &Self::columnSeparator, &Self::columnSeparatorChanged);
    reread(&Controller::decimalSeparatorChanged, &Self::decimalSymbol, &Self::decimalSymbolChanged);
    reread(&Controller::timeFormatChanged, &Self::timeFormat, &Self::timeFormatChanged);
    reread(&Controller::errorCodeChanged, &Self::errorCode, &Self::errorCodeChanged);
}

bool Self::valid() const { return !m_controller.isNull(); }
bool Self::diagramEnabled() const { return valid() && m_controller->trendLinesEnabled(); }
// noValue is NaN, which compares unequal even to itself, so a caller has to test for it with an
// isnan check.
double Self::trendInterval() const { return valid() ? m_controller->decimationPeriod().asSeconds() : noValue; }
QString Self::targetFolder() const { return valid() ? m_controller->directory() : QString(); }
QString Self::baseFileName() const { return valid() ? m_controller->baseFilename() : QString(); }
bool Self::exporting() const { return valid() && m_controller->exporting(); }
QString Self::fileName() const { return valid() ? m_controller->filename() : QString(); }

Self::TrendDecimationPolicy Self::decimationPolicy() const
{
    // The cast relies on both enums numbering their policies alike.
    return valid() ? static_cast<TrendDecimationPolicy>(m_controller->decimationPolicy())
                   : TrendDecimationPolicy_Unknown;
}

Self::TrendSymbol Self::columnSeparator() const
{
    const auto symbol = valid() ? static_cast<TrendSymbol>(m_controller->columnSeparator()) : TrendSymbol_Unknown;
    // A host separator outside the accepted run is reported as unknown even while valid() is true.
    return separatesColumns(symbol) ? symbol : TrendSymbol_Unknown;
}

Self::TrendSymbol Self::decimalSymbol() const
{
    if (!valid())
        return TrendSymbol_Unknown;
    // Mapped by name, not cast, so DecimalSeparator may number its values differently from
    // TrendSymbol.
    switch (m_controller->decimalSeparator()) {
    case DecimalSeparator::Period:
        return TrendSymbol_Period;
    case DecimalSeparator::Comma:
        return TrendSymbol_Comma;
    default:
        return TrendSymbol_Unknown;
    }
}

Self::TrendTimeFormat Self::timeFormat() const
{
    return valid() ? static_cast<TrendTimeFormat>(m_controller->timeFormat()) : TrendTimeFormat_Unknown;
}

Self::TrendErrorCode Self::errorCode() const
{
    // Without a controller this is NoError, so only together with valid() does it tell that the
    // host reports no error.
    return valid() ? static_cast<TrendErrorCode>(m_controller->errorCode()) : TrendErrorCode_NoError;
}

void Self::setDiagramEnabled(bool diagramEnabled)
{
    if (valid())
        m_controller->setTrendLinesEnabled(diagramEnabled);
}

void Self::setTrendInterval(double trendInterval)
{
    if (valid())
        m_controller->setDecimationPeriod(Timespan::fromSeconds(trendInterval));
}

void Self::setDecimationPolicy(TrendDecimationPolicy decimationPolicy)
{
    if (valid())
        m_controller->setDecimationPolicy(static_cast<config::DecimationPolicy>(decimationPolicy));
}

void Self::setTargetFolder(const QString &targetFolder)
{
    // The controller is dereferenced for this call, so the check has to come first.
    if (valid())
        binding::moveExportTo(*m_controller, targetFolder);
}

void Self::setBaseFileName(const QString &baseFileName)
{
    if (valid())
        m_controller->setBaseFilename(baseFileName);
}

void Self::setColumnSeparator(TrendSymbol columnSeparator)
{
    // A symbol outside the run is dropped and the current separator stays, so the cast only sees
    // values that the getter can give back.
    if (valid() && separatesColumns(columnSeparator))
        m_controller->setColumnSeparator(static_cast<config::ColumnSeparator>(columnSeparator));
}

void Self::setDecimalSymbol(TrendSymbol decimalSymbol)
{
    if (!valid())
        return;
    // Any other symbol changes nothing: a request for Tab leaves a comma in place.
    if (decimalSymbol == TrendSymbol_Comma)
        m_controller->setDecimalSeparator(DecimalSeparator::Comma);
    else if (decimalSymbol == TrendSymbol_Period)
        m_controller->setDecimalSeparator(DecimalSeparator::Period);
}

void Self::setTimeFormat(TrendTimeFormat timeFormat)
{
    // The range check keeps the number cast to the host's enum between Default and Linear.
    if (valid() && inRange(timeFormat, TrendTimeFormat_Default, TrendTimeFormat_Linear))
        m_controller->setTimeFormat(static_cast<config::TimeFormat>(timeFormat));
}

void Self::clearDiagrams()
{
    if (valid())
        m_controller->clearTrendLines();
}

void Self::startExporting()
{
    // Only a request: exporting() goes on answering from the controller, and exportingChanged
    // comes when the controller signals a change.
    if (valid())
        m_controller->setExporting(true);
}

void Self::stopExporting()
{
    if (valid())
        m_controller->setExporting(false);
}

void Self::announceAll()
{
    // Without a controller the getters give false, NaN, empty strings and the unknown enum values,
    // so listeners do not keep showing what a lost controller last held.
    binding::inTurn(this)
        .tell(&Self::diagramEnabledChanged, &Self::diagramEnabled)
        .tell(&Self::trendIntervalChanged, &Self::trendInterval)
        .tell(&Self::decimationPolicyChanged, &Self::decimationPolicy)
        .tell(&Self::targetFolderChanged, &Self::targetFolder)
        .tell(&Self::baseFileNameChanged, &Self::baseFileName)
        .tell(&Self::columnSeparatorChanged, &Self::columnSeparator)
        .tell(&Self::exportingChanged, &Self::exporting)
        .tell(&Self::fileNameChanged, &Self::fileName)
        .tell(&Self::decimalSymbolChanged, &Self::decimalSymbol)
        .tell(&Self::timeFormatChanged, &Self::timeFormat);
}

#include "moc_TrendControls.cpp"

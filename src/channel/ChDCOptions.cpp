/*
 * Presents the DC measurement of one channel, its two counters and its CSV export as properties,
 * and forwards changes in the host as signals. The constructor collects the host objects, then the
 * follow methods connect to them. Most getters and all setters go through `valid()`, which needs
 * the configuration, the measurement, the export controller and the PD exporter together. The PD
 * exporter can be replaced while the object lives, and the DC exporter is looked up anew at each
 * use, so their connections are kept apart and renewed. A setter emits nothing itself: the news
 * comes back from the host.
 */
#include "ChDCOptions.h"

#include <binding/Teardown.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using binding::remember;
using binding::reread;
using qalvex::som::ChannelGroupNode;
using qalvex::utilities::Timespan;
using Config = diagram::DCDiagramChannelConfig;
using Exporter = CsvController;
using Self = ChDCOptions;

namespace {

Self::CsvErrorCode errorOf(const Exporter *exporter)
{
    // A missing exporter and a code outside the known range both end as -1, which is
    // `CsvErrorCode_Unknown`. A host code of 7, for instance, reads as -1, so clients never see a
    // number that the enum does not name.
    const int code = exporter ? static_cast<int>(exporter->errorCode()) : -1;
    return static_cast<Self::CsvErrorCode>(binding::inRange(code, 0, 1) ? code : -1);
}

} // namespace

ChDCOptions::ChDCOptions(RootModel *root, ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
{
    // Each lookup may come back empty. Its member then stays null, the follow method concerned
    // returns early, and `valid()` is false.
    if (root && node) {
        if (const auto diagram = root->dcDiagramConfig())
            m_config = diagram->channelConfig(node);
        if (const auto pdNode = node->pdEventChannelNode())
            m_measurement = root->standardModel().dcMeasurement(pdNode);
        m_exports = root->dcExportController();
    }

    // `m_measurement` is already set at this point, which `followExports` relies on: it calls
    // `dcExporter()`, and that needs `valid()` to hold.
    followConfig();
    followExports(node);
    followMeasurement();
    connect(this, &Self::validChanged, this, &Self::announceAll);
}

// The two exporter sets are separate from `m_connections` because they are dropped and rebuilt
// during the object's life, so all three have to be named here.
ChDCOptions::~ChDCOptions() { binding::cutOff(this, m_connections, m_pdExporterConnections, m_dcExporterConnections); }

void Self::followConfig()
{
    if (!m_config)
        return;
    // Most of these signals are passed straight through. The two durations are read again through
    // their getters, because clients get seconds and the host keeps a Timespan.
    m_connections << connect(m_config, &Config::dcThresholdChargeChanged, this, &Self::pdThresholdChargeChanged)
                  << connect(m_config, &Config::dcThresholdVoltageChanged, this, &Self::pdThresholdVoltageChanged);

    m_connections << connect(m_config, &Config::counter1EnabledChanged, this, &Self::counter1EnabledChanged)
                  << connect(m_config, &Config::counter1ChargeThresholdChanged, this,
                             &Self::counter1ThresholdChargeChanged)
                  << connect(m_config, &Config::counter1VoltageThresholdChanged, this,
                             &Self::counter1ThresholdVoltageChanged)
                  << connect(m_config, &Config::counter1LimitChanged, this, &Self::counter1LimitChanged)
                  << reread(m_config, &Config::counter1DurationChanged, this, &Self::counter1Duration,
                            &Self::counter1DurationChanged);

    m_connections << connect(m_config, &Config::counter2EnabledChanged, this, &Self::counter2EnabledChanged)
                  << connect(m_config, &Config::counter2ChargeThresholdChanged, this,
                             &Self::counter2ThresholdChargeChanged)
                  << connect(m_config, &Config::counter2VoltageThresholdChanged, this,
                             &Self::counter2ThresholdVoltageChanged)
                  << connect(m_config, &Config::counter2LimitChanged, this, &Self::counter2LimitChanged)
                  << reread(m_config, &Config::counter2DurationChanged, this, &Self::counter2Duration,
                            &Self::counter2DurationChanged);
}

void Self::followMeasurement()
{
    if (!m_measurement)
        return;
    // Takes the present counts without a signal, so that the first `countersUpdated` is compared
    // with them and not with zero.
    m_counter1 = m_measurement->counter1();
    m_counter2 = m_measurement->counter2();

    m_connections << reread(m_measurement, &DCMeasurement::enabledChanged, this, &Self::capturing,
                            &Self::capturingChanged)
                  << connect(m_measurement, &DCMeasurement::countersUpdated, this, &Self::takeCounters)
                  << connect(m_measurement, &DCMeasurement::statsChanged, this, [this] {
                         // The measurement can outlive the other objects that `valid()` needs.
                         // Without this check its news would then announce 0 events and no capture
                         // time.
                         if (valid())
                             announceStatistics();
                     });
}

void Self::followExports(ChannelGroupNode *node)
{
    if (!m_exports)
        return;
    // Both take the exporter that the host has when they run: when an earlier receiver has it replaced again, the
    // news of the newer one comes here first.
    m_connections << connect(m_exports, &DCExportController::pdExporterChanged, this,
                             [this, node = QPointer(node)](const QPointer<ChannelGroupNode> &owner) {
                                 // The controller reports for every channel, so news about another
                                 // node is dropped. The node is held weakly because it may be gone
                                 // by the time a signal arrives.
                                 if (!node || owner != node)
                                     return;
                                 // Asking the host again and comparing makes repeated news
                                 // harmless: if the exporter is the one already held, nothing is
                                 // rebound or announced.
                                 if (const auto exporter = m_exports->pdExporterForCgNode(node);
                                     exporter != m_pdExporter)
                                     replacePdExporter(exporter);
                             });
    // Not only for the PD exporter held: the news may name one that this object has not heard of yet, or that the
    // host has already taken back. News for another channel changes nothing here, and so says nothing.
    m_connections << connect(m_exports, &DCExportController::dcExporterChanged, this, &Self::followHostsDcExporter);
    // This has to come before `dcExporter()` is asked, since that returns null until
    // `m_pdExporter` is set.
    bindPdExporter(m_exports->pdExporterForCgNode(node));
    // One that was announced before this object existed can still fail.
    followDcExporter(dcExporter());
    // What holds now counts as already announced. If the file name is out.csv here, a later
    // refresh that still finds out.csv stays silent.
    m_dcFileName = binding::Announcement(dcCsvFileName());
    m_dcError = binding::Announcement(dcCsvError());
}

// Switches to another PD exporter, or to none, without announcing anything. The DC connections go
// as well, because `dcExporter()` depends on the PD exporter through `valid()`. A caller therefore
// has to follow the DC exporter again afterwards.
void Self::bindPdExporter(Exporter *exporter)
{
    m_pdExporterConnections.drop();
    m_dcExporterConnections.drop();
    m_pdExporter = exporter;
    if (!exporter)
        return;

    // The end of an export always refreshes the DC values. A start does so only if the DC exporter
    // is already there; otherwise the refresh waits for `dcExporterChanged`.
    const auto announceExporting = [this](bool exporting) {
        binding::inTurn(this).tell(&Self::exportingToCsvChanged, &Self::exportingToCsv).then([this, exporting] {
            // An export may start ahead of its DC exporter, which then brings the name.
            if (!exporting || dcExporter())
                refreshDcExport();
        });
    };
    m_pdExporterConnections << connect(exporter, &Exporter::exportingChanged, this, announceExporting)
                            << reread(exporter, &Exporter::filenameChanged, this, &Self::pdCsvFileName,
                                      &Self::pdCsvFileNameChanged)
                            << reread(exporter, &Exporter::errorCodeChanged, this, &Self::pdCsvError,
                                      &Self::pdCsvErrorChanged);
}

// Rebinds first and announces afterwards, so a client that reads any property from within a signal
// already gets the new exporter's values.
void Self::replacePdExporter(Exporter *exporter)
{
    // Both have to be read before the rebinding, as these getters look at `m_pdExporter`.
    const bool wasExporting = exportingToCsv();
    const QString oldFileName = pdCsvFileName();
    bindPdExporter(exporter);
    // The host need not announce the DC exporter again, which can still fail.
    followDcExporter(dcExporter());
    // The steps refer to the local variables above, so they have to run before this method returns
    // and must not be deferred.
    binding::inTurn(this)
        .then([&] {
            // Two exporters in the same state need no news: going from one idle exporter to
            // another emits nothing here. The value sent is read at the time of the signal, so it
            // is current even if an earlier receiver changed something.
            if (exportingToCsv() != wasExporting)
                emit exportingToCsvChanged(exportingToCsv());
        })
        .then([&] {
            if (pdCsvFileName() != oldFileName)
                emit pdCsvFileNameChanged(pdCsvFileName());
        })
        .then([this] { refreshDcExport(); });
}

void Self::followDcExporter(const Exporter *exporter)
{
    // Dropping first keeps repeated calls from stacking up connections, which would announce one
    // error several times. With a null exporter the object is left following none.
    m_dcExporterConnections.drop();
    if (!exporter)
        return;
    // An error signal is always passed on, even if the code is the same as before, whereas a file
    // name is announced only if it differs from the last one.
    m_dcExporterConnections << connect(exporter, &Exporter::errorCodeChanged, this,
                                       [this] { m_dcError.always(this, &Self::dcCsvError, &Self::dcCsvErrorChanged); })
                            << connect(exporter, &Exporter::filenameChanged, this, &Self::refreshDcFileName)
                            // The host need not announce that it is gone.
                            << connect(exporter, &QObject::destroyed, this, &Self::followHostsDcExporter);
}

// Serves both the controller's news and the destruction of the exporter. It takes no argument from
// either but asks for the current exporter, so it does not matter which one the signal was about.
void Self::followHostsDcExporter()
{
    followDcExporter(dcExporter());
    refreshDcExport();
}

// Each part is a weak pointer, so this turns false by itself as soon as the host destroys one of
// the four. The getters below rely on it for their null checks.
bool Self::valid() const { return m_config && m_measurement && m_exports && m_pdExporter; }
bool Self::capturing() const { return valid() && m_measurement->enabled(); }
double Self::pdThresholdCharge() const { return valid() ? m_config->dcThresholdCharge() : noValue; }
double Self::pdThresholdVoltage() const { return valid() ? m_config->dcThresholdVoltage() : noValue; }

bool Self::counter1Enabled() const { return valid() && m_config->counter1Enabled(); }
double Self::counter1ThresholdCharge() const { return valid() ? m_config->counter1ChargeThreshold() : noValue; }
double Self::counter1ThresholdVoltage() const { return valid() ? m_config->counter1VoltageThreshold() : noValue; }
double Self::counter1Duration() const { return valid() ? m_config->counter1Duration().asSeconds() : noValue; }
qulonglong Self::counter1Limit() const { return valid() ? m_config->counter1Limit() : 0; }
// Reads the stored count and not the host, so unlike its neighbours it needs no valid object.
qulonglong Self::counter1Value() const { return m_counter1; }

bool Self::counter2Enabled() const { return valid() && m_config->counter2Enabled(); }
double Self::counter2ThresholdCharge() const { return valid() ? m_config->counter2ChargeThreshold() : noValue; }
double Self::counter2ThresholdVoltage() const { return valid() ? m_config->counter2VoltageThreshold() : noValue; }
double Self::counter2Duration() const { return valid() ? m_config->counter2Duration().asSeconds() : noValue; }
qulonglong Self::counter2Limit() const { return valid() ? m_config->counter2Limit() : 0; }
qulonglong Self::counter2Value() const { return m_counter2; }

// The cast keeps the count modulo 2 to the power of 32, so 4294967301 events read as 5.
uint Self::totalNumberOfPDEvents() const
{
    return valid() ? static_cast<uint>(m_measurement->totalNumberOfPDEvents()) : 0;
}

double Self::runningCaptureTime() const
{
    return valid() ? m_measurement->totalMeasurementDuration().asSeconds() : noValue;
}

// Looks the exporter up at each call instead of storing it, so no stale pointer can be left
// behind. Null means either that the host has none for this channel or that the object is not
// valid.
Exporter *Self::dcExporter() const
{
    return valid() ? m_exports->dcExporterForCgNode(m_measurement->cgNode()) : nullptr;
}

bool Self::exportingToCsv() const { return valid() && m_pdExporter->exporting(); }
QString Self::pdCsvFileName() const { return valid() ? m_pdExporter->filename() : QString(); }
QString Self::dcCsvFileName() const { return dcExporter() ? dcExporter()->filename() : QString(); }
Self::CsvErrorCode Self::pdCsvError() const { return valid() ? errorOf(m_pdExporter) : CsvErrorCode_Unknown; }
// Needs no check of its own, as `errorOf` turns a null exporter into the unknown code.
Self::CsvErrorCode Self::dcCsvError() const { return errorOf(dcExporter()); }

// As with the other setters, a call on an invalid object is dropped without notice. The value goes
// to the host unchecked, and `pdThresholdChargeChanged` follows when the configuration reports a
// change.
void Self::setPDThresholdCharge(double pdThresholdCharge)
{
    if (valid())
        m_config->setDCThresholdCharge(pdThresholdCharge);
}

void Self::setPDThresholdVoltage(double pdThresholdVoltage)
{
    if (valid())
        m_config->setDCThresholdVoltage(pdThresholdVoltage);
}

void Self::setCounter1Enabled(bool counter1Enabled)
{
    if (valid())
        m_config->setCounter1Enabled(counter1Enabled);
}

void Self::setCounter1ThresholdCharge(double counter1ThresholdCharge)
{
    if (valid())
        m_config->setCounter1ChargeThreshold(counter1ThresholdCharge);
}

void Self::setCounter1ThresholdVoltage(double counter1ThresholdVoltage)
{
    if (valid())
        m_config->setCounter1VoltageThreshold(counter1ThresholdVoltage);
}

void Self::setCounter1Limit(qulonglong counter1Limit)
{
    if (valid())
        m_config->setCounter1Limit(counter1Limit);
}

// Takes seconds and converts them for the host, the reverse of what `counter1Duration` does.
void Self::setCounter1Duration(double duration)
{
    if (valid())
        m_config->setCounter1Duration(Timespan::fromSeconds(duration));
}

void Self::setCounter2Enabled(bool counter2Enabled)
{
    if (valid())
        m_config->setCounter2Enabled(counter2Enabled);
}

void Self::setCounter2ThresholdCharge(double counter2ThresholdCharge)
{
    if (valid())
        m_config->setCounter2ChargeThreshold(counter2ThresholdCharge);
}

void Self::setCounter2ThresholdVoltage(double counter2ThresholdVoltage)
{
    if (valid())
        m_config->setCounter2VoltageThreshold(counter2ThresholdVoltage);
}

void Self::setCounter2Limit(qulonglong counter2Limit)
{
    if (valid())
        m_config->setCounter2Limit(counter2Limit);
}

void Self::setCounter2Duration(double duration)
{
    if (valid())
        m_config->setCounter2Duration(Timespan::fromSeconds(duration));
}

void Self::startCapture()
{
    if (valid())
        m_measurement->setEnabled(true);
}

void Self::stopCapture()
{
    if (valid())
        m_measurement->setEnabled(false);
}

// Leaves the stored counts alone. They follow when the measurement next emits `countersUpdated`.
void Self::clear()
{
    if (valid())
        m_measurement->clear();
}

void Self::startExporting()
{
    // `capturing()` includes `valid()`, so the exporter is known to exist here.
    if (capturing())
        m_pdExporter->setExporting(true);
}

void Self::stopExporting()
{
    // Asks for less than `startExporting`, so an export can still be stopped after the capture has
    // ended.
    if (valid())
        m_pdExporter->setExporting(false);
}

void Self::refreshDcFileName() { m_dcFileName.ifChanged(this, &Self::dcCsvFileName, &Self::dcCsvFileNameChanged); }

// Announces the DC file name before the error, and each only if it differs from what was last
// announced. Calling it too often is therefore harmless.
void Self::refreshDcExport()
{
    binding::inTurn(this).then([this] { refreshDcFileName(); }).then([this] {
        m_dcError.ifChanged(this, &Self::dcCsvError, &Self::dcCsvErrorChanged);
    });
}

void Self::takeCounters()
{
    // The first step can rely on the measurement, whose own signal led here. The second cannot,
    // since clients have run in between.
    binding::inTurn(this).then([this] { updateCounter1(m_measurement->counter1()); }).then([this] {
        // The measurement may not have survived what a client did on hearing of the first.
        if (m_measurement)
            updateCounter2(m_measurement->counter2());
    });
}

void Self::updateCounter1(qulonglong value)
{
    // The count is stored before the signal goes out, so a client that reads `counter1Value` in
    // its handler gets the new one. An unchanged count is not announced: 5, 5, 6 gives one signal
    // for the second 5 and the 6 together, namely that for 6.
    if (remember(m_counter1, value))
        emit counter1ValueChanged(value);
}

void Self::updateCounter2(qulonglong value)
{
    if (remember(m_counter2, value))
        emit counter2ValueChanged(value);
}

void Self::announceStatistics()
{
    binding::inTurn(this)
        .tell(&Self::totalNumberOfPDEventsChanged, &Self::totalNumberOfPDEvents)
        .tell(&Self::runningCaptureTimeChanged, &Self::runningCaptureTime);
}

// Runs on `validChanged` and sends each value as its getter gives it at that moment, so the same
// list serves for real and for neutral values. The DC file name is the exception and is sent only
// if it changed.
void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::capturingChanged, &Self::capturing)
        .tell(&Self::counter1EnabledChanged, &Self::counter1Enabled)
        .tell(&Self::counter2EnabledChanged, &Self::counter2Enabled)
        .tell(&Self::pdThresholdChargeChanged, &Self::pdThresholdCharge)
        .tell(&Self::counter1ThresholdChargeChanged, &Self::counter1ThresholdCharge)
        .tell(&Self::counter2ThresholdChargeChanged, &Self::counter2ThresholdCharge)
        .tell(&Self::pdThresholdVoltageChanged, &Self::pdThresholdVoltage)
        .tell(&Self::counter1ThresholdVoltageChanged, &Self::counter1ThresholdVoltage)
        .tell(&Self::counter2ThresholdVoltageChanged, &Self::counter2ThresholdVoltage)
        .tell(&Self::counter1DurationChanged, &Self::counter1Duration)
        .tell(&Self::counter2DurationChanged, &Self::counter2Duration)
        .tell(&Self::counter1LimitChanged, &Self::counter1Limit)
        .tell(&Self::counter2LimitChanged, &Self::counter2Limit)
        .then([this] { announceStatistics(); })
        .tell(&Self::exportingToCsvChanged, &Self::exportingToCsv)
        .tell(&Self::pdCsvFileNameChanged, &Self::pdCsvFileName)
        .then([this] { refreshDcFileName(); })
        .tell(&Self::pdCsvErrorChanged, &Self::pdCsvError)
        .then([this] { m_dcError.always(this, &Self::dcCsvError, &Self::dcCsvErrorChanged); })
        .then([this] {
            if (!valid())
                binding::inTurn(this).then([this] { updateCounter1(0); }).then([this] { updateCounter2(0); });
        });
}

#include "moc_ChDCOptions.cpp"

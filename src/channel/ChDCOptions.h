/*
 * Declares the object through which a client configures, runs and exports the DC measurement of
 * one channel. Settings are written through slots, passed to the host and reported back by
 * signals, while the getters read the host's present state. The two counts, and the DC file name
 * and error last announced, are the only measured or exported values kept here, so that changes
 * can be told from repeats. The host objects are held by weak pointers and may vanish at any time,
 * after which `valid` is false.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/Announcement.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// The DC measurement of one channel, with its two event counters and its export to a PD and a DC file.
/// Charges are in coulombs, voltages in volts, durations in seconds. A change of `valid` is not announced.
class SCRIPTBRIDGE_EXPORT ChDCOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{0ACF132F-F44F-4103-99C5-3A71CFB9F939}")
    Q_CLASSINFO("InterfaceID", "{5B45337C-7535-42D3-BC2E-98D29C33A5ED}")
    Q_CLASSINFO("EventsID", "{2A69EF49-E254-4317-8996-595F796BEA10}")
    Q_CLASSINFO("CoClassAlias", "ChDCOptions")
    Q_CLASSINFO("ToSuperClass", "ChDCOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool capturing READ capturing NOTIFY capturingChanged)
    Q_PROPERTY(
        double pdThresholdCharge READ pdThresholdCharge WRITE setPDThresholdCharge NOTIFY pdThresholdChargeChanged)
    Q_PROPERTY(
        double pdThresholdVoltage READ pdThresholdVoltage WRITE setPDThresholdVoltage NOTIFY pdThresholdVoltageChanged)
    Q_PROPERTY(bool counter1Enabled READ counter1Enabled WRITE setCounter1Enabled NOTIFY counter1EnabledChanged)
    Q_PROPERTY(double counter1ThresholdCharge READ counter1ThresholdCharge WRITE setCounter1ThresholdCharge NOTIFY
                   counter1ThresholdChargeChanged)
    Q_PROPERTY(double counter1ThresholdVoltage READ counter1ThresholdVoltage WRITE setCounter1ThresholdVoltage NOTIFY
                   counter1ThresholdVoltageChanged)
    Q_PROPERTY(double counter1Duration READ counter1Duration WRITE setCounter1Duration NOTIFY counter1DurationChanged)
    Q_PROPERTY(qulonglong counter1Limit READ counter1Limit WRITE setCounter1Limit NOTIFY counter1LimitChanged)
    /// Both counters keep their last value when the object is no longer valid.
    Q_PROPERTY(qulonglong counter1Value READ counter1Value NOTIFY counter1ValueChanged)
    Q_PROPERTY(bool counter2Enabled READ counter2Enabled WRITE setCounter2Enabled NOTIFY counter2EnabledChanged)
    Q_PROPERTY(double counter2ThresholdCharge READ counter2ThresholdCharge WRITE setCounter2ThresholdCharge NOTIFY
                   counter2ThresholdChargeChanged)
    Q_PROPERTY(double counter2ThresholdVoltage READ counter2ThresholdVoltage WRITE setCounter2ThresholdVoltage NOTIFY
                   counter2ThresholdVoltageChanged)
    Q_PROPERTY(double counter2Duration READ counter2Duration WRITE setCounter2Duration NOTIFY counter2DurationChanged)
    Q_PROPERTY(qulonglong counter2Limit READ counter2Limit WRITE setCounter2Limit NOTIFY counter2LimitChanged)
    Q_PROPERTY(qulonglong counter2Value READ counter2Value NOTIFY counter2ValueChanged)
    /// The low 32 bits of the host's count.
    Q_PROPERTY(uint totalNumberOfPDEvents READ totalNumberOfPDEvents NOTIFY totalNumberOfPDEventsChanged)
    Q_PROPERTY(double runningCaptureTime READ runningCaptureTime NOTIFY runningCaptureTimeChanged)
    Q_PROPERTY(bool exportingToCsv READ exportingToCsv NOTIFY exportingToCsvChanged)
    Q_PROPERTY(QString pdCsvFileName READ pdCsvFileName NOTIFY pdCsvFileNameChanged)
    /// Empty while the host has no DC exporter for the channel; `dcCsvError` is then unknown.
    Q_PROPERTY(QString dcCsvFileName READ dcCsvFileName NOTIFY dcCsvFileNameChanged)
    Q_PROPERTY(CsvErrorCode pdCsvError READ pdCsvError NOTIFY pdCsvErrorChanged)
    Q_PROPERTY(CsvErrorCode dcCsvError READ dcCsvError NOTIFY dcCsvErrorChanged)

public:
    // The values 0 and 1 match the host's own codes, which are cast to this type. A new host code
    // reads as unknown until it is added here and to the range check in `errorOf`.
    enum CsvErrorCode : int {
        CsvErrorCode_Unknown = -1,
        CsvErrorCode_NoError = 0,
        CsvErrorCode_FileCreationError = 1,
    };
    Q_ENUM(CsvErrorCode)

    ChDCOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChDCOptions() override;

    // True while the configuration, the measurement, the export controller and the PD exporter all
    // exist. A DC exporter is not required.
    bool valid() const;
    bool capturing() const;
    // This and the other readings of type double give `binding::noValue` while the object is not
    // valid, so a client should check `valid` before calculating with them.
    double pdThresholdCharge() const;
    double pdThresholdVoltage() const;
    bool counter1Enabled() const;
    double counter1ThresholdCharge() const;
    double counter1ThresholdVoltage() const;
    double counter1Duration() const;
    // Gives 0 on an invalid object, which cannot be told from a limit of 0 without looking at
    // `valid`.
    qulonglong counter1Limit() const;
    // The count last taken over from the measurement, not a fresh reading.
    qulonglong counter1Value() const;
    bool counter2Enabled() const;
    double counter2ThresholdCharge() const;
    double counter2ThresholdVoltage() const;
    double counter2Duration() const;
    qulonglong counter2Limit() const;
    qulonglong counter2Value() const;
    // Wraps around after 4294967295, so a smaller number than before does not prove that the
    // measurement was cleared.
    uint totalNumberOfPDEvents() const;
    double runningCaptureTime() const;
    bool exportingToCsv() const;
    QString pdCsvFileName() const;
    QString dcCsvFileName() const;
    CsvErrorCode pdCsvError() const;
    // Unknown as long as there is no DC exporter, which is also the case shortly after an export
    // starts ahead of it.
    CsvErrorCode dcCsvError() const;

public slots:
    void setPDThresholdCharge(double pdThresholdCharge);
    void setPDThresholdVoltage(double pdThresholdVoltage);
    void setCounter1Enabled(bool counter1Enabled);
    void setCounter1ThresholdCharge(double counter1ThresholdCharge);
    void setCounter1ThresholdVoltage(double counter1ThresholdVoltage);
    void setCounter1Limit(qulonglong counter1Limit);
    // In seconds, so 0.5 stands for half a second. The limit above is a plain number.
    void setCounter1Duration(double duration);
    void setCounter2Enabled(bool counter2Enabled);
    void setCounter2ThresholdCharge(double counter2ThresholdCharge);
    void setCounter2ThresholdVoltage(double counter2ThresholdVoltage);
    void setCounter2Limit(qulonglong counter2Limit);
    void setCounter2Duration(double duration);
    void startCapture();
    void stopCapture();
    void clear();
    /// Ignored while not capturing.
    void startExporting();
    // Unlike `startExporting`, this also works when no capture is running.
    void stopExporting();

signals:
    void validChanged(bool valid);
    void capturingChanged(bool isCapturing);
    void pdThresholdChargeChanged(double pdThresholdCharge);
    void pdThresholdVoltageChanged(double pdThresholdVoltage);
    void counter1EnabledChanged(bool enabled);
    void counter1ThresholdChargeChanged(double counter1ThresholdCharge);
    void counter1ThresholdVoltageChanged(double counter1ThresholdVoltage);
    void counter1DurationChanged(double duration);
    void counter1LimitChanged(qulonglong limit);
    void counter1ValueChanged(qulonglong value);
    void counter2EnabledChanged(bool enabled);
    void counter2ThresholdChargeChanged(double counter2ThresholdCharge);
    void counter2ThresholdVoltageChanged(double counter2ThresholdVoltage);
    void counter2DurationChanged(double duration);
    void counter2LimitChanged(qulonglong limit);
    void counter2ValueChanged(qulonglong value);
    void totalNumberOfPDEventsChanged(uint totalNumberOfPDEvents);
    void runningCaptureTimeChanged(double runningCaptureTime);
    void exportingToCsvChanged(bool exportingToCsv);
    void pdCsvFileNameChanged(const QString &pdCsvFileName);
    void dcCsvFileNameChanged(const QString &dcCsvFileName);
    // Both error signals carry a plain int, although the properties have the enum type. The
    // numbers are those of `CsvErrorCode`: -1, 0 or 1.
    void dcCsvErrorChanged(int errorCode);
    void pdCsvErrorChanged(int errorCode);

private:
    void followConfig();
    // Takes the present counts silently and then connects, so it has to run after `m_measurement`
    // is set.
    void followMeasurement();
    void followExports(qalvex::som::ChannelGroupNode *node);
    // Rebinds without a signal, which suits the constructor. A change during the object's life
    // goes through `replacePdExporter`, which calls this and then announces the differences.
    void bindPdExporter(qalvex::brisel::model::CsvController *exporter);
    void replacePdExporter(qalvex::brisel::model::CsvController *exporter);
    // Accepts null, which ends the following of the previous exporter.
    void followDcExporter(const qalvex::brisel::model::CsvController *exporter);
    void followHostsDcExporter();
    // May return null even on a valid object, so the result has to be checked.
    qalvex::brisel::model::CsvController *dcExporter() const;
    void refreshDcFileName();
    void refreshDcExport();
    void takeCounters();
    void updateCounter1(qulonglong value);
    void updateCounter2(qulonglong value);
    void announceStatistics();
    void announceAll();

    // None of these is owned. The first two are set once in the constructor, as is the controller,
    // while the PD exporter changes with the host's news.
    QPointer<qalvex::brisel::model::diagram::DCDiagramChannelConfig> m_config;
    QPointer<qalvex::brisel::model::DCMeasurement> m_measurement;
    QPointer<qalvex::brisel::model::DCExportController> m_exports;
    QPointer<qalvex::brisel::model::CsvController> m_pdExporter;
    // Lasts as long as the object. The two sets below belong to one exporter each and are dropped
    // when that exporter is replaced. Keeping an exporter's connection in this set would let a
    // replaced one go on announcing.
    binding::Connections m_connections;
    binding::Connections m_pdExporterConnections;
    binding::Connections m_dcExporterConnections;
    // Kept here so that `countersUpdated`, which does not say which counter moved, leads to a
    // signal only for the one that did.
    qulonglong m_counter1 = 0;
    qulonglong m_counter2 = 0;
    // These two remember what clients were last told, not what the exporter holds now. The getters
    // ask the exporter instead.
    binding::Announcement<QString> m_dcFileName;
    binding::Announcement<CsvErrorCode> m_dcError{CsvErrorCode_Unknown};
};

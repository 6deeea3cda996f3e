#pragma once

#include <ScriptBridgeExport.h>
#include <binding/CallThrottler.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>

/// The radio-influence voltage (RIV) measurement of one channel.
/// The live values and `fRiv` are announced together, at most once per 0.3 s; a read always gives the latest.
class SCRIPTBRIDGE_EXPORT ChRIVOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{99f76751-3562-4201-89a2-bbe2cd792eb0}")
    Q_CLASSINFO("InterfaceID", "{12c68c33-f497-4c9b-9999-8e9a29db3660}")
    Q_CLASSINFO("EventsID", "{0b02aaa3-a841-4b2b-95b9-eff654b1f146}")
    Q_CLASSINFO("CoClassAlias", "ChRIVOptions")
    Q_CLASSINFO("ToSuperClass", "ChRIVOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool rivEnabled READ rivEnabled WRITE setRivEnabled NOTIFY rivEnabledChanged)
    /// The filter's centre frequency. This and the bandwidths are in hertz.
    Q_PROPERTY(double fRiv READ fRiv WRITE setFRiv NOTIFY fRivChanged)
    Q_PROPERTY(QVariantList supportedBandwidths READ supportedBandwidths NOTIFY supportedBandwidthsChanged)
    Q_PROPERTY(double rivBandwidth READ rivBandwidth WRITE setRivBandwidth NOTIFY rivBandwidthChanged)
    /// The five live values read NaN while the measurement is off.
    Q_PROPERTY(double vRivRms READ vRivRms NOTIFY vRivRmsChanged)
    Q_PROPERTY(double vRivPkBySqrt2 READ vRivPkBySqrt2 NOTIFY vRivPkBySqrt2Changed)
    Q_PROPERTY(double vRivQuasiPeak READ vRivQuasiPeak NOTIFY vRivQuasiPeakChanged)
    Q_PROPERTY(double filterFillRatio READ filterFillRatio NOTIFY filterFillRatioChanged)
    Q_PROPERTY(double rivPulseRate READ rivPulseRate NOTIFY rivPulseRateChanged)
    Q_PROPERTY(double rivCalibrationFactor READ rivCalibrationFactor WRITE setRivCalibrationFactor NOTIFY
                   rivCalibrationFactorChanged)
    /// Invalid while not calibrated.
    Q_PROPERTY(QDateTime lastCalibrationDate READ lastCalibrationDate NOTIFY lastCalibrationDateChanged)
    /// In seconds. When the host refuses a write, the value in force is announced.
    Q_PROPERTY(double dwellTime READ dwellTime WRITE setDwellTime NOTIFY dwellTimeChanged)

public:
    ChRIVOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChRIVOptions() override;

    bool valid() const;
    bool rivEnabled() const;
    double fRiv() const;
    QVariantList supportedBandwidths() const;
    double rivBandwidth() const;
    double vRivRms() const;
    double vRivPkBySqrt2() const;
    double vRivQuasiPeak() const;
    double filterFillRatio() const;
    double rivPulseRate() const;
    double rivCalibrationFactor() const;
    QDateTime lastCalibrationDate() const;
    double dwellTime() const;

public slots:
    void setRivEnabled(bool enabled);
    void setFRiv(double freq);
    void setRivBandwidth(double bandwidth);
    void setRivCalibrationFactor(double factor);
    /// Sets the factor so that `vRivRms` reads as the value, clamped to 1 uV .. 100 V.
    /// NaN is ignored, and so is any value while the measurement is off.
    void calibrateRivTo(double value);
    void setDwellTime(double dwellTime);

signals:
    void validChanged(bool valid);
    void rivEnabledChanged(bool enabled);
    void fRivChanged(double freq);
    void supportedBandwidthsChanged();
    void rivBandwidthChanged(double bandwidth);
    void vRivRmsChanged(double vRivRms);
    void rivCalibrationFactorChanged(double factor);
    void vRivPkBySqrt2Changed(double vRivPkBySqrt2);
    void vRivQuasiPeakChanged(double vRivQuasiPeak);
    void lastCalibrationDateChanged(const QDateTime &lastCalibrationDate);
    void dwellTimeChanged(double dwellTime);
    void filterFillRatioChanged(double filterFillRatio);
    void rivPulseRateChanged(double rivPulseRate);

private slots:
    void onLastCalibrationDateChanged();

private:
    void findHostObjects(qalvex::brisel::model::RootModel *root);
    void followMeasurement();
    void announceLiveValues();
    void announceAll();

    QPointer<qalvex::brisel::model::StandardModel> m_standard;
    QPointer<qalvex::brisel::model::PDFilterModel> m_filter;
    QPointer<qalvex::brisel::model::RivChannelValuesTableau> m_tableau;
    QPointer<qalvex::brisel::model::RIVCalibrationController> m_calibration;
    QPointer<qalvex::brisel::model::RIVChannelSelection> m_selection;
    QPointer<qalvex::som::ChannelGroupNode> m_node;
    QPointer<qalvex::som::IRIVChannel> m_channel;
    qalvex::utilities::CallThrottler<double> m_throttler;
    QDateTime m_lastCalibrationDate;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChRIVOptions *)

#pragma once

#include <ScriptBridgeExport.h>
#include <binding/CallThrottler.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>

class SyncSource;

/// The AC input of one channel. It follows the host when that replaces the input's values or its calibration.
/// The live values are announced together, at most once per 0.3 s; a read always gives the latest.
class SCRIPTBRIDGE_EXPORT ChACOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{b09518c8-af70-4cae-910d-ac43b4903f7b}")
    Q_CLASSINFO("InterfaceID", "{ba6e52df-bbaf-4fef-9c58-34458df97840}")
    Q_CLASSINFO("EventsID", "{447639a2-c179-4fbc-a56a-2675f085add2}")
    Q_CLASSINFO("CoClassAlias", "ChACOptions")
    Q_CLASSINFO("ToSuperClass", "ChACOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// While this is false the live values and the factor read NaN, and the input cannot be calibrated.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    /// The live values are in hertz, volts and amperes.
    Q_PROPERTY(double acFrequency READ acFrequency NOTIFY acFrequencyChanged)
    Q_PROPERTY(double vRms READ vRms NOTIFY vRmsChanged)
    Q_PROPERTY(double vPkBySqrt2 READ vPkBySqrt2 NOTIFY vPkBySqrt2Changed)
    Q_PROPERTY(double vDc READ vDc NOTIFY vDcChanged)
    Q_PROPERTY(double iRms READ iRms NOTIFY iRmsChanged)
    Q_PROPERTY(double iPkBySqrt2 READ iPkBySqrt2 NOTIFY iPkBySqrt2Changed)
    Q_PROPERTY(double iDc READ iDc NOTIFY iDcChanged)
    Q_PROPERTY(double acCalibrationFactor READ acCalibrationFactor WRITE setACCalibrationFactor NOTIFY
                   acCalibrationFactorChanged)
    /// The voltage that `calibrateTestVoltageTo` goes by.
    Q_PROPERTY(DominantVoltageStd dominantVoltageStandard READ dominantVoltageStandard WRITE setDominantVoltageStandard
                   NOTIFY dominantVoltageStandardChanged)
    /// A new object, owned by the caller. It is not valid when this input is no sync source.
    Q_PROPERTY(SyncSource *channelSyncSource READ channelSyncSource CONSTANT)
    /// Invalid while the input is not enabled or not calibrated.
    Q_PROPERTY(QDateTime lastCalibrationDate READ lastCalibrationDate NOTIFY lastCalibrationDateChanged)

public:
    enum DominantVoltageStd : int {
        DominantVoltageStd_Unknown = -1,
        DominantVoltageStd_RMS = 0,
        DominantVoltageStd_PeakDivSqrt2 = 1,
        DominantVoltageStd_DC = 2,
    };
    Q_ENUM(DominantVoltageStd)

    ChACOptions(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
                qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChACOptions() override;

    bool valid() const;
    bool enabled() const;
    double acFrequency() const;
    double vRms() const;
    double vPkBySqrt2() const;
    double vDc() const;
    double iRms() const;
    double iPkBySqrt2() const;
    double iDc() const;
    double acCalibrationFactor() const;
    DominantVoltageStd dominantVoltageStandard() const;
    SyncSource *channelSyncSource() const;
    QDateTime lastCalibrationDate() const;

public slots:
    void setEnabled(bool enabled);
    void setACCalibrationFactor(double value);
    void setDominantVoltageStandard(DominantVoltageStd value);
    /// Sets the factor so that the dominant voltage reads as the value, clamped to 1e-18 .. 1e18 V. NaN is ignored.
    void calibrateTestVoltageTo(double value);

signals:
    void validChanged(bool valid);
    void enabledChanged(bool enabled);
    void acFrequencyChanged(double acFrequency);
    void vRmsChanged(double vRms);
    void vPkBySqrt2Changed(double vPkBySqrt2);
    void vDcChanged(double vDc);
    void iRmsChanged(double iRms);
    void iPkBySqrt2Changed(double iPkBySqrt2);
    void iDcChanged(double iDc);
    void acCalibrationFactorChanged(double acCalibrationFactor);
    void dominantVoltageStandardChanged(DominantVoltageStd value);
    void lastCalibrationDateChanged(const QDateTime &lastCalibrationDate);

private slots:
    void onLastCalibrationDateChanged();

private:
    qalvex::som::IACChannel *input() const;
    void bindTableau(const QPointer<qalvex::som::IACChannel> &channel);
    void bindCalibration();
    void announceLiveValues();
    void announceAll();

    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<qalvex::som::ChannelGroupNode> m_node;
    QPointer<qalvex::brisel::model::AcChannelValuesTableau> m_tableau;
    QPointer<qalvex::brisel::model::ACCalibrationController> m_calibration;
    QPointer<qalvex::brisel::model::MeasurementOverviewModel> m_overview;
    QPointer<qalvex::brisel::model::ChannelGroupPropertiesItem> m_properties;
    binding::Connections m_connections;
    binding::Connections m_tableauConnections;
    binding::Connections m_calibrationConnections;
    qalvex::utilities::CallThrottler<double> m_throttler;
    QDateTime m_lastCalibrationDate;
};

Q_DECLARE_METATYPE(ChACOptions *)

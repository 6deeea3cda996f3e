#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// One channel's trend of a measured quantity.
/// A scale or offset written while its axis auto-scales is ignored.
class SCRIPTBRIDGE_EXPORT ChTrendDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{c701f771-ef51-43db-9578-987ba6a72cc6}")
    Q_CLASSINFO("InterfaceID", "{47692b6b-e860-4cb2-b5aa-1fe5aa9b7b46}")
    Q_CLASSINFO("EventsID", "{7194ceb6-74cf-4899-ac41-8993e04458d0}")
    Q_CLASSINFO("CoClassAlias", "ChTrendDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "ChTrendDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// A quantity that the host does not take is answered with the one it has.
    Q_PROPERTY(TrendDiagramQuantity trendQuantity READ trendQuantity WRITE setTrendQuantity NOTIFY trendQuantityChanged)
    Q_PROPERTY(bool autoscaleVerticalAxis READ autoscaleVerticalAxis WRITE setAutoscaleVerticalAxis NOTIFY
                   autoscaleVerticalAxisChanged)
    Q_PROPERTY(bool autoscaleHorizontalAxis READ autoscaleHorizontalAxis WRITE setAutoscaleHorizontalAxis NOTIFY
                   autoscaleHorizontalAxisChanged)
    Q_PROPERTY(double verticalScale READ verticalScale WRITE setVerticalScale NOTIFY verticalScaleChanged)
    Q_PROPERTY(double verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(double horizontalScale READ horizontalScale WRITE setHorizontalScale NOTIFY horizontalScaleChanged)
    Q_PROPERTY(double horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged)

public:
    enum TrendDiagramQuantity : int {
        TrendDiagramQuantity_Unknown = -1,
        TrendDiagramQuantity_Q_IEC = 0,
        TrendDiagramQuantity_Q_IEC_Freq = 1,
        TrendDiagramQuantity_PD_TotalRate = 2,
        TrendDiagramQuantity_PD_MinimumCharge = 3,
        TrendDiagramQuantity_PD_MaximumCharge = 4,
        TrendDiagramQuantity_PD_AverageCharge = 5,
        TrendDiagramQuantity_PD_Q_IEC_AverageCharge = 6,
        TrendDiagramQuantity_PD_QuadraticRate = 7,
        TrendDiagramQuantity_PD_DischargePower = 8,
        TrendDiagramQuantity_PD_DischargeCurrent = 9,
        TrendDiagramQuantity_PD_PeakVoltage = 10,
        TrendDiagramQuantity_PD_AverageVoltage = 11,
        TrendDiagramQuantity_AC_Frequency = 12,
        TrendDiagramQuantity_AC_Voltage_RMS = 13,
        TrendDiagramQuantity_AC_Voltage_Peak = 14,
        TrendDiagramQuantity_AC_Voltage_DC = 15,
        TrendDiagramQuantity_AC_Current_RMS = 16,
        TrendDiagramQuantity_AC_Current_Peak = 17,
        TrendDiagramQuantity_AC_Current_DC = 18,
        TrendDiagramQuantity_RIV_Voltage_RMS = 19,
        TrendDiagramQuantity_RIV_Voltage_Peak = 20,
        TrendDiagramQuantity_RIV_Voltage_QuasiPeak = 21,
        TrendDiagramQuantity_RIV_PulseRate = 22,
    };
    Q_ENUM(TrendDiagramQuantity)

    ChTrendDiagramOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChTrendDiagramOptions() override;

    bool valid() const;
    TrendDiagramQuantity trendQuantity() const;
    bool autoscaleVerticalAxis() const;
    bool autoscaleHorizontalAxis() const;
    double verticalScale() const;
    double verticalOffset() const;
    double horizontalScale() const;
    double horizontalOffset() const;

public slots:
    void setTrendQuantity(TrendDiagramQuantity trendQuantity);
    void setAutoscaleVerticalAxis(bool autoscaleVerticalAxis);
    void setAutoscaleHorizontalAxis(bool autoscaleHorizontalAxis);
    void setVerticalScale(double verticalScale);
    void setVerticalOffset(double verticalOffset);
    void setHorizontalScale(double horizontalScale);
    void setHorizontalOffset(double horizontalOffset);

signals:
    void validChanged(bool valid);
    void trendQuantityChanged(TrendDiagramQuantity trendQuantity);
    void autoscaleVerticalAxisChanged(bool autoscaleVerticalAxis);
    void autoscaleHorizontalAxisChanged(bool autoscaleHorizontalAxis);
    void verticalScaleChanged(double verticalScale);
    void verticalOffsetChanged(double verticalOffset);
    void horizontalScaleChanged(double horizontalScale);
    void horizontalOffsetChanged(double horizontalOffset);

private:
    void announceAll();

    QPointer<qalvex::brisel::model::diagram::TrendDiagramChannelConfig> m_config;
    QPointer<qalvex::brisel::model::trending::TrendingController> m_controller;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChTrendDiagramOptions *)

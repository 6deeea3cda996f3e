#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

class AutomationRectangle;
class ChScopeSnapshot;

/// How one channel's scope triggers and averages. A trigger mode or slope that is not supported is ignored.
class SCRIPTBRIDGE_EXPORT ChScopeOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{9cc229b4-a861-4bb6-a012-1d4e04fd5d44}")
    Q_CLASSINFO("InterfaceID", "{d6ad559b-6b63-4a36-a3a8-a8f96db85267}")
    Q_CLASSINFO("EventsID", "{c9b1c5a0-7efd-4fbc-8e73-c3069d95281a}")
    Q_CLASSINFO("CoClassAlias", "ChScopeOptions")
    Q_CLASSINFO("ToSuperClass", "ChScopeOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// They depend on the bandwidth of the PD filter.
    Q_PROPERTY(QVariantList supportedTriggerModes READ supportedTriggerModes NOTIFY supportedTriggerModesChanged)
    Q_PROPERTY(ScopeTriggerMode triggerMode READ triggerMode WRITE setTriggerMode NOTIFY triggerModeChanged)
    Q_PROPERTY(QVariantList supportedTriggerSlopes READ supportedTriggerSlopes NOTIFY supportedTriggerSlopesChanged)
    Q_PROPERTY(ScopeTriggerSlope triggerSlope READ triggerSlope WRITE setTriggerSlope NOTIFY triggerSlopeChanged)
    Q_PROPERTY(QVariantList supportedAveragingModes READ supportedAveragingModes CONSTANT)
    /// How many traces are averaged; 0 while not valid.
    Q_PROPERTY(int averagingMode READ averagingMode WRITE setAveragingMode NOTIFY averagingModeChanged)
    Q_PROPERTY(double triggerThreshold READ triggerThreshold WRITE setTriggerThreshold NOTIFY triggerThresholdChanged)
    /// In seconds.
    Q_PROPERTY(double preTriggerTime READ preTriggerTime WRITE setPreTriggerTime NOTIFY preTriggerTimeChanged)
    /// A new rectangle with x in degrees, owned by the caller. It is valid while the host has a trigger selection.
    /// Setting an edge while there is none starts one, whose other edges are -360 degrees on x and -1 on y.
    Q_PROPERTY(AutomationRectangle *areaOfInterest READ areaOfInterest CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    enum ScopeTriggerMode : int {
        ScopeTriggerMode_Unknown = -1,
        ScopeTriggerMode_Auto = 0,
        ScopeTriggerMode_Edge = 1,
        ScopeTriggerMode_Peak = 2,
        ScopeTriggerMode_PDEvent = 3,
        ScopeTriggerMode_Always = 4,
        ScopeTriggerMode_Never = 5,
        ScopeTriggerMode_PDEventWindow = 6,
    };
    Q_ENUM(ScopeTriggerMode)

    enum ScopeTriggerSlope : int {
        ScopeTriggerSlope_Unknown = -1,
        ScopeTriggerSlope_FallingEdge = 0,
        ScopeTriggerSlope_NegativePeak = 1,
        ScopeTriggerSlope_RisingEdge = 2,
        ScopeTriggerSlope_PositivePeak = 3,
        ScopeTriggerSlope_EitherEdge = 4,
        ScopeTriggerSlope_EitherPeak = 5,
    };
    Q_ENUM(ScopeTriggerSlope)

    ChScopeOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChScopeOptions() override;

    bool valid() const;
    QVariantList supportedTriggerModes() const;
    ScopeTriggerMode triggerMode() const;
    QVariantList supportedTriggerSlopes() const;
    ScopeTriggerSlope triggerSlope() const;
    QVariantList supportedAveragingModes() const;
    int averagingMode() const;
    double triggerThreshold() const;
    double preTriggerTime() const;
    AutomationRectangle *areaOfInterest() const;
    bool enabled() const;

public slots:
    void setTriggerMode(ScopeTriggerMode triggerMode);
    void setTriggerSlope(ScopeTriggerSlope triggerSlope);
    void setAveragingMode(int averagingMode);
    void setTriggerThreshold(double triggerThreshold);
    void setPreTriggerTime(double preTriggerTime);
    /// A new live snapshot, owned by the caller. It stays empty until it is enabled.
    ChScopeSnapshot *snapshot();
    void setEnabled(bool enabled);

signals:
    void validChanged(bool valid);
    void triggerModeChanged(ScopeTriggerMode triggerMode);
    void triggerSlopeChanged(ScopeTriggerSlope triggerSlope);
    void averagingModeChanged(int averagingMode);
    void triggerThresholdChanged(double triggerThreshold);
    void preTriggerTimeChanged(double preTriggerTime);
    void supportedTriggerModesChanged();
    void supportedTriggerSlopesChanged();
    void enabledChanged(bool enabled);

private:
    void followScope();
    void announceAll();

    QPointer<qalvex::som::IScopeChannel> m_scope;
    QPointer<qalvex::som::IPDEventChannel> m_pd;
    QPointer<qalvex::brisel::model::ChannelGroupPropertiesItem> m_properties;
    QPointer<qalvex::brisel::model::PDScopeTriggerSelectionModel> m_selection;
    QPointer<qalvex::brisel::model::diagram::PDScopeDiagramChannelConfig> m_diagram;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChScopeOptions *)

/*
 * Offers the host's VIRDA diagram to automation clients as a QObject with properties, slots and
 * signals. The identifiers in its class info are what ActiveQt publishes it under, so clients
 * depend on their staying the same. Properties other than `gates` and the read-only ones pair a
 * getter and a setter with a signal that reports changes from either side. `validChanged` matters
 * most: this object listens to it as well, and answers by announcing its other values again. The
 * host objects are held by QPointer and not owned.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

// Only pointers to these two appear below, so their headers are left to the implementation.
class GateCollection;
class QelChannel;

/// The session's diagram of the PD events of three channels.
/// Each read of a channel gives a new object, which the caller owns.
class SCRIPTBRIDGE_EXPORT VIRDADiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{6fad3e89-0bb3-4468-8d85-3893985e5cb7}")
    Q_CLASSINFO("InterfaceID", "{f5a0d184-aa22-4ad8-8710-d286793a4a17}")
    Q_CLASSINFO("EventsID", "{cb0a7e5c-064f-4fe2-bb5b-b2fff774e36a}")
    Q_CLASSINFO("CoClassAlias", "VIRDADiagramOptions")
    Q_CLASSINFO("ToSuperClass", "VIRDADiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool diagramEnabled READ diagramEnabled WRITE setDiagramEnabled NOTIFY diagramEnabledChanged)
    /// The channels that have a PD input and do not serve for gating, in display order.
    Q_PROPERTY(QVariantList availableChannels READ availableChannels NOTIFY availableChannelsChanged)
    /// An empty position reads as a channel that is not valid. Writing such a channel is ignored; null empties it.
    Q_PROPERTY(QelChannel *centerChannel READ centerChannel WRITE setCenterChannel NOTIFY centerChannelChanged)
    Q_PROPERTY(QelChannel *rightChannel READ rightChannel WRITE setRightChannel NOTIFY rightChannelChanged)
    Q_PROPERTY(QelChannel *leftChannel READ leftChannel WRITE setLeftChannel NOTIFY leftChannelChanged)
    /// Clamped to between 1e-15 and 1; NaN counts as too small.
    Q_PROPERTY(double triggerThreshold READ triggerThreshold WRITE setTriggerThreshold NOTIFY triggerThresholdChanged)
    /// In seconds.
    Q_PROPERTY(double simultaneityThreshold READ simultaneityThreshold WRITE setSimultaneityThreshold NOTIFY
                   simultaneityThresholdChanged)
    Q_PROPERTY(double zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY zoomFactorChanged)
    Q_PROPERTY(double xOffset READ xOffset WRITE setXOffset NOTIFY xOffsetChanged)
    Q_PROPERTY(double yOffset READ yOffset WRITE setYOffset NOTIFY yOffsetChanged)
    Q_PROPERTY(bool displayVirdaAxes READ displayVirdaAxes WRITE setDisplayVirdaAxes NOTIFY displayVirdaAxesChanged)
    Q_PROPERTY(bool displayGrid READ displayGrid WRITE setDisplayGrid NOTIFY displayGridChanged)
    Q_PROPERTY(bool displayGridLabels READ displayGridLabels WRITE setDisplayGridLabels NOTIFY displayGridLabelsChanged)
    Q_PROPERTY(bool displayUnfilteredPRPD READ displayUnfilteredPRPD WRITE setDisplayUnfilteredPRPD NOTIFY
                   displayUnfilteredPRPDChanged)
    /// A new collection, owned by the caller. Null while the diagram is not enabled.
    Q_PROPERTY(GateCollection *gates READ gates CONSTANT)
    Q_PROPERTY(bool inverseGatingEnabled READ inverseGatingEnabled WRITE setInverseGatingEnabled NOTIFY
                   inverseGatingEnabledChanged)

public:
    // Either host object may be null. Without a root the object is not valid: getters give false,
    // `noValue`, null or an empty list, and setters do nothing.
    VIRDADiagramOptions(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root, QObject *parent);
    ~VIRDADiagramOptions() override;

    // True while the root, the standard model, the configuration and the controller are all alive.
    bool valid() const;
    // Also false when not valid, so false alone does not say that the host has switched the
    // diagram off.
    bool diagramEnabled() const;
    // Builds new channel objects from the remembered groups; empty when not valid.
    QVariantList availableChannels() const;
    QelChannel *centerChannel() const;
    QelChannel *rightChannel() const;
    QelChannel *leftChannel() const;
    double triggerThreshold() const;
    double simultaneityThreshold() const;
    double zoomFactor() const;
    double xOffset() const;
    double yOffset() const;
    bool displayVirdaAxes() const;
    bool displayGrid() const;
    bool displayGridLabels() const;
    bool displayUnfilteredPRPD() const;
    // Each read makes another collection, so a client should keep the one it has rather than read
    // the property repeatedly.
    GateCollection *gates() const;
    bool inverseGatingEnabled() const;

public slots:
    void setDiagramEnabled(bool diagramEnabled);
    // The three positions share one routine and differ only in the controller's setter that it
    // calls.
    void setCenterChannel(QelChannel *channel);
    void setRightChannel(QelChannel *channel);
    void setLeftChannel(QelChannel *channel);
    void setTriggerThreshold(double triggerThreshold);
    // Takes seconds and hands the host a Timespan.
    void setSimultaneityThreshold(double simultaneityThreshold);
    // Zoom and offsets go to the host unchanged; no limits are applied here.
    void setZoomFactor(double zoomFactor);
    void setXOffset(double xOffset);
    void setYOffset(double yOffset);
    void setDisplayVirdaAxes(bool displayVirdaAxes);
    void setDisplayGrid(bool displayGrid);
    void setDisplayGridLabels(bool displayGridLabels);
    void setDisplayUnfilteredPRPD(bool displayUnfilteredPRPD);
    /// Both are ignored while the diagram is not enabled.
    void clearVirdaDiagram();
    void clearGates();
    void setInverseGatingEnabled(bool inverseGating);

signals:
    // Emitted once at the end of construction too, before a caller can have connected to it.
    void validChanged(bool valid);
    void diagramEnabledChanged(bool diagramEnabled);
    // Carries no list; a listener reads `availableChannels` again.
    void availableChannelsChanged();
    // The three position signals carry no channel, since each read makes a new object that
    // somebody has to own.
    void centerChannelChanged();
    void rightChannelChanged();
    void leftChannelChanged();
    void triggerThresholdChanged(double triggerThreshold);
    // Sent with the value from the getter, hence in seconds.
    void simultaneityThresholdChanged(double simultaneityThreshold);
    void zoomFactorChanged(double zoomFactor);
    void xOffsetChanged(double xOffset);
    void yOffsetChanged(double yOffset);
    // Handed to `followConfig` as an argument, because its name is not shared with the other star
    // diagram.
    void displayVirdaAxesChanged(bool displayVirdaAxes);
    void displayGridChanged(bool displayGrid);
    void displayGridLabelsChanged(bool displayGridLabels);
    void displayUnfilteredPRPDChanged(bool displayUnfilteredPRPD);
    void inverseGatingEnabledChanged(bool enabled);

private slots:
    // Serves as the target for several host signals and is also called directly by `announceAll`.
    void updateAvailablePDChannels();

private:
    // Gives a new channel object even for a null node.
    QelChannel *channelOf(const qalvex::som::PDEventChannelNode *pdNode) const;
    // Connected to `validChanged`, so it should not emit that signal itself, or it would call
    // itself without end.
    void announceAll();

    // Becomes null when the host deletes the object, as do the four pointers below; `valid()`
    // relies on this.
    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::diagram::VIRDAConfiguration> m_config;
    QPointer<qalvex::brisel::model::VIRDAController> m_controller;
    QPointer<qalvex::brisel::model::StandardModel> m_standard;
    // The groups behind `availableChannels`, in display order and without the gating ones. Kept so
    // that a rebuild can tell whether anything has changed.
    QList<QPointer<qalvex::som::ChannelGroupNode>> m_available;
    // Lasts from construction to destruction, unlike the next set.
    binding::Connections m_connections;
    // One connection for each channel with a PD input, gating or not. Renewed at every rebuild,
    // which is why it is separate.
    binding::Connections m_gatingFlags;
};

// ScriptBridge.cpp asks for this type's id, through which its walk over the types gets from a
// property to this class.
Q_DECLARE_METATYPE(VIRDADiagramOptions *)

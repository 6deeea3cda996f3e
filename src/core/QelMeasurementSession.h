#pragma once

#include <ScriptBridgeExport.h>
#include <binding/Announcement.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

class AssessmentOptions;
class DCDiagramOptions;
class DCExportControls;
class HQCaptureControls;
class PDLocalizationControls;
class PDUnderImpulseControls;
class PRPDCaptureControls;
class QelAcquisitionUnitCollection;
class QelChannel;
class QelChannelCollection;
class RecordingControls;
class ReplayControls;
class SyncSource;
class TrendControls;
class VIRDADiagramOptions;
class XMLExportControls;

/// The running measurement. Each read of an object gives a new one, which the caller owns.
class SCRIPTBRIDGE_EXPORT QelMeasurementSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{9c302376-9549-4c0f-b0b4-51ad300e4c4d}")
    Q_CLASSINFO("InterfaceID", "{e8bf9535-6e63-4e00-9852-a838ef4ee064}")
    Q_CLASSINFO("EventsID", "{4b9509db-0014-423e-9024-d12bb6e3729d}")
    Q_CLASSINFO("CoClassAlias", "QelMeasurementSession")
    Q_CLASSINFO("ToSuperClass", "QelMeasurementSession")

    /// False while the host replays a recording.
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// The line, the internal trigger, then the AC inputs in the channels' display order.
    Q_PROPERTY(QVariantList availableSyncSources READ availableSyncSources NOTIFY availableSyncSourcesChanged)
    /// Null while the host runs with no source at all. Null written, a source that is not valid, or one not on offer is
    /// ignored, and the source in force stays: null is taken only where the host offers to run with no source.
    Q_PROPERTY(
        SyncSource *activeSyncSource READ activeSyncSource WRITE setActiveSyncSource NOTIFY activeSyncSourceChanged)
    Q_PROPERTY(VIRDADiagramOptions *virdaDiagram READ virdaDiagram CONSTANT)
    Q_PROPERTY(RecordingControls *recording READ recording CONSTANT)
    Q_PROPERTY(XMLExportControls *xmlExport READ xmlExport CONSTANT)
    Q_PROPERTY(PRPDCaptureControls *prpdCapture READ prpdCapture CONSTANT)
    Q_PROPERTY(TrendControls *trend READ trend CONSTANT)
    Q_PROPERTY(DCExportControls *dcExport READ dcExport CONSTANT)
    Q_PROPERTY(HQCaptureControls *hqCapture READ hqCapture CONSTANT)
    Q_PROPERTY(AssessmentOptions *assessment READ assessment CONSTANT)
    Q_PROPERTY(SyncSource *lineSync READ lineSync CONSTANT)
    Q_PROPERTY(SyncSource *internalTriggerSync READ internalTriggerSync CONSTANT)
    Q_PROPERTY(ReplayControls *replay READ replay CONSTANT)
    Q_PROPERTY(PDLocalizationControls *pdLocalization READ pdLocalization CONSTANT)
    /// The object follows the operator's selection. What was read from it stays with the channel of that moment:
    /// `a.pd` keeps writing to L1 after `a.name` reads "L3".
    Q_PROPERTY(QelChannel *activeChannel READ activeChannel CONSTANT)
    Q_PROPERTY(QelChannelCollection *channelCollection READ channelCollection CONSTANT)
    Q_PROPERTY(QelAcquisitionUnitCollection *acquisitionUnitCollection READ acquisitionUnitCollection CONSTANT)
    /// Whether the host has finished starting up.
    Q_PROPERTY(bool initializationComplete READ initializationComplete NOTIFY initializationCompleteChanged)
    Q_PROPERTY(DCDiagramOptions *dcDiagram READ dcDiagram CONSTANT)

public:
    explicit QelMeasurementSession(QObject *parent);
    ~QelMeasurementSession() override;

    void makeConnections(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root);

    bool online() const;
    bool valid() const;
    QVariantList availableSyncSources() const;
    SyncSource *activeSyncSource() const;
    VIRDADiagramOptions *virdaDiagram() const;
    RecordingControls *recording() const;
    XMLExportControls *xmlExport() const;
    PRPDCaptureControls *prpdCapture() const;
    TrendControls *trend() const;
    DCExportControls *dcExport() const;
    HQCaptureControls *hqCapture() const;
    AssessmentOptions *assessment() const;
    SyncSource *lineSync() const;
    SyncSource *internalTriggerSync() const;
    ReplayControls *replay() const;
    PDLocalizationControls *pdLocalization() const;
    QelChannel *activeChannel() const;
    QelChannelCollection *channelCollection() const;
    QelAcquisitionUnitCollection *acquisitionUnitCollection() const;
    bool initializationComplete() const;
    DCDiagramOptions *dcDiagram() const;

public slots:
    void setActiveSyncSource(SyncSource *source);
    PDUnderImpulseControls *pdUnderImpulse();

signals:
    void validChanged(bool valid);
    void onlineChanged(bool online);
    void availableSyncSourcesChanged();
    void activeSyncSourceChanged();
    void initializationCompleteChanged(bool value);
    /// After the host has selected another channel it comes from the event loop, once every active-channel object has
    /// moved. It comes at once when `valid` changes, or when `makeConnections` finds another channel.
    void activeChannelRebound();

private:
    using Source = QPointer<qalvex::som::ISyncSource>;

    void followHost();
    SyncSource *makeSyncSource(qalvex::som::ISyncSource *source) const;
    QList<Source> findSyncSources() const;
    void updateSyncSources();
    void updateActiveSyncSource();
    void updateInitialization(bool complete);
    void postPrimaryChannelUpdate();
    void updatePrimaryChannel();
    void announceOnline(bool always);
    void announceAll();

    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::RootModel> m_root;
    binding::Connections m_connections;
    Source m_activeSource;
    QPointer<qalvex::som::ChannelGroupNode> m_primaryGroup;
    QList<Source> m_sources;
    binding::Announcement<bool> m_onlineAnnouncement;
    bool m_initializationComplete = false;
    bool m_noSourceActive = false;
    bool m_primaryUpdatePosted = false;
};

Q_DECLARE_METATYPE(QelMeasurementSession *)

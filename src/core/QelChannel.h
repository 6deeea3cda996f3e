#pragma once

#include <ScriptBridgeExport.h>
#include <binding/Announcement.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>
// moc registers these two pointer types only if it sees the classes.
#include <channel/ChAuxOptions.h>
#include <channel/ChTestGeneratorOptions.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

class AutomationScreenshot;
class ChACOptions;
class ChAdvancedOptions;
class ChAssessmentResults;
class ChDCDiagramOptions;
class ChDCOptions;
class ChHQDiagramOptions;
class ChLOMBEDiagramOptions;
class ChLOMBEOptions;
class ChMeasurementSetup;
class ChPDLocalizationDiagramOptions;
class ChPDLocalizationOptions;
class ChPDOptions;
class ChPRPDDiagramOptions;
class ChQVDiagramOptions;
class ChRIVOptions;
class ChScopeDiagramOptions;
class ChScopeFFTDiagramOptions;
class ChScopeOptions;
class ChTrendDiagramOptions;
class SyncSource;

/// One measurement channel. Each read of an object gives a new one, which the caller owns. It stays with the channel
/// group of that moment, even when this object is the active channel and moves on to another.
class SCRIPTBRIDGE_EXPORT QelChannel : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{68bb2a3d-8ce1-4e50-b172-75f5439db15c}")
    Q_CLASSINFO("InterfaceID", "{a1698214-da90-4059-b25b-f5a5e3e1c0d0}")
    Q_CLASSINFO("EventsID", "{89e03f78-24a2-44da-ad03-5b748be66b24}")
    Q_CLASSINFO("CoClassAlias", "QelChannel")
    Q_CLASSINFO("ToSuperClass", "QelChannel")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    /// [bus, position on the bus, channel number from 1], or empty when not known.
    Q_PROPERTY(QVariantList topology READ topology NOTIFY validChanged)
    /// Of the instrument; "N/A" when not known.
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY validChanged)
    Q_PROPERTY(ChPDOptions *pd READ pd NOTIFY validChanged)
    Q_PROPERTY(ChACOptions *ac READ ac NOTIFY validChanged)
    Q_PROPERTY(ChRIVOptions *riv READ riv NOTIFY validChanged)
    Q_PROPERTY(ChDCOptions *dc READ dc NOTIFY validChanged)
    Q_PROPERTY(ChAdvancedOptions *advanced READ advanced NOTIFY validChanged)
    Q_PROPERTY(ChLOMBEOptions *lombe READ lombe NOTIFY validChanged)
    Q_PROPERTY(ChPRPDDiagramOptions *prpdDiagram READ prpdDiagram NOTIFY validChanged)
    Q_PROPERTY(ChScopeOptions *scope READ scope NOTIFY validChanged)
    Q_PROPERTY(ChQVDiagramOptions *qvDiagram READ qvDiagram NOTIFY validChanged)
    Q_PROPERTY(ChTrendDiagramOptions *trendDiagram READ trendDiagram NOTIFY validChanged)
    Q_PROPERTY(ChScopeDiagramOptions *scopeDiagram READ scopeDiagram NOTIFY validChanged)
    Q_PROPERTY(ChScopeFFTDiagramOptions *scopeFFTDiagram READ scopeFFTDiagram NOTIFY validChanged)
    Q_PROPERTY(ChHQDiagramOptions *hqDiagram READ hqDiagram NOTIFY validChanged)
    Q_PROPERTY(ChLOMBEDiagramOptions *lombeDiagram READ lombeDiagram NOTIFY validChanged)
    Q_PROPERTY(ChDCDiagramOptions *dcDiagram READ dcDiagram NOTIFY validChanged)
    Q_PROPERTY(ChAssessmentResults *assessmentResults READ assessmentResults NOTIFY validChanged)
    Q_PROPERTY(ChPDLocalizationOptions *pdLocalization READ pdLocalization NOTIFY validChanged)
    Q_PROPERTY(ChPDLocalizationDiagramOptions *pdLocalizationDiagram READ pdLocalizationDiagram NOTIFY validChanged)
    Q_PROPERTY(ChTestGeneratorOptions *testGenerator READ testGenerator NOTIFY validChanged)
    Q_PROPERTY(SyncSource *configuredSyncSource READ configuredSyncSource NOTIFY configuredSyncSourceChanged)
    Q_PROPERTY(ChAuxOptions *aux READ aux NOTIFY validChanged)
    Q_PROPERTY(ChMeasurementSetup *measurementSetup READ measurementSetup NOTIFY validChanged)

public:
    explicit QelChannel(QObject *parent);
    ~QelChannel() override;

    /// A channel that unbinds itself when the host removes its group. Unbound from the start if an argument is null.
    static QelChannel *createBoundChannel(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
                                          const QPointer<qalvex::som::ChannelGroupNode> &node);

    void makeConnections(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
                         qalvex::som::ChannelGroupNode *node);
    void onChannelGroupNodeRemoved(const QPointer<qalvex::som::ChannelGroupNode> &node);
    /// For its makers: a connection that a binding anew leaves standing, and that the channel's end cuts.
    void keepAcrossBindings(const QMetaObject::Connection &connection) { m_makers << connection; }

    /// While the group is being destroyed this is null already, and `valid` may still be true.
    qalvex::som::ChannelGroupNode *cgNode() const;

    bool valid() const;
    QString name() const;
    QVariantList topology() const;
    QString serialNumber() const;
    ChPDOptions *pd() const;
    ChACOptions *ac() const;
    ChRIVOptions *riv() const;
    ChDCOptions *dc() const;
    ChAdvancedOptions *advanced() const;
    ChLOMBEOptions *lombe() const;
    ChPRPDDiagramOptions *prpdDiagram() const;
    ChScopeOptions *scope() const;
    ChQVDiagramOptions *qvDiagram() const;
    ChTrendDiagramOptions *trendDiagram() const;
    ChScopeDiagramOptions *scopeDiagram() const;
    ChScopeFFTDiagramOptions *scopeFFTDiagram() const;
    ChHQDiagramOptions *hqDiagram() const;
    ChLOMBEDiagramOptions *lombeDiagram() const;
    ChDCDiagramOptions *dcDiagram() const;
    ChAssessmentResults *assessmentResults() const;
    ChPDLocalizationOptions *pdLocalization() const;
    ChPDLocalizationDiagramOptions *pdLocalizationDiagram() const;
    ChTestGeneratorOptions *testGenerator() const;
    SyncSource *configuredSyncSource() const;
    ChAuxOptions *aux() const;
    ChMeasurementSetup *measurementSetup() const;

public slots:
    void setName(const QString &name);
    /// The size is in pixels. Null once the channel is gone, and for a type that is no `ScreenshotType`.
    AutomationScreenshot *screenshot(int screenshotType, int width, int height, bool excludeNeedles) const;
    /// The options reach the host as texts.
    AutomationScreenshot *screenshotWithOptions(int screenshotType, int width, int height,
                                                const QVariantList &options) const;
    void makeChannelActive();

signals:
    void validChanged(bool valid);
    void nameChanged(const QString &name);
    void configuredSyncSourceChanged();

protected:
    /// Unlike `valid`, which answers what was last announced, this looks at the host objects.
    bool isValid() const;

private slots:
    void onSyncSourceChanged();

private:
    qalvex::som::AcquisitionUnitNode *unitNode() const;
    void recheckValidity();

    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<qalvex::som::ChannelGroupNode> m_node;
    binding::Connections m_connections;
    bool m_valid = false;
    binding::Announcement<bool> m_validity;
    QPointer<qalvex::som::ISyncSource> m_syncSource;
    /// What its makers connect it to. A binding anew, to this host or another, leaves them.
    binding::Connections m_makers;
};

Q_DECLARE_METATYPE(QelChannel *)

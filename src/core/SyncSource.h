#pragma once

#include <ScriptBridgeExport.h>
#include <binding/CallThrottler.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// What phase angles are measured against: the mains, the internal trigger or one of the AC inputs.
class SCRIPTBRIDGE_EXPORT SyncSource : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{59d68286-4745-48ee-90aa-d7720ce74abb}")
    Q_CLASSINFO("InterfaceID", "{5d133498-2bbe-4206-b8ae-49256280249c}")
    Q_CLASSINFO("EventsID", "{070d1208-3d8a-4468-b625-6d84c2d1f192}")
    Q_CLASSINFO("CoClassAlias", "SyncSource")
    Q_CLASSINFO("ToSuperClass", "SyncSource")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(SyncSourceType type READ type CONSTANT)
    /// That of an AC input names the channel as it was called when this object was made.
    Q_PROPERTY(QString syncSourceId READ syncSourceId CONSTANT)
    /// In hertz, announced at most once per 0.3 s. Only the internal trigger takes a write.
    Q_PROPERTY(double syncFreq READ syncFreq WRITE setSyncFreq NOTIFY syncFreqChanged)

public:
    enum SyncSourceType : int {
        SyncSourceType_Unknown = -1,
        SyncSourceType_AC = 0,
        SyncSourceType_Line = 1,
        SyncSourceType_InternalTrigger = 2,
    };
    Q_ENUM(SyncSourceType)

    SyncSource(qalvex::som::ISyncSource *source, const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
               QObject *parent);
    ~SyncSource() override;

    qalvex::som::ISyncSource *syncSource() const;

    bool valid() const;
    SyncSourceType type() const;
    QString syncSourceId() const;
    double syncFreq() const;

public slots:
    void setSyncFreq(double syncFreq);

signals:
    void validChanged(bool valid);
    void syncFreqChanged(double syncFreq);

private:
    void identify();
    void followFrequency();

    SyncSourceType m_type = SyncSourceType_Unknown;
    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<qalvex::som::ISyncSource> m_source;
    QString m_id;
    qalvex::utilities::CallThrottler<double> m_throttler;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(SyncSource *)

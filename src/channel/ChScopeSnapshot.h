#pragma once

#include <ScriptBridgeExport.h>
#include <basekit/Time.h>
#include <binding/HostTypes.h>
#include <binding/Values.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

namespace qalvex::backend {
struct Plottable;
}
namespace qalvex::algo::pd {
class PDScope;
}

/// One scope trace. A fixed snapshot keeps the values it was made from. A live one starts out empty and disabled, and
/// takes each new trace while it is enabled. Both stay valid, with their last values, after the scope is gone.
class SCRIPTBRIDGE_EXPORT ChScopeSnapshot : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{2598faba-29d0-4aa6-be65-164510fa7dcf}")
    Q_CLASSINFO("InterfaceID", "{87a157e0-b3e7-416f-95d4-a0ea9a477c8f}")
    Q_CLASSINFO("EventsID", "{9623f6a8-e1f6-4437-bfcf-4492f8c769da}")
    Q_CLASSINFO("CoClassAlias", "ChScopeSnapshot")
    Q_CLASSINFO("ToSuperClass", "ChScopeSnapshot")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    /// Seconds between two samples.
    Q_PROPERTY(double scopeResolution READ scopeResolution NOTIFY scopeDataChanged)
    /// The host's timestamp as an integer.
    Q_PROPERTY(qulonglong scopeDataTime READ scopeDataTime NOTIFY scopeDataChanged)
    /// Seconds from the first sample to the trigger.
    Q_PROPERTY(double scopeTriggerTimeOffset READ scopeTriggerTimeOffset NOTIFY scopeDataChanged)
    Q_PROPERTY(QVariantList scopeData READ scopeData NOTIFY scopeDataChanged)

public:
    ChScopeSnapshot(double resolution, qalvex::utilities::Timestamp timestamp, double triggerTimeOffset,
                    const QVariantList &data, QObject *parent);
    ChScopeSnapshot(qalvex::brisel::model::diagram::PDScopeDiagramChannelConfig *config, QObject *parent);
    ~ChScopeSnapshot() override;

    bool valid() const;
    bool enabled() const;
    double scopeResolution() const;
    qulonglong scopeDataTime() const;
    double scopeTriggerTimeOffset() const;
    QVariantList scopeData() const;

public slots:
    void setEnabled(bool value);

signals:
    void validChanged(bool valid);
    void enabledChanged(bool value);
    void scopeDataChanged(double resolution, double triggerTimeOffset, qulonglong timestamp, const QVariantList &data);

private:
    void takeTrace(const qalvex::backend::Plottable &plottable, const qalvex::utilities::Timestamp &time);
    void announceData();

    bool m_enabled = false;
    bool m_bound = false;
    QPointer<const qalvex::algo::pd::PDScope> m_scope;
    QVariantList m_samples;
    double m_resolution = binding::noValue;
    double m_triggerTimeOffset = 0.0;
    qalvex::utilities::Timestamp m_time;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChScopeSnapshot *)

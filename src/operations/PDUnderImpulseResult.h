#pragma once

#include <ScriptBridgeExport.h>
#include <pulsekit/PDUnderImpulseItem.h>

#include <QObject>
#include <QVariant>

class ChScopeSnapshot;

/// A copy of one PD-under-impulse result. Times are the host's timestamps as integers.
class SCRIPTBRIDGE_EXPORT PDUnderImpulseResult : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{058fa363-5244-434e-bcd2-8bcfb4dfa0e6}")
    Q_CLASSINFO("InterfaceID", "{c7c927d5-e810-44c8-b52d-eff9ad11db1b}")
    Q_CLASSINFO("EventsID", "{379aea66-2c44-42ee-b8c5-769fb0e1bbed}")
    Q_CLASSINFO("CoClassAlias", "PDUnderImpulseResult")
    Q_CLASSINFO("ToSuperClass", "PDUnderImpulseResult")

    /// A new snapshot, owned by the caller.
    Q_PROPERTY(ChScopeSnapshot *scopeSnapshot READ scopeSnapshot CONSTANT)
    /// In seconds.
    Q_PROPERTY(double pdEventsRecordingDuration READ pdEventsRecordingDuration CONSTANT)
    Q_PROPERTY(qulonglong pdEventsNum READ pdEventsNum CONSTANT)

public:
    PDUnderImpulseResult(const qalvex::algo::PDUnderImpulseItem &item, QObject *parent);

    ChScopeSnapshot *scopeSnapshot() const;
    double pdEventsRecordingDuration() const;
    qulonglong pdEventsNum() const;

public slots:
    /// Both answer 0 for an index beyond the last event.
    float pdEventCharge(uint idx) const;
    qulonglong pdEventTime(uint idx) const;
    /// One [time, charge] per event.
    QVariantList pdEvents() const;

private:
    qalvex::algo::PDUnderImpulseItem m_item;
};

Q_DECLARE_METATYPE(PDUnderImpulseResult *)

#pragma once

#include <ScriptBridgeExport.h>
#include <diagram/GateLedger.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AutomationRectangle;
class GateUpdater;

/// The gates of one diagram. A client's changes are requests to the host; the list changes when the host answers.
/// The caller owns every rectangle, and edits through one reach the host only while the collection lives.
///
/// A request through a rectangle reaches its own gate, or none once that is gone, also from inside a signal: the list
/// and all its rectangles are up to date before the first signal of a change.
/// On LOMBE and VIRDA a request reaches every equal gate too, so a gate that is moved exactly onto another merges with
/// it for good.
class SCRIPTBRIDGE_EXPORT GateCollection : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{c45135f9-69b4-4f2f-996e-54ccbed83a65}")
    Q_CLASSINFO("InterfaceID", "{9fd72ee6-140c-417d-8a59-f03807674987}")
    Q_CLASSINFO("EventsID", "{2bf7da63-2220-4e5b-b313-3bc81b350d44}")
    Q_CLASSINFO("CoClassAlias", "GateCollection")
    Q_CLASSINFO("ToSuperClass", "GateCollection")

    /// New rectangles, which follow their gates as the list changes. When the host reorders the list, those of a gate
    /// that a later one overtakes turn invalid.
    Q_PROPERTY(QVariantList gates READ gates NOTIFY gatesChanged)

public:
    using Gates = QList<qalvex::algo::pd::LogicalXYValuesSelection>;

    GateCollection(const Gates &gates, QObject *parent);

    QVariantList gates();

    /// For the owner, whenever the host's list changes.
    void setGates(const Gates &gates);

    /// For an owner whose host may be ahead of the last `setGates`: how to read its list at any moment.
    void setHostReader(std::function<Gates()> reader);

    /// For the owner, on hearing a request: where the gate that it names stands in the host's list, or -1.
    /// An owner that applies a request to only one of several equal gates must take this one.
    int indexMeant() const { return m_meant; }

public slots:
    /// Null when out of range. This rectangle does not follow its gate: once something else has changed that gate, its
    /// edits and its deletion are dropped.
    AutomationRectangle *gateAtIndex(int index);
    /// Each pair of edges is put in order. A gate that is there already is not added again.
    void addGate(double xFrom, double xTo, double yFrom, double yTo);
    bool removeGate(AutomationRectangle *gate);
    bool removeGateAtIndex(int index);
    void clearAllGates();

signals:
    void gatesChanged();

    // The requests. They name a gate by its value.
    void gateAdded(const qalvex::algo::pd::LogicalXYValuesSelection &gate);
    void gateRemoved(const qalvex::algo::pd::LogicalXYValuesSelection &gate);
    void gateXFromChanged(const qalvex::algo::pd::LogicalXYValuesSelection &oldGate, double x);
    void gateXToChanged(const qalvex::algo::pd::LogicalXYValuesSelection &oldGate, double x);
    void gateYFromChanged(const qalvex::algo::pd::LogicalXYValuesSelection &oldGate, double y);
    void gateYToChanged(const qalvex::algo::pd::LogicalXYValuesSelection &oldGate, double y);

private:
    using Entries = binding::GateLedger::Entries;

    /// The gate that a rectangle or a request stands for.
    struct Claim
    {
        quint64 id;
        /// For a rectangle that does not follow its gate: the claim ends with any change beyond this.
        std::optional<quint64> lastRevision = std::nullopt;

        int indexIn(const Entries &entries) const;
    };

    struct HandedOut
    {
        QPointer<AutomationRectangle> rectangle;
        std::shared_ptr<Claim> claim;
    };

    AutomationRectangle *makeRectangle(int index, bool follows);
    void forgetDeadRectangles();
    void walkTo(const Entries &entries);
    void catchUpWithHost();
    bool hostHolds(const binding::Gate &gate) const;
    std::optional<binding::Gate> nameForRequest(const Claim &claim);
    void request(int meant, const std::function<void()> &emitRequest);
    void requestEdit(AutomationRectangle *rectangle, Claim &claim, binding::Edge edge, double value);
    bool requestRemoval(Claim claim);

    /// The host's gates as last seen. This alone says which gate a request reaches.
    binding::GateLedger m_ledger;
    /// The ledger as of the last `setGates`, which is what clients read.
    Entries m_listed;
    GateUpdater *m_updater;
    std::function<Gates()> m_hostReader;
    std::vector<HandedOut> m_handedOut;
    int m_meant = -1;
};

Q_DECLARE_METATYPE(GateCollection *)

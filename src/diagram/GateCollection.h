#pragma once

#include <ScriptBridgeExport.h>
#include <binding/Wiring.h>
#include <diagram/GateLedger.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AutomationRectangle;

/// The gates of one diagram. A client's changes are requests to the host; the list changes when the host answers.
/// The caller owns every rectangle. Edits through one reach the host only while the collection and the host's list
/// live, and once either is gone the rectangle reads invalid; a client that disconnects a rectangle cuts it off as
/// well. A client that disconnects the collection's own request signals cuts off its rectangles without their knowing.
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
    ~GateCollection() override;

    QVariantList gates();

    /// What the owner is asked to do, and where the gate that it names stands in the host's list (-1 if unknown).
    /// An owner that applies a request to only one of several equal gates must take that one.
    struct Request
    {
        enum Kind { Add, Remove, XFrom, XTo, YFrom, YTo } kind;
        binding::Gate gate;
        double value;
        int meant;
    };

    /// For the owner: hears each request ahead of its signal, for as long as the owner is connected to that signal.
    /// What the owner sends the collection ends as soon as the collection's destruction begins.
    void setOwner(const QObject *owner, const std::function<void(const Request &)> &handler);

    /// For the owner, whenever the host's list changes.
    void setGates(const Gates &gates);

    /// For the owner: takes the list that the reader gives on each of the host's signals, and also whenever the host
    /// may be ahead of the last list.
    template <class Host, class Signal>
    void follow(const Host *host, Signal changed, std::function<Gates()> reader)
    {
        m_hostReader = std::move(reader);
        m_connections << connect(host, changed, this, [this] { setGates(m_hostReader()); });
    }

public slots:
    /// Null when out of range. This rectangle does not follow its gate: once something else has changed that gate, or
    /// removed it, the rectangle turns invalid.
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
        /// For a rectangle that does not follow its gate: the claim ends with any change beyond this, but for the
        /// rectangle's own.
        std::optional<quint64> lastRevision = std::nullopt;
        /// The gate as of that revision.
        binding::Gate known = {};

        int indexIn(const Entries &entries) const;
    };

    struct HandedOut
    {
        QPointer<AutomationRectangle> rectangle;
        std::shared_ptr<Claim> claim;
    };

    static void forgetDead(std::vector<HandedOut> &handedOut, bool cutOffToo);
    void cutOffRectangles();
    /// From the moment it is gone, before the collection hears of it.
    bool hostGone() const { return m_owner[Request::Add].cut() && !host(); }
    /// The owner, which stands for the host's list.
    const QObject *host() const { return m_owner[Request::Add].owner(); }
    AutomationRectangle *makeRectangle(int index, bool follows);
    void show(const Entries &entries);
    void announce();
    void loseHost();
    void takeFromHost(const Gates &gates);
    void catchUpWithHost();
    bool hostHolds(const binding::Gate &gate) const;
    std::optional<binding::Gate> nameForRequest(const Claim &claim);
    void request(const Request &request);
    void requestEdit(AutomationRectangle *rectangle, Claim &claim, binding::Edge edge, double value);
    bool requestRemoval(Claim claim);

    /// The host's gates as last seen. This alone says which gate a request reaches.
    binding::GateLedger m_ledger;
    /// The ledger as of the last `setGates`, which is what clients read and what the indices of rectangles address.
    Entries m_listed;
    std::function<Gates()> m_hostReader;
    std::array<binding::Tether<const Request &>, 6> m_owner;
    /// What the owner sends the collection.
    binding::Connections m_connections;
    /// Those that follow their gates; rectangles from `gateAtIndex` are kept apart, only to be known again.
    std::vector<HandedOut> m_following;
    std::vector<HandedOut> m_byIndex;
    /// The gate of a request that is under way, for the ledger to match the host's answer.
    binding::GateLedger::Suspect m_suspect;
    /// The edits under way of rectangles that do not follow their gates, innermost last.
    struct Asking
    {
        Claim *claim;
        binding::Edge edge;
        double value;
    };
    std::vector<Asking> m_asking;
    bool m_announcing = false;
    bool m_behind = false;
};

Q_DECLARE_METATYPE(GateCollection *)

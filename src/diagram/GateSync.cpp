/*
 * Ties a GateCollection to the gate list of a host object, in both directions. A change in the
 * host sends the collection back to `read`, and a request made on the collection goes through its
 * owner callback to `add`, `remove` or `edit`, which write a whole new list to the host. The two
 * list structs offer the same static members, and the `follow` template is written against those
 * alone. They differ in units and in how a request finds its gate.
 */
#include "GateSync.h"

#include <binding/Wiring.h>
#include <diagram/GateCollection.h>
#include <qelcore/Virda.h>

using qalvex::algo::pd::PhaseAmplitudeGating;
using qalvex::brisel::model::VIRDAControllerBase;

namespace binding {

namespace {

using Gates = GateCollection::Gates;

/// The gates of a PRPD diagram. They are looked up in degrees, as the collection has them from `read`.
struct PhaseAmplitudeList
{
    using Host = PhaseAmplitudeGating;
    static constexpr auto changed = &Host::gatesChanged;

    static Gates read(const Host *host)
    {
        Gates gates = host->phaseAmpGates();
        std::transform(gates.begin(), gates.end(), gates.begin(), inDegrees);
        return gates;
    }

    // The request comes in degrees while the host holds fractions, so the gate is converted before
    // it is compared and before it is stored.
    static void add(Host *host, const Gate &gate)
    {
        // The collection misses a repeated gate whose degrees came back from the host slightly changed.
        if (const Gates gates = host->phaseAmpGates(); indexOfGate(gates, inFractions(gate)) < 0)
            host->setPhaseAmpGates(gates + Gates{inFractions(gate)});
    }

    static void remove(Host *host, int meant, const Gate &gate)
    {
        // The index is found in the list in degrees but used on the host's own list. That holds
        // because `read` converts in place and so keeps length and order.
        if (const int index = indexOfGate(read(host), gate, meant); index >= 0) {
            Gates gates = host->phaseAmpGates();
            gates.removeAt(index);
            host->setPhaseAmpGates(gates);
        }
    }

    static void edit(Edge edge, Host *host, int meant, const Gate &gate, double value)
    {
        if (const int index = indexOfGate(read(host), gate, meant); index >= 0) {
            Gates gates = host->phaseAmpGates();
            // The edge is set on the host's own gate, not on the one in the request, so the other
            // edges are not rounded on a way through degrees and back.
            const Gate old = std::exchange(gates[index], withEdgeInDegrees(gates[index], edge, value));
            // An edit that leaves the gate the same is not written.
            if (!sameGate(old, gates[index]))
                host->setPhaseAmpGates(gates);
        }
    }
};

/// The gates of a LOMBE or VIRDA diagram. The list is written back even when no gate matched.
struct LogicalList
{
    using Host = VIRDAControllerBase;
    static constexpr auto changed = &Host::normalizedGatesChanged;

    static Gates read(const Host *host) { return host->logicalGates(); }

    static void add(Host *host, const Gate &gate) { host->setLogicalGates(read(host) << gate); }

    static void remove(Host *host, int /*meant*/, const Gate &gate)
    {
        Gates gates = read(host);
        gates.erase(std::remove_if(gates.begin(), gates.end(), std::bind_front(sameGate, gate)), gates.end());
        host->setLogicalGates(gates);
    }

    static void edit(Edge edge, Host *host, int /*meant*/, const Gate &gate, double value)
    {
        Gates gates = read(host);
        // The replacement is worked out once, from the gate in the request, so all equal gates
        // become the same new gate.
        std::replace_if(gates.begin(), gates.end(), std::bind_front(sameGate, gate), withEdge(gate, edge, value));
        host->setLogicalGates(gates);
    }
};

// `List` has to supply `Host`, `changed`, `read`, `add`, `remove` and `edit`.
template <class List>
GateCollection *follow(typename List::Host *host)
{
    auto *collection = new GateCollection(List::read(host), nullptr);
    // The reader holds the host by QPointer and gives an empty list once the host is gone.
    collection->follow(host, List::changed, [host = QPointer(host)] { return host ? List::read(host) : Gates(); });

    // The collection makes a request only while the host lives.
    collection->setOwner(host, [host](const GateCollection::Request &request) {
        using Request = GateCollection::Request;
        // What is neither Add nor Remove counts as an edit. Its distance from XFrom is cast to an
        // Edge, so the kinds from XFrom on must stand in the order of Edge's values: XFrom itself
        // gives 0, the next kind 1.
        if (request.kind == Request::Add)
            List::add(host, request.gate);
        else if (request.kind == Request::Remove)
            List::remove(host, request.meant, request.gate);
        else
            List::edit(static_cast<Edge>(request.kind - Request::XFrom), host, request.meant, request.gate,
                       request.value);
    });
    return collection;
}

} // namespace

GateCollection *makeGateCollection(PhaseAmplitudeGating *gating) { return follow<PhaseAmplitudeList>(gating); }

GateCollection *makeGateCollection(VIRDAControllerBase *controller) { return follow<LogicalList>(controller); }

} // namespace binding

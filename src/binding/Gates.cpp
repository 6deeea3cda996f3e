#include "Gates.h"

#include <binding/Values.h>

namespace binding {

double edgeOf(const Gate &gate, Edge edge)
{
    return std::array{gate.xFrom(), gate.xTo(), gate.yFrom(), gate.yTo()}[static_cast<size_t>(edge)];
}

Gate withEdge(Gate gate, Edge edge, double value)
{
    switch (edge) {
    case Edge::XFrom:
        gate.setXValueFrom(value);
        break;
    case Edge::XTo:
        gate.setXValueTo(value);
        break;
    case Edge::YFrom:
        gate.setYValueFrom(value);
        break;
    case Edge::YTo:
        gate.setYValueTo(value);
        break;
    }
    return gate;
}

bool sameGate(const Gate &a, const Gate &b)
{
    return a == b
           || (identical(a.xFrom(), b.xFrom()) && identical(a.xTo(), b.xTo()) && identical(a.yFrom(), b.yFrom())
               && identical(a.yTo(), b.yTo()));
}

bool alikeGate(const Gate &a, const Gate &b)
{
    return std::all_of(allEdges.begin(), allEdges.end(),
                       [&](Edge edge) { return alike(edgeOf(a, edge), edgeOf(b, edge)); });
}

int indexOfGate(const QList<Gate> &gates, const Gate &gate, int preferred)
{
    if (inRange(preferred, 0, gates.size() - 1) && sameGate(gates[preferred], gate))
        return preferred;
    const auto found = std::find_if(gates.begin(), gates.end(), std::bind_front(sameGate, gate));
    return found == gates.end() ? -1 : static_cast<int>(found - gates.begin());
}

Gate inDegrees(const Gate &hostGate)
{
    return {hostGate.xFrom() * degreesPerPeriod, hostGate.xTo() * degreesPerPeriod, hostGate.yFrom(), hostGate.yTo()};
}

Gate inFractions(const Gate &clientGate)
{
    return {clientGate.xFrom() / degreesPerPeriod, clientGate.xTo() / degreesPerPeriod, clientGate.yFrom(),
            clientGate.yTo()};
}

Gate withEdgeInDegrees(const Gate &hostGate, Edge edge, double value)
{
    const bool isPhase = edge == Edge::XFrom || edge == Edge::XTo;
    return withEdge(hostGate, edge, isPhase ? value / degreesPerPeriod : value);
}

} // namespace binding

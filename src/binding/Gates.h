#pragma once

#include <pulsekit/Gating.h>

#include <array>

namespace binding {

/// The host's rectangle, for a gate and for an area of interest alike.
using Gate = qalvex::algo::pd::LogicalXYValuesSelection;

enum class Edge { XFrom, XTo, YFrom, YTo };
inline constexpr std::array allEdges{Edge::XFrom, Edge::XTo, Edge::YFrom, Edge::YTo};

double edgeOf(const Gate &gate, Edge edge);
Gate withEdge(Gate gate, Edge edge, double value);

/// The gate's own equality, except that one with a NaN edge is still itself.
bool sameGate(const Gate &a, const Gate &b);

/// Every edge `alike`, as an edge that has been to the host's unit and back is.
bool alikeGate(const Gate &a, const Gate &b);

/// `preferred` if the gate there is the same; else the index of the first that is, or -1.
int indexOfGate(const QList<Gate> &gates, const Gate &gate, int preferred = -1);

// Phase is in degrees at the automation interface and in fractions of a period in the host. About one double in six
// does not survive the round trip, so a host gate is never converted there and back.
inline constexpr double degreesPerPeriod = 360.0;

Gate inDegrees(const Gate &hostGate);
Gate inFractions(const Gate &clientGate);

/// A host gate with one edge set as a client gives it.
Gate withEdgeInDegrees(const Gate &hostGate, Edge edge, double value);

} // namespace binding

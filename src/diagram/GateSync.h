#pragma once

#include <binding/HostTypes.h>

class GateCollection;

// Each makes a new collection that follows the host's list and applies its requests to it, for as long as both live.
namespace binding {

/// Phase is in degrees. Of several equal gates, a request reaches only the one that it is meant for.
GateCollection *makeGateCollection(qalvex::algo::pd::PhaseAmplitudeGating *gating);

/// Nothing is converted. Of several equal gates, a request reaches all.
GateCollection *makeGateCollection(qalvex::brisel::model::VIRDAControllerBase *controller);

} // namespace binding

#include "CallThrottler.h"

namespace qalvex::utilities {

ThrottlePolicy &defaultThrottlePolicy()
{
    static TimerBasedThrottlePolicy policy(Timespan::fromSeconds(0.3));
    return policy;
}

ThrottlePolicy &captureThrottlePolicy()
{
    static TimerBasedThrottlePolicy policy(Timespan::fromSeconds(1.0));
    return policy;
}

} // namespace qalvex::utilities

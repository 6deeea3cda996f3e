/*
 * Bundles scope samples and timed charges as plain data.
 */
#pragma once

#include <basekit/Time.h>

#include <tbb/scalable_allocator.h>

#include <deque>
#include <vector>

namespace qalvex::algo {

/// The result of one PD-under-impulse measurement.
struct PDUnderImpulseItem
{
    struct Event
    {
        utilities::Timestamp time;
        float charge = 0.0F;
    };

    double resolution = 0.0;
    double triggerTimeOffset = 0.0;
    utilities::Timestamp timestamp;
    // The allocator is part of the type, so a plain std::vector<float> has to be filled by copying
    // elements, not by a move.
    std::vector<float, tbb::scalable_allocator<float>> scopeSamples;
    utilities::Timespan pdEventsRecordingDuration;
    std::deque<Event, tbb::scalable_allocator<Event>> pdEvents;
};

} // namespace qalvex::algo

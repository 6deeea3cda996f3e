/*
 * Takes requests to clear PRPD data and to start or stop its recording. start() and stop() change
 * the recording flag only when accept() agrees.
 */
#pragma once

#include <basekit/HostObject.h>
#include <basekit/Time.h>

#include <cstdint>

namespace qalvex::algo::pd {

enum class PDPipe : std::uint8_t { fM, AuxI, AuxII, TBand };

class PDEventSink : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    void clearPRPD(bool prpd, bool hq) { accept("clearPRPD", prpd, hq); }
};

class PRPDRecordingTimer : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(bool, recording, false)
    HOST_VALUE(bool, recordForever, setRecordForever, true)
    HOST_VALUE(utilities::Timespan, recordingTime, setRecordingTime, utilities::Timespan::fromSeconds(30))
    HOST_READING(utilities::Timespan, timeElapsed, 0)

    bool start()
    {
        if (accept("start"))
            recordingBecomes(true);
        // Gives the state, not the answer to this request: a refused start() during a recording
        // still returns true.
        return recording();
    }

    void stop()
    {
        if (accept("stop"))
            recordingBecomes(false);
    }
};

} // namespace qalvex::algo::pd

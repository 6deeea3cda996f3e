/*
 * Reads and drives the PRPD recording timer of the standard model, fetching the timer anew on each
 * call. Without a timer, reads answer false or noValue and requests do nothing.
 */
#include "Capture.h"

#include <binding/Teardown.h>

using qalvex::utilities::Timespan;

namespace binding {

Capture::Timer *Capture::timer() const { return m_standard ? m_standard->prpdRecordingTimer() : nullptr; }

void Capture::cutOff(QObject *wrapper) { binding::cutOff(wrapper, m_connections); }

bool Capture::valid() const { return timer() != nullptr; }
bool Capture::recording() const { return valid() && timer()->recording(); }
// False also when there is no timer, so it means an endless recording only while valid() is true.
bool Capture::timed() const { return valid() && !timer()->recordForever(); }
double Capture::captureTime() const { return valid() ? timer()->recordingTime().asSeconds() : noValue; }
double Capture::elapsedTime() const { return valid() ? timer()->timeElapsed().asSeconds() : noValue; }

void Capture::setTimed(bool timed)
{
    if (valid())
        timer()->setRecordForever(!timed);
}

void Capture::setCaptureTime(double seconds)
{
    if (valid())
        timer()->setRecordingTime(Timespan::fromSeconds(seconds));
}

void Capture::start()
{
    if (valid())
        timer()->start();
}

void Capture::stop()
{
    if (valid())
        timer()->stop();
}

void Capture::clear()
{
    // The timer serves here just as the sign of a usable model: the clearing goes to the event
    // sinks.
    if (!valid())
        return;
    for (const auto &sink : m_standard->pdEventSinks()) {
        if (sink)
            sink->clearPRPD(true, true);
    }
}

} // namespace binding

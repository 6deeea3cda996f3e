/*
 * Declares the controller for PD measurements under impulse voltage, which reports through a
 * signal rather than a return value. setRunning returns before a result exists, so a receiver
 * connected right after it in the same thread still gets the result.
 */
#pragma once

#include <pulsekit/PDEvents.h>
#include <pulsekit/PDUnderImpulseItem.h>
#include <topokit/Channels.h>

namespace qalvex::brisel::model {

/// A run delivers one small, made-up result from the event loop and goes on until it is stopped.
class PDUnderImpulseController : public standin::HostObject
{
    Q_OBJECT
public:
    PDUnderImpulseController(QPointer<som::IPDEventChannel> pdEventChannel, QPointer<som::IScopeChannel> scopeChannel,
                             QObject *parent);

    HOST_READING(bool, running, false)
    HOST_VALUE(utilities::Timespan, pdEventsRecordingDuration, setPdEventsRecordingDuration, 0)
    HOST_VALUE(algo::pd::PDPipe, pipe, setPipe, algo::pd::PDPipe::fM)

    void setRunning(bool running);

    // The controller does not own the channels, so either pointer becomes null once its channel is
    // destroyed.
    QPointer<som::IPDEventChannel> pdEventChannel() const { return m_pdEventChannel; }
    QPointer<som::IScopeChannel> scopeChannel() const { return m_scopeChannel; }

signals:
    void resultReceived(const algo::PDUnderImpulseItem &item);

private:
    // Runs from the event loop, never directly from setRunning.
    void deliver();

    QPointer<som::IPDEventChannel> m_pdEventChannel;
    QPointer<som::IScopeChannel> m_scopeChannel;
};

} // namespace qalvex::brisel::model

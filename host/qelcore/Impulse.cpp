/*
 * Runs a PD measurement under impulse voltage by posting one delivery to the event loop and
 * building a fixed sample result there. The running flag links the two steps: setRunning sets it
 * and deliver checks it again.
 */
#include "Impulse.h"

#include <QTimer>

namespace qalvex::brisel::model {

using utilities::Timestamp;

PDUnderImpulseController::PDUnderImpulseController(QPointer<som::IPDEventChannel> pdEventChannel,
                                                   QPointer<som::IScopeChannel> scopeChannel, QObject *parent)
    : HostObject(parent)
    , m_pdEventChannel(std::move(pdEventChannel))
    , m_scopeChannel(std::move(scopeChannel))
{}

void PDUnderImpulseController::setRunning(bool running)
{
    if (!accept("setRunning", running))
        return;
    // The old state must be read before runningBecomes; otherwise no start would be recognised.
    // Starting while already running posts no second result.
    if (running && !this->running())
        QTimer::singleShot(0, this, &PDUnderImpulseController::deliver);
    runningBecomes(running);
}

void PDUnderImpulseController::deliver()
{
    // A stop may come between posting and delivery.
    if (!running())
        return;

    algo::PDUnderImpulseItem item;
    item.resolution = 8e-9;
    item.triggerTimeOffset = 16e-9;
    item.timestamp = Timestamp::now();
    item.scopeSamples = {0.0F, 0.0F, 1.0F, 0.75F, 0.5F, 0.25F};
    item.pdEventsRecordingDuration = pdEventsRecordingDuration();
    // The events are placed relative to the item's timestamp, so that must be set first.
    item.pdEvents = {{Timestamp(item.timestamp.toInteger() + 2000), 12e-12F},
                     {Timestamp(item.timestamp.toInteger() + 9000), 5e-12F}};
    emit resultReceived(item);
}

} // namespace qalvex::brisel::model

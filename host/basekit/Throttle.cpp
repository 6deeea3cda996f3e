/*
 * Spaces out calls by letting a context rest for one interval after each call that passes.
 * throttle() holds back a call whose context still rests, and rest() queues the context and arms
 * one shared timer. When that fires, wakeRested() runs the held-back calls and lets their contexts
 * rest anew. Several calls held back during one rest end in a single fire().
 */
#include "Throttle.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace qalvex::utilities {

using namespace std::chrono;

CallContext::CallContext(ThrottlePolicy &policy)
    : m_policy(&policy)
{}

CallContext::~CallContext() = default;

TimerBasedThrottlePolicy::TimerBasedThrottlePolicy(Timespan interval)
    : m_interval(round<steady_clock::duration>(duration<double>(interval.asSeconds())))
{}

TimerBasedThrottlePolicy::~TimerBasedThrottlePolicy() { delete m_timer; }

bool TimerBasedThrottlePolicy::throttle(CallContext &context)
{
    if (!m_timer) {
        // No timer means first use, or that the application took it along. Contexts still queued
        // then would never wake and would count as resting for good.
        m_resting.clear();
        // Without an event loop a call that is held back would be lost.
        if (!QCoreApplication::instance())
            return false;
        m_timer = new QTimer(QCoreApplication::instance());
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        connect(m_timer, &QTimer::timeout, this, &TimerBasedThrottlePolicy::wakeRested);
    }

    context.m_heldBack = context.is_linked();
    if (!context.m_heldBack)
        rest(context);
    return context.m_heldBack;
}

void TimerBasedThrottlePolicy::rest(CallContext &context)
{
    context.m_restsUntil = steady_clock::now() + m_interval;
    m_resting.push_back(context);
    armTimer();
}

void TimerBasedThrottlePolicy::wakeRested()
{
    const auto now = steady_clock::now();
    while (!m_resting.empty() && m_resting.front().m_restsUntil <= now) {
        CallContext &context = m_resting.front();
        m_resting.pop_front();
        if (std::exchange(context.m_heldBack, false)) {
            // Before it fires: the call may run an event loop, or destroy the context.
            rest(context);
            context.fire();
        }
    }
    armTimer();
}

void TimerBasedThrottlePolicy::armTimer()
{
    // A running timer may be early, if the context it was set for is gone. wakeRested() then finds
    // nothing due and arms it again.
    if (m_resting.empty() || m_timer->isActive())
        return;
    // Rounded up: 0.4 ms left waits 1 ms, where 0 ms would wake too soon.
    const auto wait = ceil<milliseconds>(m_resting.front().m_restsUntil - steady_clock::now());
    m_timer->start(std::max(wait, 0ms));
}

} // namespace qalvex::utilities

#pragma once

#include <basekit/Time.h>

#include <QObject>
#include <QPointer>

#include <boost/intrusive/list.hpp>

#include <chrono>

class QTimer;

namespace qalvex::utilities {

class CallContext;

class ThrottlePolicy : public QObject
{
public:
    /// True: the call is held back, and the policy fires the context later. False: it may run now.
    virtual bool throttle(CallContext &context) = 0;
};

/// What a policy schedules. A context and its policy may be destroyed in either order.
class CallContext : public boost::intrusive::list_base_hook<boost::intrusive::link_mode<boost::intrusive::auto_unlink>>
{
public:
    explicit CallContext(ThrottlePolicy &policy);
    virtual ~CallContext();
    Q_DISABLE_COPY_MOVE(CallContext)

    virtual void fire() = 0;

    /// Null once the policy is gone.
    ThrottlePolicy *policy() const { return m_policy; }

private:
    friend class TimerBasedThrottlePolicy;

    QPointer<ThrottlePolicy> m_policy;
    std::chrono::steady_clock::time_point m_restsUntil;
    bool m_heldBack = false;
};

/// Lets a context's first call pass at once, and from then on one call per interval.
class TimerBasedThrottlePolicy : public ThrottlePolicy
{
public:
    explicit TimerBasedThrottlePolicy(Timespan interval);
    ~TimerBasedThrottlePolicy() override;

    bool throttle(CallContext &context) override;

private:
    void rest(CallContext &context);
    void wakeRested();
    void armTimer();

    std::chrono::steady_clock::duration m_interval;
    /// All rest equally long, so the first is always the next to wake.
    boost::intrusive::list<CallContext, boost::intrusive::constant_time_size<false>> m_resting;
    /// A child of the application: a static policy outlives the event loop, and a running timer must not.
    QPointer<QTimer> m_timer;
};

} // namespace qalvex::utilities

#pragma once

#include <basekit/Throttle.h>

#include <memory>
#include <tuple>

namespace qalvex::utilities {

/// One call per 0.3 s.
ThrottlePolicy &defaultThrottlePolicy();
/// One call per second.
ThrottlePolicy &captureThrottlePolicy();

/// Runs a callable no more often than its policy allows. Of the calls held back, the latest runs later.
/// Copies are one and the same throttler, so one can serve as the functor of any number of connections. The throttler
/// that its owner builds is the original, and it ends them all when it goes: from then on no copy runs the callable,
/// and a call held back is dropped. Qt may keep a connection's copy for a while after the connection is cut, and the
/// callable would meet its owner gone. A move only copies, so the original stays where it was made.
template <class... Arguments>
class CallThrottler
{
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<F, CallThrottler>>>
    explicit CallThrottler(F callable, ThrottlePolicy &policy = defaultThrottlePolicy())
        : m_context(std::make_shared<CallContextImpl<F>>(std::move(callable), policy))
        , m_original(true)
    {}

    CallThrottler(const CallThrottler &other)
        : m_context(other.m_context)
    {}

    CallThrottler &operator=(const CallThrottler &) = delete;
    CallThrottler &operator=(CallThrottler &&) = delete;

    ~CallThrottler()
    {
        if (m_original && m_context)
            m_context->ended = true;
    }

    void operator()(Arguments... arguments) const
    {
        if (!m_context || m_context->ended)
            return;
        // A wrapper that is still alive when the process exits outlives the policies.
        ThrottlePolicy *policy = m_context->policy();
        if (policy && policy->throttle(*m_context)) {
            m_context->pending = {arguments...};
            return;
        }
        // Held, for the call may delete the wrapper and with it this throttler.
        const auto context = m_context;
        context->invoke(arguments...);
    }

private:
    class CallContextImplBase : public CallContext, public std::enable_shared_from_this<CallContextImplBase>
    {
    public:
        using CallContext::CallContext;

        void fire() override
        {
            if (ended)
                return;
            const auto held = this->shared_from_this();
            std::apply([this](Arguments... arguments) { invoke(arguments...); }, pending);
        }

        virtual void invoke(Arguments... arguments) = 0;

        std::tuple<Arguments...> pending{};
        bool ended = false;
    };

    template <class F>
    class CallContextImpl : public CallContextImplBase
    {
    public:
        CallContextImpl(F callable, ThrottlePolicy &policy)
            : CallContextImplBase(policy)
            , m_callable(std::move(callable))
        {}

        void invoke(Arguments... arguments) override { m_callable(arguments...); }

    private:
        F m_callable;
    };

    std::shared_ptr<CallContextImplBase> m_context;
    bool m_original = false;
};

} // namespace qalvex::utilities

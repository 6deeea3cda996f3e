#pragma once

#include <binding/Values.h>

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>
#include <utility>

namespace binding {

/// Announces one property so that, once every receiver has run, the last signal that each one heard carries what the
/// getter answers.
///
/// A signal emitted from inside a receiver of the same signal reaches the receivers after that one first, and the
/// older value after it. So an announcement that is asked for while the signal is being delivered is left to that
/// delivery: once all its receivers have run, it announces again for as long as the getter answers something other
/// than what the signal last carried, and once more in any case if that announcement was one to be made in any case.
/// The getter is a member of the wrapper, or anything else that `std::invoke` can call with it. A receiver may delete
/// the wrapper, and with it this object.
template <class Value>
class Announcement
{
public:
    explicit Announcement(Value carried = Value())
        : m_carried(std::move(carried))
    {}

    /// Emits what the getter answers, also if the signal carried it last time.
    template <class Wrapper, class Getter, class Signal>
    void always(Wrapper *wrapper, Getter getter, Signal signal)
    {
        announce(wrapper, getter, signal, true);
    }

    /// Emits what the getter answers if the signal last carried something else.
    template <class Wrapper, class Getter, class Signal>
    void ifChanged(Wrapper *wrapper, Getter getter, Signal signal)
    {
        announce(wrapper, getter, signal, false);
    }

    /// `always` or `ifChanged`, as the caller decides.
    template <class Wrapper, class Getter, class Signal>
    void announce(Wrapper *wrapper, Getter getter, Signal signal, bool always)
    {
        if (m_delivering) {
            m_again = m_again || always;
            return;
        }
        const QPointer<const QObject> alive(wrapper);
        for (bool due = always || !same(std::invoke(getter, wrapper), m_carried); due;) {
            // A copy, because the receivers may delete this object while the signal still carries it.
            const Value value = std::invoke(getter, wrapper);
            m_carried = value;
            m_again = false;
            m_delivering = true;
            emit(wrapper->*signal)(value);
            if (!alive)
                return;
            m_delivering = false;
            due = m_again || !same(std::invoke(getter, wrapper), m_carried);
        }
    }

private:
    static bool same(const Value &a, const Value &b)
    {
        if constexpr (std::is_same_v<Value, double>)
            return identical(a, b);
        else
            return a == b;
    }

    Value m_carried;
    bool m_delivering = false;
    bool m_again = false;
};

} // namespace binding

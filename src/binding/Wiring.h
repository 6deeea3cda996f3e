#pragma once

#include <binding/Values.h>

#include <QObject>
#include <QPointer>

#include <functional>

/// How a wrapper is made and how it follows its host objects.
namespace binding {

/// A new wrapper for the caller to own: over the host objects if its maker is valid, and else over none.
template <class Wrapper, class... Hosts>
Wrapper *make(bool makerIsValid, const Hosts &...hosts)
{
    return new Wrapper((makerIsValid ? hosts : nullptr)..., nullptr);
}

/// A sequence of signals and other steps of one wrapper, which stops once the wrapper is gone. Every signal runs a
/// client's code, which may delete the wrapper, at once or through a nested event loop; whatever comes after a signal
/// therefore belongs in the sequence, so that it runs only while the wrapper lives:
///
///     binding::inTurn(this).tell(&Self::modeChanged, &Self::mode).tell(&Self::listChanged).then([this] { ... });
///
/// Each getter is called just before its signal, so that the signal carries what it answers by then.
template <class Wrapper>
class InTurn
{
public:
    explicit InTurn(Wrapper *wrapper)
        : m_wrapper(wrapper)
        , m_alive(wrapper)
    {}

    /// Emits the signal with what the getter answers.
    template <class Signal, class Getter>
    InTurn &tell(Signal signal, Getter getter)
    {
        if (m_alive)
            emit(m_wrapper->*signal)(std::invoke(getter, m_wrapper));
        return *this;
    }

    /// Emits a signal that carries nothing.
    template <class Signal>
    InTurn &tell(Signal signal)
    {
        if (m_alive)
            emit(m_wrapper->*signal)();
        return *this;
    }

    /// Runs a step that may emit, or reach the host, or do anything else with the wrapper.
    template <class Step>
    InTurn &then(Step step)
    {
        if (m_alive)
            step();
        return *this;
    }

    /// Whether the wrapper still lives.
    explicit operator bool() const { return !m_alive.isNull(); }

private:
    Wrapper *m_wrapper;
    QPointer<const QObject> m_alive;
};

template <class Wrapper>
InTurn<Wrapper> inTurn(Wrapper *wrapper)
{
    return InTurn<Wrapper>(wrapper);
}

/// A handler that emits `validChanged(valid())`.
template <class Wrapper>
auto validityAnnouncer(Wrapper *wrapper)
{
    return [wrapper] { emit wrapper->validChanged(wrapper->valid()); };
}

class Connections;

/// Announces the wrapper's validity when one of the host objects is destroyed. Null ones are passed over.
template <class Wrapper, class... Hosts>
Connections announceLossOf(Wrapper *wrapper, const Hosts &...hosts);

/// On the host's signal, emits `changed` with what the getter answers.
template <class Host, class Signal, class Wrapper, class Getter, class Changed>
QMetaObject::Connection reread(const Host &host, Signal signal, Wrapper *wrapper, Getter getter, Changed changed)
{
    return QObject::connect(host, signal, wrapper, [=] { emit(wrapper->*changed)((wrapper->*getter)()); });
}

/// Like `reread`, but drops a repeated value.
template <class Host, class Signal, class Wrapper, class Getter, class Changed>
QMetaObject::Connection rereadIfChanged(const Host &host, Signal signal, Wrapper *wrapper, Getter getter,
                                        Changed changed)
{
    return QObject::connect(host, signal, wrapper, [=, last = (wrapper->*getter)()]() mutable {
        if (const auto now = (wrapper->*getter)(); remember(last, now))
            emit(wrapper->*changed)(now);
    });
}

/// Passes the signal's value on, but drops a repeated one. The getter gives the value to start from.
template <class Host, class Signal, class Wrapper, class Value, class Changed>
QMetaObject::Connection forwardIfChanged(const Host &host, Signal signal, Wrapper *wrapper,
                                         Value (Wrapper::*getter)() const, Changed changed)
{
    return QObject::connect(host, signal, wrapper, [=, last = (wrapper->*getter)()](Value now) mutable {
        if (remember(last, now))
            emit(wrapper->*changed)(now);
    });
}

/// Passes the signal's time span on in seconds.
template <class Host, class Sender, class Span, class Wrapper>
QMetaObject::Connection forwardSeconds(const Host &host, void (Sender::*signal)(Span), Wrapper *wrapper,
                                       void (Wrapper::*changed)(double))
{
    return QObject::connect(host, signal, wrapper, [=](Span span) { emit(wrapper->*changed)(span.asSeconds()); });
}

/// A call that an owner takes in place of hearing one of the sender's signals, so that it acts ahead of the signal's
/// receivers and can be told more than the signal carries. It holds only while the owner's connection to that signal
/// stands: a client that cuts the sender's connections cuts this too. The owner's own pointer is watched as well, for
/// Qt keeps the connection while the owner, already taken apart, emits `destroyed`.
template <class... Arguments>
class Tether
{
public:
    Tether() = default;

    template <class Sender, class Signal>
    Tether(const Sender *sender, Signal signal, const QObject *owner, std::function<void(Arguments...)> call)
        : m_owner(owner)
        , m_connection(QObject::connect(sender, signal, owner, [] {}))
        , m_call(std::move(call))
    {}

    void operator()(Arguments... arguments) const
    {
        // A copy, because the call may well destroy the sender and this with it.
        if (!holds())
            return;
        const auto call = m_call;
        call(arguments...);
    }

    /// Made for an owner that it no longer reaches: the owner is gone, or a client cut the connection.
    bool cut() const { return m_call && !holds(); }

    const QObject *owner() const { return m_owner; }

private:
    bool holds() const { return m_owner && m_connection && m_call; }

    QPointer<const QObject> m_owner;
    QMetaObject::Connection m_connection;
    std::function<void(Arguments...)> m_call;
};

/// Connections that a wrapper made, which it drops when it is bound anew or goes: dropping them costs what they are,
/// however many others their senders have.
class Connections
{
public:
    Connections &operator<<(const QMetaObject::Connection &connection)
    {
        m_connections.append(connection);
        return *this;
    }

    Connections &operator<<(const Connections &connections)
    {
        m_connections.append(connections.m_connections);
        return *this;
    }

    /// Runs the handler when one of the host objects is destroyed. Null ones are passed over.
    template <class Context, class Handler>
    void onLossOf(std::initializer_list<const QObject *> hosts, Context *context, Handler handler)
    {
        for (const QObject *host : hosts) {
            if (host)
                *this << QObject::connect(host, &QObject::destroyed, context, handler);
        }
    }

    void drop()
    {
        for (const auto &connection : std::exchange(m_connections, {}))
            QObject::disconnect(connection);
    }

private:
    QList<QMetaObject::Connection> m_connections;
};

template <class Wrapper, class... Hosts>
Connections announceLossOf(Wrapper *wrapper, const Hosts &...hosts)
{
    Connections connections;
    connections.onLossOf({static_cast<const QObject *>(hosts)...}, wrapper, validityAnnouncer(wrapper));
    return connections;
}

} // namespace binding

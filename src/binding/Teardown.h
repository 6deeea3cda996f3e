#pragma once

#include <binding/Wiring.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QObject>

namespace binding {

namespace detail {

/// Qt tells only an object itself whether a signal of it has a receiver.
struct Listened : QObject
{
    static bool toDestroyed(const QObject *object)
    {
        return (object->*&Listened::isSignalConnected)(QMetaMethod::fromSignal(&QObject::destroyed));
    }
};

} // namespace detail

inline void cut(QObject *wrapper, const QObject *sender)
{
    if (sender)
        QObject::disconnect(sender, nullptr, wrapper, nullptr);
}

inline void cut(QObject *, Connections &connections) { connections.drop(); }

/// What a wrapper's destructor does first. Qt cuts an object's connections only after it has emitted `destroyed`, by
/// when its members are gone, and a receiver of that signal may well make the host signal or run the event loop. So
/// the wrapper falls silent here, while it is still whole, and, if `destroyed` has a receiver, drops the calls queued
/// for it and cuts itself off from every sender that it follows: each one given, or each connection in a list. Without
/// a receiver Qt emits no `destroyed`, and nothing runs until Qt has cut it off itself, which is quicker: finding the
/// wrapper among a sender's connections takes as long as the sender has connections.
template <class... Senders>
void cutOff(QObject *wrapper, Senders &&...senders)
{
    wrapper->blockSignals(true);
    if (!detail::Listened::toDestroyed(wrapper))
        return;
    QCoreApplication::removePostedEvents(wrapper, QEvent::MetaCall);
    (cut(wrapper, senders), ...);
}

} // namespace binding

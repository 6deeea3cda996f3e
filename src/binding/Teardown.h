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

/// For a part of the wrapper's own, which nobody else hears: this looks through every connection of the part.
inline void cut(QObject *wrapper, const QObject *part)
{
    if (part)
        QObject::disconnect(part, nullptr, wrapper, nullptr);
}

inline void cut(QObject *, Connections &connections) { connections.drop(); }

/// What a wrapper's destructor does first. Qt cuts an object's connections only after it has emitted `destroyed`, by
/// when its members are gone, and a receiver of that signal may well make the host signal or run the event loop. So
/// the wrapper falls silent here, while it is still whole, and, if `destroyed` has a receiver, drops the calls queued
/// for it and cuts itself off from what it follows: the connections in each list given, and each part given. Host
/// objects go in as lists of what the wrapper connected, never as senders: a host object may have thousands of other
/// receivers, and looking through them all would make every end cost as much as all the others alive. Without a
/// receiver Qt emits no `destroyed`, and nothing runs until Qt has cut the wrapper off itself.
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

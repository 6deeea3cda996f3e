#pragma once

#include <binding/Wiring.h>

#include <QCoreApplication>
#include <QObject>

namespace binding {

inline void cut(QObject *wrapper, const QObject *sender)
{
    if (sender)
        QObject::disconnect(sender, nullptr, wrapper, nullptr);
}

inline void cut(QObject *, Connections &connections) { connections.drop(); }

/// What a wrapper's destructor does first. Qt cuts an object's connections only after it has emitted `destroyed`, by
/// when its members are gone, and a receiver of that signal may well make the host signal or run the event loop. So
/// the wrapper falls silent here, while it is still whole, drops the calls queued for it and cuts itself off from every
/// sender that it follows: each one given, or each connection in a list. Qt lets `destroyed` itself through.
template <class... Senders>
void cutOff(QObject *wrapper, Senders &&...senders)
{
    wrapper->blockSignals(true);
    QCoreApplication::removePostedEvents(wrapper, QEvent::MetaCall);
    (cut(wrapper, senders), ...);
}

} // namespace binding

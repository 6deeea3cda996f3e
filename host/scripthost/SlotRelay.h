#pragma once

#include <QJSValue>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <vector>

class QJSEngine;

namespace scripthost {

class ErrorReporter;

/// One delivery to a slot, while it runs: the signal's first arguments as the signal carries them, each converted only
/// where the slot's parameter is of another type, which connectSlot made sure takes every value of the signal's.
class SlotCall : public QObject
{
public:
    SlotCall(QObject *receiver, const QMetaMethod &slot, const QMetaMethod &signal, void **arguments);

    QObject *receiver() const { return m_receiver; }
    const QMetaMethod &slot() const { return m_slot; }

    QVariant invoke();

private:
    QObject *m_receiver;
    QMetaMethod m_slot;
    QVariant m_result;
    std::vector<QVariant> m_converted;
    std::vector<void *> m_arguments;
};

/// Hands a slot the arguments of a signal. Each delivery goes through a script function that makes the call, so that
/// the engine sees how deep the handlers nest and the script host reports what goes wrong in them.
class SlotRelay : public QObject
{
public:
    SlotRelay(ErrorReporter &errors, QJSEngine &engine, QObject *sender, const QMetaMethod &signal, QObject *receiver,
              const QMetaMethod &slot, QJSValue held, QJSValue deliver, QObject *parent);

    bool relays(const QObject *sender, const QMetaMethod &signal, const QObject *receiver,
                const QByteArray &slotName) const;

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    void deliver(void **arguments);

    ErrorReporter &m_errors;
    QJSEngine &m_engine;
    QPointer<QObject> m_sender;
    QMetaMethod m_signal;
    QPointer<QObject> m_receiver;
    QMetaMethod m_slot;
    QJSValue m_held;
    QJSValue m_deliver;
};

} // namespace scripthost

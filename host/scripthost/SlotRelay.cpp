#include "SlotRelay.h"

#include "ErrorReporter.h"
#include "TypeChecks.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <utility>

namespace scripthost {

SlotCall::SlotCall(QObject *receiver, const QMetaMethod &slot, const QMetaMethod &signal, void **arguments)
    : m_receiver(receiver)
    , m_slot(slot)
{
    const int returned = slot.returnType();
    if (returned != QMetaType::Void && returned != QMetaType::UnknownType)
        m_result = QVariant(returned, nullptr);
    m_arguments.push_back(m_result.isValid() ? m_result.data() : nullptr);
    // Reserved, so that the arguments keep pointing at what was converted.
    m_converted.reserve(slot.parameterCount());
    for (int i = 0; i < slot.parameterCount(); ++i) {
        void *argument = arguments[i + 1];
        if (slot.parameterTypes().at(i) != signal.parameterTypes().at(i)) {
            QVariant &converted = m_converted.emplace_back(scriptTypeOf(signal, i), argument);
            converted.convert(scriptTypeOf(slot, i));
            argument = converted.data();
        }
        m_arguments.push_back(argument);
    }
}

QVariant SlotCall::invoke()
{
    QMetaObject::metacall(m_receiver, QMetaObject::InvokeMetaMethod, m_slot.methodIndex(), m_arguments.data());
    return m_result;
}

SlotRelay::SlotRelay(ErrorReporter &errors, QJSEngine &engine, QObject *sender, const QMetaMethod &signal,
                     QObject *receiver, const QMetaMethod &slot, QJSValue held, QJSValue deliver, QObject *parent)
    : QObject(parent)
    , m_errors(errors)
    , m_engine(engine)
    , m_sender(sender)
    , m_signal(signal)
    , m_receiver(receiver)
    , m_slot(slot)
    , m_held(std::move(held))
    , m_deliver(std::move(deliver))
{
    // Without Q_OBJECT, the first index past QObject's own methods is this relay's.
    QMetaObject::connect(sender, signal.methodIndex(), this, QObject::staticMetaObject.methodCount());
    // Nothing to hear or to call any more, and so nothing to hold.
    connect(sender, &QObject::destroyed, this, &QObject::deleteLater);
    connect(receiver, &QObject::destroyed, this, &QObject::deleteLater);
}

bool SlotRelay::relays(const QObject *sender, const QMetaMethod &signal, const QObject *receiver,
                       const QByteArray &slotName) const
{
    return m_sender == sender && m_signal == signal && m_receiver == receiver && m_slot.name() == slotName;
}

int SlotRelay::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id == 0 && m_receiver)
        deliver(arguments);
    return id - 1;
}

void SlotRelay::deliver(void **arguments)
{
    SlotCall slotCall(m_receiver, m_slot, m_signal, arguments);
    QQmlEngine::setObjectOwnership(&slotCall, QQmlEngine::CppOwnership);
    // Copies: a handler that runs below may disconnect the slot, and so delete this relay.
    ErrorReporter &errors = m_errors;
    QJSValue deliver = m_deliver;
    const QJSValue result = deliver.call({m_engine.newQObject(&slotCall)});
    // The function catches what goes wrong inside it, but not a call stack that has grown too deep to enter it.
    if (result.isError())
        errors.fail(result);
}

} // namespace scripthost

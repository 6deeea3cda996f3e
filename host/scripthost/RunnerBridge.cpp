/*
 * Gives a running script what it needs from Qt and the host: checks of names and arguments,
 * connections to slots, waiting, and the bookkeeping around each handler. The mismatch checks and
 * connectSlot answer with a text that says what is wrong, empty if nothing is. Objects go on to
 * the ownership and errors to the reporter. Calls of enter and leave must pair up, since the
 * ownership counts them to tell when it may delete.
 */
#include "RunnerBridge.h"

#include "ErrorReporter.h"
#include "Ownership.h"
#include "ScriptRunner.h"
#include "SlotRelay.h"
#include "TypeChecks.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QJSEngine>
#include <QTimer>

#include <algorithm>

namespace scripthost {

RunnerBridge::RunnerBridge(ScriptRunner &runner, QJSEngine &engine, Ownership &ownership, ErrorReporter &errors,
                           QObject &slotHandlers)
    : m_runner(runner)
    , m_engine(engine)
    , m_ownership(ownership)
    , m_errors(errors)
    , m_slotHandlers(slotHandlers)
{}

QObject *RunnerBridge::adopt(const QJSValue &value) { return m_ownership.adopt(value); }

void RunnerBridge::enter(const QJSValue &arguments)
{
    // Comes first, so that an earlier throw that the engine has still not described is reported
    // before the next code runs.
    m_errors.settle();
    m_ownership.enter(arguments);
}

void RunnerBridge::leave(bool returned)
{
    // Counts down after a throw as well; otherwise the count would stay too high and nothing more
    // would be deleted between handlers.
    m_ownership.leave();
    if (!returned)
        m_errors.thrown();
}

bool RunnerBridge::hasProperty(QObject *object, const QString &name) const
{
    // Looks at declared properties only: one added at run time with setProperty() is not found.
    return object && object->metaObject()->indexOfProperty(name.toUtf8()) >= 0;
}

bool RunnerBridge::isSignal(QObject *object, const QString &name) const { return signalNamed(object, name).isValid(); }

int RunnerBridge::connectionCount(QObject *object, const QString &signalName) const
{
    // Qt tells only an object itself how many connections one of its signals has.
    struct Sender : QObject
    {
        using QObject::receivers;
    };
    // The function is protected in QObject. Named through the derived struct, it still has the
    // type of a QObject member, and so can be called on any object.
    int (QObject::*receivers)(const char *) const = &Sender::receivers;
    // The signature needs the digit in front that SIGNAL() would add, as in
    // "2destroyed(QObject*)".
    return (object->*receivers)(QByteArray::number(QSIGNAL_CODE) + signalNamed(object, signalName).methodSignature());
}

QString RunnerBridge::mismatch(QObject *object, const QString &name, const QJSValue &arguments) const
{
    // Default arguments make a method of each count.
    QString first;
    // One form that takes the arguments is enough. If none does, the first refusal is the answer;
    // if no method has the name, the answer is empty, as it is for a match.
    for (const QMetaMethod &method : methodsNamed(object, name)) {
        const QString why = refusal(memberName(object, name), method, arguments);
        if (why.isEmpty())
            return {};
        if (first.isEmpty())
            first = why;
    }
    return first;
}

QString RunnerBridge::connectSlot(QObject *sender, const QString &signalName, QObject *receiver,
                                  const QString &slotName, const QJSValue &held, const QJSValue &deliver)
{
    const QMetaMethod signal = signalNamed(sender, signalName);
    const QString signalSignature = memberName(sender, QString::fromLatin1(signal.methodSignature()));

    // Of a slot with default arguments, the form that takes the most.
    QMetaMethod taken;
    QStringList slotSignatures;
    for (const QMetaMethod &slot : methodsNamed(receiver, slotName)) {
        if (slot.methodType() == QMetaMethod::Signal)
            return QString("%1 is a signal and cannot handle %2").arg(memberName(receiver, slotName), signalSignature);
        slotSignatures << memberName(receiver, QString::fromLatin1(slot.methodSignature()));
        // For a slot f(int, int = 0), Qt lists f(int,int) and f(int). If both can handle the
        // signal, the longer one is taken; among equally long ones, the first found stays.
        if (handles(slot, signal) && (!taken.isValid() || slot.parameterCount() > taken.parameterCount()))
            taken = slot;
    }
    if (!taken.isValid())
        return QString("%1 cannot take the arguments of %2").arg(slotSignatures.join(" or "), signalSignature);
    // The relay is not kept here: disconnectSlot finds it again among the children of
    // m_slotHandlers.
    new SlotRelay(m_errors, m_engine, sender, signal, receiver, taken, held, deliver, &m_slotHandlers);
    return {};
}

void RunnerBridge::disconnectSlot(QObject *sender, const QString &signalName, QObject *receiver,
                                  const QString &slotName)
{
    const QMetaMethod signal = signalNamed(sender, signalName);
    // A copy of the list, since each deletion below takes a relay out of the original. The cast is
    // unchecked, so nothing but relays may become a child of this object.
    const QObjectList relays = m_slotHandlers.children();
    for (QObject *relay : relays) {
        if (static_cast<SlotRelay *>(relay)->relays(sender, signal, receiver, slotName.toUtf8()))
            delete relay;
    }
}

QVariant RunnerBridge::invoke(QObject *call) const
{
    // An object of another kind gives null here, and the script gets an invalid value instead of a
    // call.
    auto *slotCall = dynamic_cast<SlotCall *>(call);
    if (!slotCall)
        return {};
    // The engine refuses to call such a slot for the script, since what it made would then be nobody's.
    const QMetaMethod &slot = slotCall->slot();
    if (!returnsKnownType(slot)) {
        m_engine.throwError(QJSValue::TypeError,
                            QString("%1 returns %2, which a script cannot be handed")
                                .arg(memberName(slotCall->receiver(), QString::fromLatin1(slot.methodSignature())),
                                     QString::fromLatin1(slot.typeName())));
        return {};
    }
    return slotCall->invoke();
}

QString RunnerBridge::writeMismatch(QObject *object, const QString &name, const QJSValue &value) const
{
    const QMetaObject *meta = object ? object->metaObject() : nullptr;
    // An unknown name has index -1, which gives an invalid property, and that counts as not
    // writable.
    const QMetaProperty property = meta ? meta->property(meta->indexOfProperty(name.toUtf8())) : QMetaProperty();
    // The engine's own refusal would not name the class.
    if (!property.isWritable())
        return memberName(object, name) + " is read-only";
    return misfit(memberName(object, name), value, receiverOf(property));
}

void RunnerBridge::described(const QJSValue &error, const QString &text) { m_errors.described(error, text); }

void RunnerBridge::print(const QString &line) { emit m_runner.printed(line); }

void RunnerBridge::wait(int milliseconds)
{
    // Between handlers, what the script dropped goes while the host runs, whenever it turns to its next events. One
    // kind of event dispatcher tells when it wakes, the other when it is about to sleep.
    const auto deleteBetweenHandlers = [this] { m_ownership.deleteBetweenHandlers(); };
    deleteBetweenHandlers();
    QEventLoop loop;
    // The loop is the context of these connections, so they end with it when the wait is over. A
    // failure ends the wait early.
    connect(&m_errors, &ErrorReporter::failed, &loop, &QEventLoop::quit);
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, deleteBetweenHandlers);
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, deleteBetweenHandlers);
    // A negative time counts as 0, and even then the loop runs until the timer fires.
    QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // A handler may have thrown during the loop. If no warning has described the value by now, it
    // is reported here.
    m_errors.settle();
    deleteBetweenHandlers();
}

void RunnerBridge::gc() { m_engine.collectGarbage(); }

void RunnerBridge::fail(const QJSValue &error) { m_errors.fail(error); }

QString RunnerBridge::memberName(const QObject *object, const QString &name) const
{
    // A member of the bridge itself goes without a class, so wait stays "wait", while start of a
    // timer becomes "QTimer.start".
    return object == this ? name : object->metaObject()->className() + ('.' + name);
}

} // namespace scripthost

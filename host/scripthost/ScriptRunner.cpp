#include "ScriptRunner.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What the engine is told the script is called. It would turn a real path into a URL.
const QString scriptUrl = "client:script";
const QString runnerUrl = "runner.js";

/// The script runner that hears the engine's warnings, and where the others go.
ScriptRunner *warnedRunner = nullptr;
QtMessageHandler passOn = nullptr;

/// Starts the script from a signal, since only of a function that it calls from one does the engine tell where an
/// uncaught value was thrown.
class Starter : public QObject
{
    Q_OBJECT

signals:
    void started();
};

/// The line in the script itself, also for an error that arose below it. Empty when something else was thrown.
QString lineOf(const QJSValue &error)
{
    if (!error.isError())
        return {};
    if (error.property("fileName").toString() == scriptUrl)
        return error.property("lineNumber").toString();
    return QRegularExpression(scriptUrl + ":(\\d+)").match(error.property("stack").toString()).captured(1);
}

/// The engine reports an error thrown while it looks up a method to call as that method not being a function.
QString messageOf(const QString &text)
{
    static const QRegularExpression lookup("^TypeError: Property '.*' of object (\\w*Error: .*) is not a function$");
    const QRegularExpressionMatch match = lookup.match(text);
    return match.hasMatch() ? match.captured(1) : text;
}

// The engine weighs an object by its own heap only, and would let a few hundred screenshots of megabytes each pile
// up before it collects any. Growth beyond this since it last collected has it collect.
constexpr size_t residentAllowance = 64 << 20;

constexpr size_t nurseryCount = 64;

/// What the process holds in memory, in bytes, also what the engine cannot see. Zero where it cannot tell.
size_t residentBytes()
{
    // Kept open: it is read for every object that the script is handed.
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    std::array<char, 64> text{};
    const ssize_t length = statm < 0 ? -1 : pread(statm, text.data(), text.size(), 0);
    // The total size comes first, then the resident part.
    const char *resident = length > 0 ? std::find(text.data(), text.data() + length, ' ') : nullptr;
    size_t pages = 0;
    if (resident)
        std::from_chars(resident + 1, text.data() + length, pages);
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// The integers that a type holds: from the lowest up to, and without, the end.
struct Integers
{
    double lowest;
    double end;

    bool hold(double number) const { return number == std::trunc(number) && number >= lowest && number < end; }
    bool hold(const Integers &other) const { return lowest <= other.lowest && other.end <= end; }
};

template <class T>
Integers integersOf()
{
    // Two to the power of the digits is one above the largest value, and a double also where that value is not. The
    // engine takes a 64-bit unsigned one through a signed one, which turns anything from 2^63 up into 2^63.
    return {static_cast<double>(std::numeric_limits<T>::min()),
            std::ldexp(1.0, std::min(std::numeric_limits<T>::digits, 63))};
}

/// Empty for a type that is not integral.
std::optional<Integers> integersOf(int type)
{
    switch (type) {
    case QMetaType::Char:
        return integersOf<char>();
    case QMetaType::SChar:
        return integersOf<signed char>();
    case QMetaType::UChar:
        return integersOf<uchar>();
    case QMetaType::Short:
        return integersOf<short>();
    case QMetaType::UShort:
        return integersOf<ushort>();
    case QMetaType::Int:
        return integersOf<int>();
    case QMetaType::UInt:
        return integersOf<uint>();
    case QMetaType::Long:
        return integersOf<long>();
    case QMetaType::ULong:
        return integersOf<ulong>();
    case QMetaType::LongLong:
        return integersOf<qlonglong>();
    case QMetaType::ULongLong:
        return integersOf<qulonglong>();
    default:
        return std::nullopt;
    }
}

/// The type that a parameter takes from a script. An enum takes any int, and the library deals with one that the enum
/// does not name. A signature names a class's own enum bare, which is no registered type.
int scriptTypeOf(const QMetaMethod &method, int index)
{
    const int type = method.parameterType(index);
    if (type != QMetaType::UnknownType)
        return QMetaType::typeFlags(type) & QMetaType::IsEnumeration ? QMetaType::Int : type;
    const QByteArray name = method.parameterTypes().at(index);
    return method.enclosingMetaObject()->indexOfEnumerator(name.mid(name.lastIndexOf(':') + 1)) < 0 ? type
                                                                                                    : QMetaType::Int;
}

/// What a parameter or a property takes from a script.
struct Receiver
{
    /// An enum's is int.
    int type;
    bool isEnum = false;
    std::optional<Integers> integers = integersOf(type);
};

Receiver receiverOf(const QMetaMethod &method, int index)
{
    const int type = scriptTypeOf(method, index);
    Receiver receiver{type, type == QMetaType::Int && method.parameterType(index) != QMetaType::Int};
    // The script host's own integers are times, which start at zero.
    if (receiver.integers && method.enclosingMetaObject() == &ScriptRunner::staticMetaObject)
        receiver.integers->lowest = 0;
    return receiver;
}

Receiver receiverOf(const QMetaProperty &property)
{
    return property.isEnumType() ? Receiver{QMetaType::Int, true} : Receiver{property.userType()};
}

/// A bound of an integer type: a small one in digits, a large one by the power of two next to it.
QString boundText(double bound, bool isEnd)
{
    constexpr double small = 1 << 16;
    if (std::abs(bound) <= small)
        return QString::number(isEnd ? bound - 1 : bound, 'f', 0);
    const QString power = "2^" + QString::number(std::ilogb(bound));
    return isEnd ? power + " - 1" : '-' + power;
}

/// What the receiver takes, in a script's words, said to a value that it does not take.
QString wanted(const Receiver &receiver, const QJSValue &value)
{
    // An enum takes any integer of 32 bits, which matters only to a larger one.
    const bool isInteger = value.isNumber() && std::trunc(value.toNumber()) == value.toNumber();
    if (receiver.isEnum && !isInteger)
        return "an integer";
    if (const auto &integers = receiver.integers) {
        return QString("an integer from %1 to %2")
            .arg(boundText(integers->lowest, false), boundText(integers->end, true));
    }
    if (QMetaType::typeFlags(receiver.type) & QMetaType::PointerToQObject)
        return QString("a %1 or null").arg(QMetaType::metaObjectForType(receiver.type)->className());
    switch (receiver.type) {
    case QMetaType::Bool:
        return "true or false";
    case QMetaType::Double:
        return "a number";
    case QMetaType::QString:
        return "a text";
    case QMetaType::QByteArray:
        return "an ArrayBuffer or a text";
    case QMetaType::QDate:
        return R"(a text such as "2024-05-06", or a Date)";
    case QMetaType::QColor:
        return R"(a colour such as "red" or "#ff0000")";
    case QMetaType::QVariantList:
        return "an array";
    default:
        return QMetaType::typeName(receiver.type);
    }
}

/// Whether the engine hands a script what the method returns. It takes an enum that it does not know as an int.
bool returnsKnownType(const QMetaMethod &method)
{
    if (method.returnType() != QMetaType::UnknownType)
        return true;
    const QByteArray name = method.typeName();
    return method.enclosingMetaObject()->indexOfEnumerator(name.mid(name.lastIndexOf(':') + 1)) >= 0;
}

/// The engine calls a slot with whatever it is given: it reads a number out of a text, takes a flag or a number for
/// either, and makes up a zero for what it cannot convert.
bool fits(const QJSValue &value, const Receiver &receiver)
{
    const int type = receiver.type;
    if (QMetaType::typeFlags(type) & QMetaType::PointerToQObject)
        return value.isNull() || QMetaType::metaObjectForType(type)->cast(value.toQObject());
    if (const auto &integers = receiver.integers)
        return value.isNumber() && integers->hold(value.toNumber());
    switch (type) {
    case QMetaType::Bool:
        return value.isBool();
    case QMetaType::Double:
        return value.isNumber();
    case QMetaType::QByteArray: // A number would become its digits.
        return value.isString() || value.toVariant().userType() == type;
    default:
        return (type == QMetaType::QString && value.isNull()) || (type == QMetaType::QDate && value.isDate())
               || value.toVariant().convert(type);
    }
}

/// Whether a slot's parameter takes every value that a signal's parameter carries.
bool takes(const QMetaMethod &slot, const QMetaMethod &signal, int index)
{
    const int from = scriptTypeOf(signal, index);
    const int to = scriptTypeOf(slot, index);
    if (from == QMetaType::UnknownType || to == QMetaType::UnknownType)
        return signal.parameterTypes().at(index) == slot.parameterTypes().at(index);
    if (from == to)
        return true;
    if (QMetaType::typeFlags(from) & QMetaType::typeFlags(to) & QMetaType::PointerToQObject)
        return QMetaType::metaObjectForType(from)->inherits(QMetaType::metaObjectForType(to));
    const auto integers = integersOf(from);
    if (to == QMetaType::Double)
        return integers.has_value();
    const auto into = integersOf(to);
    return integers && into && into->hold(*integers);
}

QString describe(const QJSValue &value)
{
    if (value.isString())
        return '"' + value.toString() + '"';
    if (value.isQObject() && value.toQObject())
        return QString("a ") + value.toQObject()->metaObject()->className();
    if (value.isArray())
        return "an array";
    if (value.isCallable())
        return "a function";
    if (value.isObject() && !value.isDate())
        return "an object";
    return value.toString();
}

/// Why the method cannot be called with these arguments. Empty when it can.
QString refusal(const QString &member, const QMetaMethod &method, const QJSValue &arguments)
{
    if (method.methodType() == QMetaMethod::Signal)
        return member + " is a signal: connect a handler to it instead";

    const int count = arguments.property("length").toInt();
    if (count != method.parameterCount()) {
        return QString("%1 takes %2 argument%3, not %4")
            .arg(member, QString::number(method.parameterCount()), method.parameterCount() == 1 ? "" : "s",
                 QString::number(count));
    }
    for (int i = 0; i < count; ++i) {
        const QJSValue value = arguments.property(i);
        if (const Receiver receiver = receiverOf(method, i); !fits(value, receiver)) {
            return QString("Argument %1 of %2 must be %3, not %4")
                .arg(QString::number(i + 1), member, wanted(receiver, value), describe(value));
        }
    }
    return {};
}

/// Whether a slot takes the first arguments of a signal, as many as it has parameters.
bool handles(const QMetaMethod &slot, const QMetaMethod &signal)
{
    if (slot.parameterCount() > signal.parameterCount())
        return false;
    for (int i = 0; i < slot.parameterCount(); ++i) {
        if (!takes(slot, signal, i))
            return false;
    }
    return true;
}

QList<QMetaMethod> methodsNamed(const QObject *object, const QString &name)
{
    QList<QMetaMethod> methods;
    const QByteArray wanted = name.toUtf8();
    const QMetaObject *meta = object ? object->metaObject() : nullptr;
    for (int index = 0; meta && index < meta->methodCount(); ++index) {
        if (meta->method(index).name() == wanted)
            methods << meta->method(index);
    }
    return methods;
}

/// Invalid when the object has no signal of that name.
QMetaMethod signalNamed(const QObject *object, const QString &name)
{
    const auto methods = methodsNamed(object, name);
    const auto signal = std::find_if(methods.begin(), methods.end(), [](const QMetaMethod &method) {
        return method.methodType() == QMetaMethod::Signal;
    });
    return signal == methods.end() ? QMetaMethod() : *signal;
}

/// One delivery to a slot, while it runs: the signal's first arguments as the signal carries them, each converted only
/// where the slot's parameter is of another type, which connectSlot made sure takes every value of the signal's.
class SlotCall : public QObject
{
public:
    SlotCall(QObject *receiver, const QMetaMethod &slot, const QMetaMethod &signal, void **arguments)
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

    QObject *receiver() const { return m_receiver; }
    const QMetaMethod &slot() const { return m_slot; }

    QVariant invoke()
    {
        QMetaObject::metacall(m_receiver, QMetaObject::InvokeMetaMethod, m_slot.methodIndex(), m_arguments.data());
        return m_result;
    }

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
    SlotRelay(ScriptRunner &runner, QJSEngine &engine, QObject *sender, const QMetaMethod &signal, QObject *receiver,
              const QMetaMethod &slot, QJSValue held, QJSValue deliver, QObject *parent)
        : QObject(parent)
        , m_runner(runner)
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

    bool relays(const QObject *sender, const QMetaMethod &signal, const QObject *receiver,
                const QByteArray &slotName) const
    {
        return m_sender == sender && m_signal == signal && m_receiver == receiver && m_slot.name() == slotName;
    }

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override
    {
        id = QObject::qt_metacall(call, id, arguments);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id == 0 && m_receiver)
            deliver(arguments);
        return id - 1;
    }

private:
    void deliver(void **arguments)
    {
        SlotCall slotCall(m_receiver, m_slot, m_signal, arguments);
        QQmlEngine::setObjectOwnership(&slotCall, QQmlEngine::CppOwnership);
        // Copies: a handler that runs below may disconnect the slot, and so delete this relay.
        ScriptRunner &runner = m_runner;
        QJSValue deliver = m_deliver;
        const QJSValue result = deliver.call({m_engine.newQObject(&slotCall)});
        // The function catches what goes wrong inside it, but not a call stack that has grown too deep to enter it.
        if (result.isError())
            runner.fail(result);
    }

    ScriptRunner &m_runner;
    QJSEngine &m_engine;
    QPointer<QObject> m_sender;
    QMetaMethod m_signal;
    QPointer<QObject> m_receiver;
    QMetaMethod m_slot;
    QJSValue m_held;
    QJSValue m_deliver;
};

} // namespace

bool ScriptRunner::run(const QString &fileName, const QString &source, QObject *root)
{
    m_fileName = fileName;
    m_lines = source.split('\n');
    ScriptRunner *const outer = std::exchange(warnedRunner, this);
    const QtMessageHandler previous = qInstallMessageHandler(&hearWarning);
    if (previous != &hearWarning)
        passOn = previous;
    m_root = root;
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    // Moved out of every thread, a nursery has a post list of its own. The move looks through what is posted, so it
    // is made while little is.
    for (auto &nursery : m_nurseries = std::vector<std::unique_ptr<QObject>>(nurseryCount)) {
        nursery = std::make_unique<QObject>();
        nursery->moveToThread(nullptr);
    }
    {
        QJSEngine engine;
        m_engine = &engine;
        // Destroyed before the engine, to which what the slots hold belongs.
        QObject slotHandlers;
        m_slotHandlers = &slotHandlers;
        m_leastResident = residentBytes();
        m_witness = newSentinel();
        engine.newQObject(m_witness);
        Starter starter;
        QQmlEngine::setObjectOwnership(&starter, QQmlEngine::CppOwnership);

        // As a function, so that runner.js can start it once the globals are there.
        const QJSValue script = engine.evaluate("(function () {" + source + "\n})", scriptUrl);
        if (script.isError()) {
            fail(script);
        } else {
            QFile runner(":/runner.js");
            runner.open(QIODevice::ReadOnly);
            const QJSValue result = engine.evaluate(runner.readAll(), runnerUrl)
                                        .call({engine.newQObject(this), engine.globalObject(), engine.newQObject(root),
                                               script, engine.newQObject(&starter)});
            if (result.isError())
                fail(result);
            else
                emit starter.started();
        }
        m_described = QJSValue();
        m_engine = nullptr;
        m_slotHandlers = nullptr;
    }
    // The engine deleted the sentinels that it still held. No handler hears the rest go now.
    for (auto &held : std::exchange(m_held, {}))
        deleteHeld(held.second);
    delete m_witness;
    m_nurseries.clear();
    // The event loop runs no more. What the host was left to do, such as a screenshot asked for without a wait, goes
    // first: every deletion of an object with work posted looks through all that is posted. Then what the library left
    // to be deleted.
    QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(previous);
    warnedRunner = outer;
    return !m_failed;
}

QObject *ScriptRunner::adopt(const QJSValue &value)
{
    QObject *object = value.toQObject();
    // Held here, so that a collection below cannot let go of it before the script holds it.
    QJSValue sentinel;
    if (object) {
        // The engine would delete the object through the event loop, and so every read without a wait would take
        // longer the more is posted. It lets go of the sentinel in the object's place, and posts its deletion to a
        // nursery. An object that is handed again, as `valueOf` does, keeps its sentinel while the engine holds that.
        Held &held = m_held[object];
        if (held.object != object || m_engine->newQObject(held.sentinel).isNull()) {
            delete held.sentinel;
            held = {newSentinel(), object};
        }
        sentinel = m_engine->newQObject(held.sentinel);
        if (object != m_root) {
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
            emit adopted(object);
        }
    }
    // Bytes weigh as little in the engine's heap as an object that holds megabytes.
    if (value.isObject())
        collectIfHeavy();
    return sentinel.toQObject();
}

void ScriptRunner::enter(const QJSValue &arguments)
{
    ++m_running;
    const int count = arguments.property("length").toInt();
    for (int i = 0; i < count; ++i) {
        if (arguments.property(i).isObject()) {
            collectIfHeavy();
            return;
        }
    }
}

void ScriptRunner::leave() { --m_running; }

QObject *ScriptRunner::newSentinel()
{
    // A child takes its parent's post list when the parent has no thread. Deleting a sentinel looks through its
    // nursery's list, so the sentinels are spread over many.
    auto *sentinel = new QObject(m_nurseries[m_nextNursery++ % m_nurseries.size()].get());
    sentinel->setParent(nullptr);
    return sentinel;
}

void ScriptRunner::collectIfHeavy()
{
    // Below a handler the host may still be using what the engine let go of. It goes once the handlers have returned.
    if (betweenHandlers())
        deleteLetGo();
    const size_t resident = residentBytes();
    m_leastResident = std::min(m_leastResident, resident);
    if (resident - m_leastResident <= residentAllowance)
        return;
    m_engine->collectGarbage();
    if (betweenHandlers())
        deleteLetGo();
    // What the allocator kept of the memory freed would be used again without the process growing, and so unseen.
    malloc_trim(0);
    m_leastResident = residentBytes();
}

void ScriptRunner::deleteLetGo()
{
    // The engine answers null for what it has let go of. Until it lets go of the witness it has not collected.
    if (!m_engine->newQObject(m_witness).isNull())
        return;
    delete m_witness;
    m_witness = newSentinel();
    m_engine->newQObject(m_witness);

    std::vector<Held> letGo;
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (m_engine->newQObject(held->second.sentinel).isNull()) {
            letGo.push_back(held->second);
            held = m_held.erase(held);
        } else {
            ++held;
        }
    }
    // A deletion may run a handler that is handed more.
    for (Held &held : letGo)
        deleteHeld(held);
}

void ScriptRunner::deleteHeld(Held &held)
{
    delete held.sentinel;
    // As the engine does, the script host leaves an object with a parent to that parent.
    if (held.object && held.object != m_root && !held.object->parent())
        delete held.object;
}

bool ScriptRunner::hasProperty(QObject *object, const QString &name) const
{
    return object && object->metaObject()->indexOfProperty(name.toUtf8()) >= 0;
}

bool ScriptRunner::isSignal(QObject *object, const QString &name) const { return signalNamed(object, name).isValid(); }

int ScriptRunner::connectionCount(QObject *object, const QString &signalName) const
{
    // Qt tells only an object itself how many connections one of its signals has.
    struct Sender : QObject
    {
        using QObject::receivers;
    };
    int (QObject::*receivers)(const char *) const = &Sender::receivers;
    return (object->*receivers)(QByteArray::number(QSIGNAL_CODE) + signalNamed(object, signalName).methodSignature());
}

QString ScriptRunner::mismatch(QObject *object, const QString &name, const QJSValue &arguments) const
{
    // Default arguments make a method of each count.
    QString first;
    for (const QMetaMethod &method : methodsNamed(object, name)) {
        const QString why = refusal(memberName(object, name), method, arguments);
        if (why.isEmpty())
            return {};
        if (first.isEmpty())
            first = why;
    }
    return first;
}

QString ScriptRunner::connectSlot(QObject *sender, const QString &signalName, QObject *receiver,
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
        if (handles(slot, signal) && (!taken.isValid() || slot.parameterCount() > taken.parameterCount()))
            taken = slot;
    }
    if (!taken.isValid())
        return QString("%1 cannot take the arguments of %2").arg(slotSignatures.join(" or "), signalSignature);
    new SlotRelay(*this, *m_engine, sender, signal, receiver, taken, held, deliver, m_slotHandlers);
    return {};
}

void ScriptRunner::disconnectSlot(QObject *sender, const QString &signalName, QObject *receiver,
                                  const QString &slotName)
{
    const QMetaMethod signal = signalNamed(sender, signalName);
    const QObjectList relays = m_slotHandlers->children();
    for (QObject *relay : relays) {
        if (static_cast<SlotRelay *>(relay)->relays(sender, signal, receiver, slotName.toUtf8()))
            delete relay;
    }
}

QVariant ScriptRunner::invoke(QObject *call) const
{
    auto *slotCall = dynamic_cast<SlotCall *>(call);
    if (!slotCall)
        return {};
    // The engine refuses to call such a slot for the script, since what it made would then be nobody's.
    const QMetaMethod &slot = slotCall->slot();
    if (!returnsKnownType(slot)) {
        m_engine->throwError(QJSValue::TypeError,
                             QString("%1 returns %2, which a script cannot be handed")
                                 .arg(memberName(slotCall->receiver(), QString::fromLatin1(slot.methodSignature())),
                                      QString::fromLatin1(slot.typeName())));
        return {};
    }
    return slotCall->invoke();
}

QString ScriptRunner::writeMismatch(QObject *object, const QString &name, const QJSValue &value) const
{
    const QMetaObject *meta = object ? object->metaObject() : nullptr;
    const QMetaProperty property = meta ? meta->property(meta->indexOfProperty(name.toUtf8())) : QMetaProperty();
    // The engine's own refusal would not name the class.
    if (!property.isWritable())
        return memberName(object, name) + " is read-only";
    const Receiver receiver = receiverOf(property);
    if (fits(value, receiver))
        return {};
    return QString("%1 must be %2, not %3").arg(memberName(object, name), wanted(receiver, value), describe(value));
}

bool ScriptRunner::callsOnly(const QJSValue &error, const QString &name) const
{
    const int line = lineOf(error).toInt();
    if (line < 1 || line > m_lines.size())
        return false;
    // Each use of the name after a dot, with what follows it if it is called.
    const QRegularExpression use("\\.\\s*" + QRegularExpression::escape(name) + "(?![\\w$])(\\s*[(`])?");
    bool called = false;
    for (auto uses = use.globalMatch(m_lines.at(line - 1)); uses.hasNext();) {
        if (uses.next().capturedLength(1) == 0)
            return false;
        called = true;
    }
    return called;
}

void ScriptRunner::described(const QJSValue &error, const QString &text)
{
    m_described = error;
    m_describedText = text;
}

void ScriptRunner::print(const QString &line) { emit printed(line); }

void ScriptRunner::wait(int milliseconds)
{
    // Between handlers, what the script dropped goes while the host runs, whenever it turns to its next events. One
    // kind of event dispatcher tells when it wakes, the other when it is about to sleep.
    const auto deleteBetweenHandlers = [this] {
        if (betweenHandlers())
            deleteLetGo();
    };
    deleteBetweenHandlers();
    QEventLoop loop;
    connect(this, &ScriptRunner::failed, &loop, &QEventLoop::quit);
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, deleteBetweenHandlers);
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, deleteBetweenHandlers);
    QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    deleteBetweenHandlers();
}

void ScriptRunner::gc() { m_engine->collectGarbage(); }

void ScriptRunner::fail(const QJSValue &error) { report(lineOf(error), messageOf(error.toString())); }

void ScriptRunner::hearWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The warning begins with the place where the value was thrown, and goes on with the value as a text. For an error,
    // the place is where it was made, which may be in runner.js: its stack tells the line in the script.
    const QString file = QString::fromUtf8(context.file);
    const QString place = QString("%1:%2: ").arg(file, QString::number(context.line));
    const bool thrown = type == QtWarningMsg && !context.function && message.startsWith(place)
                        && (file.endsWith(scriptUrl) || file.endsWith(runnerUrl));
    ScriptRunner *runner = thrown ? warnedRunner : nullptr;
    if (!runner || !runner->m_engine) {
        passOn(type, context, message);
        return;
    }
    // The engine says something of its own for an empty text.
    const QString text = message.mid(place.size()).startsWith("Unknown exception occurred during evaluation of")
                             ? QString()
                             : message.mid(place.size());
    if (runner->m_described.isError() && runner->m_describedText == text)
        runner->report(lineOf(runner->m_described), messageOf(text));
    else
        runner->report(file.endsWith(scriptUrl) ? QString::number(context.line) : QString(), messageOf(text));
}

void ScriptRunner::report(const QString &line, const QString &message)
{
    if (m_failed)
        return;
    m_failed = true;

    const QString place = line.isEmpty() ? m_fileName : m_fileName + ':' + line;
    std::cerr << place.toStdString() << ": " << message.toStdString() << std::endl;

    // The error may have arisen in a signal handler, below the rest of the script.
    m_engine->setInterrupted(true);
    emit failed();
}

QString ScriptRunner::memberName(const QObject *object, const QString &name) const
{
    return object == this ? name : object->metaObject()->className() + ('.' + name);
}

#include "ScriptRunner.moc"

#include "ScriptRunner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMetaMethod>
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

namespace {

// What the engine is told the script is called. It would turn a real path into a URL.
const QString scriptUrl = "client:script";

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
QString messageOf(const QJSValue &error)
{
    static const QRegularExpression lookup("^TypeError: Property '.*' of object (\\w*Error: .*) is not a function$");
    const QString message = error.toString();
    const QRegularExpressionMatch match = lookup.match(message);
    return match.hasMatch() ? match.captured(1) : message;
}

// The engine weighs an object by its own heap only, and would let a few hundred screenshots of megabytes each pile
// up before it collects any. Growth beyond this since it last collected has it collect.
constexpr size_t residentAllowance = 64 << 20;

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

/// Whether a number is an integer that T holds. The engine would wrap or round any other.
template <class T>
bool holds(double number)
{
    // Two to the power of the digits is one above the largest value, and a double also where that value is not. The
    // engine takes a 64-bit unsigned one through a signed one, which turns anything from 2^63 up into 2^63.
    return number == std::trunc(number) && number >= static_cast<double>(std::numeric_limits<T>::min())
           && number < std::ldexp(1.0, std::min(std::numeric_limits<T>::digits, 63));
}

/// Whether a number fits an integral type. Empty for any other type.
std::optional<bool> holdsAsInteger(double number, int type)
{
    switch (type) {
    case QMetaType::Char:
        return holds<char>(number);
    case QMetaType::SChar:
        return holds<signed char>(number);
    case QMetaType::UChar:
        return holds<uchar>(number);
    case QMetaType::Short:
        return holds<short>(number);
    case QMetaType::UShort:
        return holds<ushort>(number);
    case QMetaType::Int:
        return holds<int>(number);
    case QMetaType::UInt:
        return holds<uint>(number);
    case QMetaType::Long:
        return holds<long>(number);
    case QMetaType::ULong:
        return holds<ulong>(number);
    case QMetaType::LongLong:
        return holds<qlonglong>(number);
    case QMetaType::ULongLong:
        return holds<qulonglong>(number);
    default:
        return std::nullopt;
    }
}

/// The enum that a type names, looked up in the class that uses it when it is written bare.
QMetaEnum enumerationOf(const QMetaObject *user, const QByteArray &typeName)
{
    const int type = QMetaType::type(typeName);
    const QMetaObject *scope = user;
    if (type != QMetaType::UnknownType) {
        if (!(QMetaType::typeFlags(type) & QMetaType::IsEnumeration))
            return {};
        scope = QMetaType::metaObjectForType(type);
    }
    const int index = scope ? scope->indexOfEnumerator(typeName.mid(typeName.lastIndexOf(':') + 1)) : -1;
    return index < 0 ? QMetaEnum() : scope->enumerator(index);
}

/// The engine calls a slot with whatever it is given, and makes up a zero for what it cannot convert.
bool fits(const QJSValue &value, int type, const QMetaEnum &enumeration)
{
    const auto flags = QMetaType::typeFlags(type);
    if (flags & QMetaType::PointerToQObject)
        return value.isNull() || QMetaType::metaObjectForType(type)->cast(value.toQObject());
    if (enumeration.isValid())
        return value.isNumber() && holds<int>(value.toNumber()) && enumeration.valueToKey(value.toInt());
    // An enum that no meta-object publishes takes any integer.
    if (type == QMetaType::UnknownType || flags & QMetaType::IsEnumeration)
        return value.isNumber() && holds<int>(value.toNumber());
    if (value.isNumber()) {
        if (const auto held = holdsAsInteger(value.toNumber(), type))
            return *held;
    }

    switch (type) {
    case QMetaType::Bool: // "false" would become true.
        return value.isBool() || value.isNumber() || value.isNull();
    case QMetaType::QByteArray: // A number would become its digits.
        return value.isString() || value.toVariant().userType() == type;
    default:
        return (type == QMetaType::QString && value.isNull()) || (type == QMetaType::QDate && value.isDate())
               || value.toVariant().convert(type);
    }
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
QString refusal(const QString &member, const QMetaMethod &method, const QMetaObject *user, const QJSValue &arguments)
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
        const QByteArray typeName = method.parameterTypes().at(i);
        const QJSValue value = arguments.property(i);
        if (!fits(value, method.parameterType(i), enumerationOf(user, typeName))) {
            return QString("Argument %1 of %2 must be %3, not %4")
                .arg(QString::number(i + 1), member, QString(typeName), describe(value));
        }
    }
    return {};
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

} // namespace

bool ScriptRunner::run(const QString &fileName, const QString &source, QObject *root)
{
    m_fileName = fileName;
    m_root = root;
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    {
        QJSEngine engine;
        m_engine = &engine;
        m_leastResident = residentBytes();
        engine.installExtensions(QJSEngine::GarbageCollectionExtension);

        // As a function, so that runner.js can catch whatever it throws.
        const QJSValue script = engine.evaluate("(function () {" + source + "\n})", scriptUrl);
        if (script.isError()) {
            fail(script);
        } else {
            QFile runner(":/runner.js");
            runner.open(QIODevice::ReadOnly);
            const QJSValue result =
                engine.evaluate(runner.readAll(), "runner.js")
                    .call({engine.newQObject(this), engine.globalObject(), engine.newQObject(root), script});
            if (result.isError())
                fail(result);
        }
        m_engine = nullptr;
    }
    // The engine leaves what it let go of to the event loop, which runs no more. No handler hears it go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !m_failed;
}

bool ScriptRunner::adopt(const QJSValue &value, bool betweenHandlers)
{
    QObject *object = value.toQObject();
    if (object && object != m_root) {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        emit adopted(object);
    }
    // Bytes weigh as little in the engine's heap as an object that holds megabytes.
    if (value.isObject())
        collectIfHeavy(betweenHandlers);
    return object != nullptr;
}

void ScriptRunner::collectIfHeavy(bool betweenHandlers)
{
    // Below a handler the host may still be using what the engine let go of. The event loop deletes that once the
    // handler has returned.
    if (betweenHandlers)
        deleteLetGo();
    const size_t resident = residentBytes();
    m_leastResident = std::min(m_leastResident, resident);
    if (resident - m_leastResident <= residentAllowance)
        return;
    m_engine->collectGarbage();
    if (betweenHandlers)
        deleteLetGo();
    // What the allocator kept of the memory freed would be used again without the process growing, and so unseen.
    malloc_trim(0);
    m_leastResident = residentBytes();
}

void ScriptRunner::deleteLetGo()
{
    // What the engine lets go of waits for the event loop, which a loop without a wait never reaches. Looking through
    // all that is posted takes longer the more such a loop has dropped, so only once the engine has collected, which
    // it tells by letting go of a witness that nothing holds. Sending to that one alone costs nothing until then.
    if (m_witness)
        QCoreApplication::sendPostedEvents(m_witness, QEvent::DeferredDelete);
    if (m_witness)
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_witness = new QObject;
    m_engine->newQObject(m_witness);
}

bool ScriptRunner::hasProperty(QObject *object, const QString &name) const
{
    return object && object->metaObject()->indexOfProperty(name.toUtf8()) >= 0;
}

bool ScriptRunner::isSignal(QObject *object, const QString &name) const
{
    const auto methods = methodsNamed(object, name);
    return std::any_of(methods.begin(), methods.end(),
                       [](const QMetaMethod &method) { return method.methodType() == QMetaMethod::Signal; });
}

QString ScriptRunner::mismatch(QObject *object, const QString &name, const QJSValue &arguments) const
{
    // Default arguments make a method of each count.
    QString first;
    for (const QMetaMethod &method : methodsNamed(object, name)) {
        const QString why = refusal(memberName(object, name), method, object->metaObject(), arguments);
        if (why.isEmpty())
            return {};
        if (first.isEmpty())
            first = why;
    }
    return first;
}

QString ScriptRunner::writeMismatch(QObject *object, const QString &name, const QJSValue &value) const
{
    const QMetaObject *meta = object ? object->metaObject() : nullptr;
    const QMetaProperty property = meta ? meta->property(meta->indexOfProperty(name.toUtf8())) : QMetaProperty();
    // The engine's own refusal would not name the class.
    if (!property.isWritable())
        return memberName(object, name) + " is read-only";
    const QMetaEnum enumeration = property.isEnumType() ? property.enumerator() : QMetaEnum();
    if (fits(value, property.userType(), enumeration))
        return {};
    return QString("%1 must be %2, not %3").arg(memberName(object, name), property.typeName(), describe(value));
}

void ScriptRunner::print(const QString &line) { emit printed(line); }

void ScriptRunner::wait(int milliseconds)
{
    QEventLoop loop;
    connect(this, &ScriptRunner::failed, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void ScriptRunner::fail(const QJSValue &error)
{
    if (m_failed)
        return;
    m_failed = true;

    const QString line = lineOf(error);
    const QString place = line.isEmpty() ? m_fileName : m_fileName + ':' + line;
    std::cerr << place.toStdString() << ": " << messageOf(error).toStdString() << std::endl;

    // The error may have arisen in a signal handler, below the rest of the script.
    m_engine->setInterrupted(true);
    emit failed();
}

QString ScriptRunner::memberName(const QObject *object, const QString &name) const
{
    return object == this ? name : object->metaObject()->className() + ('.' + name);
}

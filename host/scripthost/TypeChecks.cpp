#include "TypeChecks.h"

#include "RunnerBridge.h"

#include <QDateTime>
#include <QJSValueIterator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace scripthost {

bool Integers::hold(double number) const { return number == std::trunc(number) && number >= lowest && number < end; }

bool Integers::hold(const Integers &other) const { return lowest <= other.lowest && other.end <= end; }

namespace {

template <class T>
Integers integersOf()
{
    // Two to the power of the digits is one above the largest value, and a double also where that value is not. The
    // engine takes a 64-bit unsigned one through a signed one, which turns anything from 2^63 up into 2^63.
    return {static_cast<double>(std::numeric_limits<T>::min()),
            std::ldexp(1.0, std::min(std::numeric_limits<T>::digits, 63))};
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
    const auto integers = scripthost::integersOf(from);
    if (to == QMetaType::Double)
        return integers.has_value();
    const auto into = scripthost::integersOf(to);
    return integers && into && into->hold(*integers);
}

/// Whether the engine can make a variant of the value without reading another value out of it. It crashes on a symbol,
/// which no predicate of QJSValue names, and on an array or object nested deep enough to use up the stack.
bool isFlat(const QJSValue &value)
{
    if (!value.isObject())
        return value.isBool() || value.isNumber() || value.isString() || value.isNull() || value.isUndefined();
    return value.isQObject() || !QJSValueIterator(value).hasNext();
}

bool isBytes(const QJSValue &value)
{
    return value.isObject() && isFlat(value) && value.toVariant().userType() == QMetaType::QByteArray;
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
    case QMetaType::QString: // A number or a flag becomes its text, as in the script itself.
        return value.isString() || value.isNull() || value.isNumber() || value.isBool();
    case QMetaType::QByteArray: // A number would become its digits.
        return value.isString() || isBytes(value);
    case QMetaType::QDate:
        // An invalid date would clear the one in force.
        return value.isDate() ? value.toDateTime().isValid() : value.isString() && value.toVariant().convert(type);
    case QMetaType::QVariantList:
        return value.isArray();
    case QMetaType::QVariant:
        return isFlat(value);
    default:
        return isFlat(value) && value.toVariant().convert(type);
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
    if (isBytes(value))
        return "an ArrayBuffer";
    if (value.isObject() && !value.isDate())
        return "an object";
    return value.toString();
}

/// The library takes a list as variants and skips each entry that it cannot use, which a script would never hear of.
/// So the script host knows what the entries of each list are, by the class and member that take it.
std::shared_ptr<const Receiver> entriesOf(const QMetaObject *meta, const QByteArray &member)
{
    static const std::map<std::pair<QByteArray, QByteArray>, QByteArray> entryTypes{
        {{"XMLExportControls", "screenshotTypes"}, "XMLDiagram"},
        {{"XMLExportControls", "setScreenshotTypes"}, "XMLDiagram"},
        {{"ChScopeDiagramOptions", "additionalScopeChannelsVisible"}, "QelChannel*"},
        {{"ChScopeDiagramOptions", "setAdditionalScopeChannelsVisible"}, "QelChannel*"},
        {{"QelChannel", "screenshotWithOptions"}, "QString"},
    };
    const auto entryType = entryTypes.find({meta->className(), member});
    if (entryType == entryTypes.end())
        return std::make_shared<const Receiver>(Receiver{QMetaType::QVariant});
    // An enum of the class, which is no registered type.
    if (meta->indexOfEnumerator(entryType->second) >= 0)
        return std::make_shared<const Receiver>(Receiver{QMetaType::Int, true});
    return std::make_shared<const Receiver>(Receiver{QMetaType::type(entryType->second)});
}

/// A place in a script's words, at the start of a sentence.
QString capitalised(QString place)
{
    place[0] = place[0].toUpper();
    return place;
}

} // namespace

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

int scriptTypeOf(const QMetaMethod &method, int index)
{
    const int type = method.parameterType(index);
    if (type != QMetaType::UnknownType)
        return QMetaType::typeFlags(type) & QMetaType::IsEnumeration ? QMetaType::Int : type;
    const QByteArray name = method.parameterTypes().at(index);
    return method.enclosingMetaObject()->indexOfEnumerator(name.mid(name.lastIndexOf(':') + 1)) < 0 ? type
                                                                                                    : QMetaType::Int;
}

Receiver receiverOf(const QMetaMethod &method, int index)
{
    const int type = scriptTypeOf(method, index);
    Receiver receiver{type, type == QMetaType::Int && method.parameterType(index) != QMetaType::Int};
    // The script host's own integers are times, which start at zero.
    if (receiver.integers && method.enclosingMetaObject() == &RunnerBridge::staticMetaObject)
        receiver.integers->lowest = 0;
    if (type == QMetaType::QVariantList)
        receiver.entries = entriesOf(method.enclosingMetaObject(), method.name());
    return receiver;
}

Receiver receiverOf(const QMetaProperty &property)
{
    if (property.isEnumType())
        return {QMetaType::Int, true};
    Receiver receiver{property.userType()};
    if (receiver.type == QMetaType::QVariantList)
        receiver.entries = entriesOf(property.enclosingMetaObject(), property.name());
    return receiver;
}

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
    case QMetaType::QVariant:
        return "a number, a text, true or false, null or an object";
    default:
        return QMetaType::typeName(receiver.type);
    }
}

bool returnsKnownType(const QMetaMethod &method)
{
    if (method.returnType() != QMetaType::UnknownType)
        return true;
    const QByteArray name = method.typeName();
    return method.enclosingMetaObject()->indexOfEnumerator(name.mid(name.lastIndexOf(':') + 1)) >= 0;
}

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
        const QString why = misfit(QString("argument %1 of %2").arg(QString::number(i + 1), member),
                                   arguments.property(i), receiverOf(method, i));
        if (!why.isEmpty())
            return why;
    }
    return {};
}

QString misfit(const QString &place, const QJSValue &value, const Receiver &receiver)
{
    // Each entry is checked as a value is, so that no list is taken in part.
    if (receiver.entries && value.isArray()) {
        const int count = value.property("length").toInt();
        for (int i = 0; i < count; ++i) {
            const QString why =
                misfit(QString("entry %1 of %2").arg(QString::number(i), place), value.property(i), *receiver.entries);
            if (!why.isEmpty())
                return why;
        }
        return {};
    }
    if (fits(value, receiver))
        return {};
    return QString("%1 must be %2, not %3").arg(capitalised(place), wanted(receiver, value), describe(value));
}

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

QMetaMethod signalNamed(const QObject *object, const QString &name)
{
    const auto methods = methodsNamed(object, name);
    const auto signal = std::find_if(methods.begin(), methods.end(), [](const QMetaMethod &method) {
        return method.methodType() == QMetaMethod::Signal;
    });
    return signal == methods.end() ? QMetaMethod() : *signal;
}

} // namespace scripthost

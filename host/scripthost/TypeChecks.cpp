#include "TypeChecks.h"

#include "RunnerBridge.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
    return receiver;
}

Receiver receiverOf(const QMetaProperty &property)
{
    return property.isEnumType() ? Receiver{QMetaType::Int, true} : Receiver{property.userType()};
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

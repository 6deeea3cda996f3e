#pragma once

#include <QJSValue>
#include <QList>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QString>

#include <memory>
#include <optional>

namespace scripthost {

/// The integers that a type holds: from the lowest up to, and without, the end.
struct Integers
{
    double lowest;
    double end;

    bool hold(double number) const;
    bool hold(const Integers &other) const;
};

/// Empty for a type that is not integral.
std::optional<Integers> integersOf(int type);

/// The type that a parameter takes from a script. An enum takes any int, and the library deals with one that the enum
/// does not name. A signature names a class's own enum bare, which is no registered type.
int scriptTypeOf(const QMetaMethod &method, int index);

/// What a parameter or a property takes from a script.
struct Receiver
{
    /// An enum's is int.
    int type;
    bool isEnum = false;
    std::optional<Integers> integers = integersOf(type);
    /// What each entry of a list takes. Null for what is no list, and for a list unknown to the script host, whose
    /// entries may be anything that holds no other value.
    std::shared_ptr<const Receiver> entries = nullptr;
};

Receiver receiverOf(const QMetaMethod &method, int index);
Receiver receiverOf(const QMetaProperty &property);

/// What the receiver takes, in a script's words, said to a value that it does not take.
QString wanted(const Receiver &receiver, const QJSValue &value);

/// Whether the engine hands a script what the method returns. It takes an enum that it does not know as an int.
bool returnsKnownType(const QMetaMethod &method);

/// Why the receiver does not take the value, as a sentence that begins with `place`, the receiver in a script's words.
/// Empty when it takes it.
QString misfit(const QString &place, const QJSValue &value, const Receiver &receiver);

/// Why the method cannot be called with these arguments. Empty when it can.
QString refusal(const QString &member, const QMetaMethod &method, const QJSValue &arguments);

/// Whether a slot takes the first arguments of a signal, as many as it has parameters.
bool handles(const QMetaMethod &slot, const QMetaMethod &signal);

QList<QMetaMethod> methodsNamed(const QObject *object, const QString &name);

/// Invalid when the object has no signal of that name.
QMetaMethod signalNamed(const QObject *object, const QString &name);

} // namespace scripthost

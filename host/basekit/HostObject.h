#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <type_traits>

/// What the stand-in has and the real host does not. Nothing under src/ may use it.
namespace standin {

/// A value as the call log shows it. A host type takes part by offering `toLogText`.
template <class T>
QString describe(const T &value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        return QString::number(value, 'g', std::is_same_v<T, float> ? 6 : 12);
    } else if constexpr (std::is_enum_v<T>) {
        return QString::number(static_cast<int>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return QString::number(value);
    } else if constexpr (std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        return value.toHex();
    } else if constexpr (std::is_same_v<T, QDate>) {
        return value.toString(Qt::ISODate);
    } else if constexpr (std::is_convertible_v<T, const QObject *>) {
        return value ? value->objectName() : "null";
    } else if constexpr (requires { toLogText(value); }) {
        return toLogText(value);
    } else if constexpr (requires { value.name(); }) {
        return value.name();
    } else {
        QStringList elements;
        for (const auto &element : value)
            elements << describe(element);
        return '[' + elements.join(", ") + ']';
    }
}

/// While one exists, it notes the calls that the host receives, as in "setBandwidth(300000)".
class CallLog
{
public:
    CallLog();
    ~CallLog();
    Q_DISABLE_COPY_MOVE(CallLog)

    /// The calls since the last take, in order; with a receiver, only those that it got.
    QStringList take(const QObject *receiver = nullptr);
    int count() const { return m_calls.size(); }

    /// From now on the host hears this operation but leaves it without effect.
    void refuse(const QString &operation) { m_refused << operation; }
    void refuseNothing() { m_refused.clear(); }

private:
    friend class HostObject;
    bool note(const QObject *receiver, const QString &operation, const QStringList &arguments);

    static CallLog *s_current;
    QList<std::pair<const QObject *, QString>> m_calls;
    QSet<QString> m_refused;
};

class HostObject : public QObject
{
public:
    explicit HostObject(QObject *parent = nullptr)
        : QObject(parent)
    {}

protected:
    /// Notes a call and answers whether it is to take effect.
    template <class... Arguments>
    bool accept(const char *operation, const Arguments &...arguments) const
    {
        return !CallLog::s_current || CallLog::s_current->note(this, operation, {describe(arguments)...});
    }

    /// Answers whether the value is a new one.
    template <class T>
    static bool store(T &member, const T &value)
    {
        if (member == value)
            return false;
        member = value;
        return true;
    }
};

/// Runs `action(receiver, arguments...)` on the signal, but no longer once the receiver is being destroyed.
template <class Sender, class Signal, class Receiver, class Action>
void relay(const Sender &sender, Signal signal, Receiver *receiver, Action action)
{
    const auto connection = QObject::connect(sender, signal, receiver, std::bind_front(action, receiver));
    QObject::connect(receiver, &QObject::destroyed, sender, [connection] { QObject::disconnect(connection); });
}

} // namespace standin

// A reading has a getter `name()` and a signal `nameChanged(value)`. `nameBecomes(value)` changes it from the host's
// side: that is not logged and cannot be refused. A value is a reading with a setter. The signal of a bare one
// carries nothing. The last arguments initialise the member.
// clang-format off
#define HOST_READING_AS(Type, name, signal, ...) \
private: \
    Type m_##name{__VA_ARGS__}; \
public: \
    Type name() const { return m_##name; } \
    void name##Becomes(const Type &value) { if (store(m_##name, value)) Q_EMIT signal(value); } \
    Q_SIGNAL void signal(Type);

#define HOST_BARE_READING(Type, name, ...) \
private: \
    Type m_##name{__VA_ARGS__}; \
public: \
    Type name() const { return m_##name; } \
    void name##Becomes(const Type &value) { if (store(m_##name, value)) Q_EMIT name##Changed(); } \
    Q_SIGNAL void name##Changed();

#define HOST_SETTER(Type, name, setter) \
    void setter(const Type &value) { if (accept(#setter, value)) name##Becomes(value); }

#define HOST_READING(Type, name, ...) HOST_READING_AS(Type, name, name##Changed, __VA_ARGS__)
#define HOST_VALUE(Type, name, setter, ...) HOST_READING(Type, name, __VA_ARGS__) HOST_SETTER(Type, name, setter)
#define HOST_BARE_VALUE(Type, name, setter, ...) \
    HOST_BARE_READING(Type, name, __VA_ARGS__) HOST_SETTER(Type, name, setter)

// An operation that leaves nothing behind but its line in the call log.
#define HOST_ACTION(name) void name() { accept(#name); }
// clang-format on

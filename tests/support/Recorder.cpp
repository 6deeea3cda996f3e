/*
 * Lets tests hear any object's signals without naming them at compile time. A `Recorder` connects
 * them to slot numbers that only its `qt_metacall` resolves, and writes each one down as text;
 * `LastHeard` uses one to compare what was last announced with what the properties read. The
 * waiting functions spin a nested event loop, so that queued signals and deferred deletions get
 * their turn.
 */
#include "Recorder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaMethod>
#include <QTimer>

#include <algorithm>
#include <utility>

// The condition is tested before the deadline, so one that already holds returns without running
// the loop, and one that came true in the last turn still counts.
bool waitUntil(const std::function<bool()> &condition)
{
    for (const QDeadlineTimer deadline(10000); !condition(); runEventLoop(2)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // A nested loop may leave alone what was given to `deleteLater` outside it, so those deletions
    // are asked for explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void deleteFromInside(QObject *object, bool later)
{
    if (!later) {
        delete object;
        return;
    }
    object->deleteLater();
    runEventLoop();
}

// Signal number n of the object goes to a slot number n that only qt_metacall knows.
Recorder::Recorder(const QObject *object)
    : m_meta(object->metaObject())
{
    const int inherited = QObject::staticMetaObject.methodCount();
    for (int i = inherited; i < m_meta->methodCount(); ++i) {
        // The offset keeps clear of QObject's own methods. If QObject had 5, signal 7 would go to
        // slot 12, and `QObject::qt_metacall` would take the 5 off again.
        if (m_meta->method(i).methodType() == QMetaMethod::Signal)
            QMetaObject::connect(object, i, this, inherited + i);
    }
}

int Recorder::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;

    const QMetaMethod signal = m_meta->method(id);
    Texts values;
    for (int i = 0; i < signal.parameterCount(); ++i) {
        // A class's own enum is written bare, and Qt knows no type of that name.
        const int type = signal.parameterType(i);
        // Element 0 of the arguments is the place for a return value, hence the + 1.
        values << text(QVariant(type == QMetaType::UnknownType ? QMetaType::Int : type, arguments[i + 1]));
    }
    m_heard << signal.name() + '(' + values.join(", ") + ')';
    // Runs after the signal is noted, so signals that the handler causes come later in the list.
    if (handler)
        handler();
    return -1;
}

Texts Recorder::take() { return std::exchange(m_heard, {}); }

Texts Recorder::takeNames()
{
    Texts names = take();
    for (QString &name : names)
        name = name.section('(', 0, 0).remove("Changed");
    return names;
}

bool Recorder::waitFor(const QString &start)
{
    return waitUntil([&] {
        return std::any_of(m_heard.begin(), m_heard.end(),
                           [&](const QString &heard) { return heard.startsWith(start); });
    });
}

namespace {

/// The properties that announce themselves with a value, by their signals' names.
QMap<QString, QMetaProperty> announcedProperties(const QObject *object)
{
    QMap<QString, QMetaProperty> properties;
    const QMetaObject *meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // If several properties share a signal, the map keeps only the last of them.
        if (property.hasNotifySignal() && property.notifySignal().parameterCount() == 1)
            properties.insert(property.notifySignal().name(), property);
    }
    return properties;
}

} // namespace

LastHeard::LastHeard(const QObject *object)
    : m_object(object)
    , m_recorder(object)
{
    for (const QMetaProperty &property : announcedProperties(object))
        m_last.insert(property.name(), text(property.read(object)));
}

Texts LastHeard::untrue(const Texts &properties)
{
    const auto announced = announcedProperties(m_object);
    for (const QString &heard : m_recorder.take()) {
        const QString signal = heard.section('(', 0, 0);
        // From "replayFromChanged(5)" this keeps "5". A later signal overwrites an earlier one,
        // and the values stay in `m_last` for the next call.
        if (announced.contains(signal))
            m_last.insert(announced[signal].name(), heard.mid(signal.size() + 1).chopped(1));
    }
    Texts untrue;
    for (const QMetaProperty &property : announced) {
        const QString reads = text(property.read(m_object));
        if ((properties.isEmpty() || properties.contains(property.name())) && m_last[property.name()] != reads)
            untrue << QString("%1: heard %2, reads %3").arg(property.name(), m_last[property.name()], reads);
    }
    return untrue;
}

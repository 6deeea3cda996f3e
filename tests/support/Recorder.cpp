#include "Recorder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaMethod>
#include <QTimer>

#include <algorithm>
#include <utility>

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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Signal number n of the object goes to a slot number n that only qt_metacall knows.
Recorder::Recorder(const QObject *object)
    : m_meta(object->metaObject())
{
    const int inherited = QObject::staticMetaObject.methodCount();
    for (int i = inherited; i < m_meta->methodCount(); ++i) {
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
        values << text(QVariant(type == QMetaType::UnknownType ? QMetaType::Int : type, arguments[i + 1]));
    }
    m_heard << signal.name() + '(' + values.join(", ") + ')';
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

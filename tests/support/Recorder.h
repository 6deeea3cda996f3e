#pragma once

#include <support/Text.h>

#include <QMap>
#include <QObject>

#include <functional>

/// Runs the event loop until the condition holds, and answers false if it has not within ten seconds.
bool waitUntil(const std::function<bool()> &condition);

/// Runs the event loop for that long. Only to show that something does not come; otherwise wait for it.
void runEventLoop(int milliseconds = 0);

/// As a client may from inside a signal: at once, or later, which a nested event loop, as of a modal dialog, carries
/// out before it ends.
void deleteFromInside(QObject *object, bool later);

/// Notes every signal of an object as a client hears it, as in "bandwidthChanged(300000)".
class Recorder : public QObject
{
public:
    explicit Recorder(const QObject *object);

    /// The signals since the last take, in order.
    Texts take();
    /// The same without their arguments and without "Changed", as in "bandwidth".
    Texts takeNames();
    /// For a long cascade: one line without "Changed", as in "bandwidth(nan) valid(false)".
    QString takeLine() { return take().join(' ').remove("Changed"); }

    /// Waits until a signal that starts with this text is among those not yet taken.
    [[nodiscard]] bool waitFor(const QString &start);

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

    /// If set, runs inside each signal, as a client's handler would.
    std::function<void()> handler;

private:
    const QMetaObject *m_meta;
    Texts m_heard;
};

/// Keeps what an object last said of each of its properties, starting from what each read when it began to listen.
/// Connect it after the handlers that act, so that it hears as a later receiver does.
class LastHeard
{
public:
    explicit LastHeard(const QObject *object);

    /// The properties whose last signal does not carry what they read, as "replayFrom: heard 5, reads nan". Only
    /// those named, unless none is.
    Texts untrue(const Texts &properties = {});

private:
    const QObject *m_object;
    Recorder m_recorder;
    QMap<QString, QString> m_last;
};

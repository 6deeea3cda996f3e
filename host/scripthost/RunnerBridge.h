#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariant>

class QJSEngine;
class ScriptRunner;

namespace scripthost {

class ErrorReporter;
class Ownership;

/// What runner.js calls, as `host`, while it sets up and runs a script.
class RunnerBridge : public QObject
{
    Q_OBJECT

public:
    /// Connects slots as handlers as children of `slotHandlers`, which is the parent of nothing else.
    RunnerBridge(ScriptRunner &runner, QJSEngine &engine, Ownership &ownership, ErrorReporter &errors,
                 QObject &slotHandlers);

    /// Takes over an object that the script is handed, and answers the sentinel that the script is to hold with it:
    /// once the engine lets go of the sentinel, the object is deleted. Null for a value that is none. Has the engine
    /// collect once the process has grown, and between handlers deletes what it has let go of.
    Q_INVOKABLE QObject *adopt(const QJSValue &value);
    /// The script or a handler starts, with what it is handed, which counts toward memory as a read does.
    Q_INVOKABLE void enter(const QJSValue &arguments);
    /// The script or a handler is over: it returned, or it ended by a throw.
    Q_INVOKABLE void leave(bool returned);
    Q_INVOKABLE bool hasProperty(QObject *object, const QString &name) const;
    Q_INVOKABLE bool isSignal(QObject *object, const QString &name) const;
    /// Of every receiver, also those of the library.
    Q_INVOKABLE int connectionCount(QObject *object, const QString &signalName) const;
    /// Says why the method cannot be called with these arguments. Empty when it can.
    Q_INVOKABLE QString mismatch(QObject *object, const QString &name, const QJSValue &arguments) const;
    /// Connects a slot as a handler of a signal, or says why it cannot be one. The slot is given the signal's first
    /// arguments as the signal carries them: each time, `deliver` is handed the call to pass to `invoke`. Both `held`
    /// and `deliver` are held until the slot is disconnected or either object is gone.
    Q_INVOKABLE QString connectSlot(QObject *sender, const QString &signalName, QObject *receiver,
                                    const QString &slotName, const QJSValue &held, const QJSValue &deliver);
    /// Undoes every connect of the slot to that signal of that sender.
    Q_INVOKABLE void disconnectSlot(QObject *sender, const QString &signalName, QObject *receiver,
                                    const QString &slotName);
    /// Makes a call handed to `deliver`, or throws if the slot returns a type unknown to the engine. Answers what the
    /// slot returns.
    Q_INVOKABLE QVariant invoke(QObject *call) const;
    /// Says why the property cannot take this value. Empty when it can.
    Q_INVOKABLE QString writeMismatch(QObject *object, const QString &name, const QJSValue &value) const;
    /// An error has been turned into its text, maybe by the engine to report it.
    Q_INVOKABLE void described(const QJSValue &error, const QString &text);
    Q_INVOKABLE void print(const QString &line);
    Q_INVOKABLE void wait(int milliseconds);
    Q_INVOKABLE void gc();
    Q_INVOKABLE void fail(const QJSValue &error);

private:
    QString memberName(const QObject *object, const QString &name) const;

    ScriptRunner &m_runner;
    QJSEngine &m_engine;
    Ownership &m_ownership;
    ErrorReporter &m_errors;
    QObject &m_slotHandlers;
};

} // namespace scripthost

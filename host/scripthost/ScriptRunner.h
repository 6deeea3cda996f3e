#pragma once

#include <QJSEngine>
#include <QObject>
#include <QPointer>

/// Runs one client script. The engine owns every object that the script is handed, and deletes it once the script
/// holds it no more.
class ScriptRunner : public QObject
{
    Q_OBJECT

public:
    /// Answers whether the script ended without an uncaught error.
    bool run(const QString &fileName, const QString &source, QObject *root);

    // For runner.js:
    /// Hands an object to the engine. Has the engine collect once the process has grown, and between handlers deletes
    /// what it has let go of.
    Q_INVOKABLE bool adopt(const QJSValue &value, bool betweenHandlers);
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
    Q_INVOKABLE void print(const QString &line);
    Q_INVOKABLE void wait(int milliseconds);
    Q_INVOKABLE void fail(const QJSValue &error);

signals:
    void printed(const QString &line);
    /// An object that the engine will delete once the script holds it no more.
    void adopted(QObject *object);
    void failed();

private:
    QString memberName(const QObject *object, const QString &name) const;
    void collectIfHeavy(bool betweenHandlers);
    void deleteLetGo();

    QJSEngine *m_engine = nullptr;
    /// The parent of every slot connected as a handler, and of nothing else.
    QObject *m_slotHandlers = nullptr;
    QObject *m_root = nullptr;
    QString m_fileName;
    bool m_failed = false;
    /// The least memory that the process has held since the engine last collected for it.
    size_t m_leastResident = 0;
    /// Handed to the engine, and let go of when it next collects.
    QPointer<QObject> m_witness;
};

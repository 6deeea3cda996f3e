#pragma once

#include <QJSEngine>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <unordered_map>
#include <vector>

/// Runs one client script. It owns every object that the script is handed, and deletes it once the engine has let go
/// of it.
class ScriptRunner : public QObject
{
    Q_OBJECT

public:
    /// Answers whether the script ended without an uncaught error.
    bool run(const QString &fileName, const QString &source, QObject *root);

    // For runner.js:
    /// Takes over an object that the script is handed, and answers the sentinel that the script is to hold with it:
    /// once the engine lets go of the sentinel, the object is deleted. Null for a value that is none. Has the engine
    /// collect once the process has grown, and between handlers deletes what it has let go of.
    Q_INVOKABLE QObject *adopt(const QJSValue &value);
    /// The script or a handler starts, with what it is handed, which counts toward memory as a read does.
    Q_INVOKABLE void enter(const QJSValue &arguments);
    Q_INVOKABLE void leave();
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
    /// Whether the line of the script where the error arose uses the name only as a method that it calls.
    Q_INVOKABLE bool callsOnly(const QJSValue &error, const QString &name) const;
    /// An error has been turned into its text, maybe by the engine to report it.
    Q_INVOKABLE void described(const QJSValue &error, const QString &text);
    Q_INVOKABLE void print(const QString &line);
    Q_INVOKABLE void wait(int milliseconds);
    Q_INVOKABLE void gc();
    Q_INVOKABLE void fail(const QJSValue &error);

signals:
    void printed(const QString &line);
    /// An object that the script host will delete once the engine lets go of it.
    void adopted(QObject *object);
    void failed();

private:
    /// An object that the script was handed, with the sentinel that the engine lets go of in its place.
    struct Held
    {
        QPointer<QObject> sentinel;
        QPointer<QObject> object;
    };

    /// The engine reports what a function that it calls from a signal throws as a warning, with where it was thrown.
    static void hearWarning(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void report(const QString &line, const QString &message);
    QString memberName(const QObject *object, const QString &name) const;
    bool betweenHandlers() const { return m_running == 1; }
    QObject *newSentinel();
    void collectIfHeavy();
    void deleteLetGo();
    void deleteHeld(Held &held);

    QJSEngine *m_engine = nullptr;
    /// The parent of every slot connected as a handler, and of nothing else.
    QObject *m_slotHandlers = nullptr;
    QObject *m_root = nullptr;
    QString m_fileName;
    QStringList m_lines;
    /// The error that was last turned into a text, with that text.
    QJSValue m_described;
    QString m_describedText;
    bool m_failed = false;
    /// How many of the script and its handlers are running, one inside the other.
    int m_running = 0;
    /// The least memory that the process has held since the engine last collected for it.
    size_t m_leastResident = 0;
    std::unordered_map<QObject *, Held> m_held;
    /// Objects without a thread, whose children are made without one.
    std::vector<std::unique_ptr<QObject>> m_nurseries;
    size_t m_nextNursery = 0;
    /// A sentinel that nothing holds, and so is let go of when the engine next collects.
    QPointer<QObject> m_witness;
};

#pragma once

#include <QJSValue>
#include <QObject>

class QJSEngine;

namespace scripthost {

// What the engine is told the script is called. It would turn a real path into a URL.
inline const QString scriptUrl = "client:script";
inline const QString runnerUrl = "runner.js";

/// Reports the first uncaught error of a script, with the line where it arose, and stops the script there. Hears the
/// engine's warnings for as long as it exists.
class ErrorReporter : public QObject
{
    Q_OBJECT

public:
    ErrorReporter(const QString &fileName, const QString &source);
    ~ErrorReporter() override;

    /// The engine that runs the script, until it is detached.
    void attach(QJSEngine &engine);
    void detach();

    bool hasFailed() const { return m_failed; }
    void fail(const QJSValue &error);
    /// The source itself does not parse, at the line that the error names.
    void refuse(const QJSValue &error);
    /// A function that the engine called from a signal ended by a throw. The engine warns of the value with the place
    /// where it was thrown, which is reported then; the script fails either way.
    void thrown();
    /// Reports a value thrown that the engine has not warned of.
    void settle();
    /// An error has been turned into its text, maybe by the engine to report it.
    void described(const QJSValue &error, const QString &text);

signals:
    void failed();

private:
    /// The engine reports what a function that it calls from a signal throws as a warning, with where it was thrown.
    static void hearWarning(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void report(const QString &line, const QString &message);
    /// The line of the script, if the number is one.
    QString lineOf(int number) const;
    /// The line in the script itself, also for an error that arose below it. Empty when something else was thrown.
    QString lineOf(const QJSValue &error) const;

    QJSEngine *m_engine = nullptr;
    QString m_fileName;
    int m_lineCount;
    /// The error that was last turned into a text, with that text.
    QJSValue m_described;
    QString m_describedText;
    bool m_failed = false;
    bool m_reported = false;
    /// A value was thrown, and the engine is yet to warn of it.
    bool m_awaitingWarning = false;
    /// The reporter that heard the warnings before this one, and where the others went.
    ErrorReporter *m_outer;
    QtMessageHandler m_previous;
};

} // namespace scripthost

#pragma once

#include <QJSEngine>
#include <QObject>

/// Runs one client script, and owns every object that the script is handed until the runner itself goes.
class ScriptRunner : public QObject
{
    Q_OBJECT

public:
    /// Answers whether the script ended without an uncaught error.
    bool run(const QString &fileName, const QString &source, QObject *root);

    // For runner.js:
    Q_INVOKABLE bool adopt(const QJSValue &value);
    Q_INVOKABLE bool hasProperty(QObject *object, const QString &name) const;
    /// Names the first argument that does not fit the method. Empty when all do.
    Q_INVOKABLE QString mismatch(QObject *object, const QString &name, const QJSValue &arguments) const;
    Q_INVOKABLE void print(const QString &line);
    Q_INVOKABLE void wait(int milliseconds);
    Q_INVOKABLE void fail(const QJSValue &error);

signals:
    void failed();

private:
    // Outlives the engine, so that no handler of the script hears these objects die.
    QObject m_adopted;
    QJSEngine m_engine;
    QObject *m_root = nullptr;
    QString m_fileName;
    bool m_failed = false;
};

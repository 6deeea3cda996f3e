#pragma once

#include <QObject>
#include <QString>

/// Runs one client script. It owns every object that the script is handed, and deletes it once the engine has let go
/// of it.
class ScriptRunner : public QObject
{
    Q_OBJECT

public:
    /// Answers whether the script ended without an uncaught error.
    bool run(const QString &fileName, const QString &source, QObject *root);

signals:
    void printed(const QString &line);
    /// An object that the script host will delete once the engine lets go of it.
    void adopted(QObject *object);
};

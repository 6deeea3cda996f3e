#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

/// Runs one client script. It owns every object that the script is handed, and deletes it once the engine has let go
/// of it.
class ScriptRunner : public QObject
{
    Q_OBJECT

public:
    /// Answers whether the script ended without an uncaught error. Each of the types is published under its class
    /// name, with the members of its enums.
    bool run(const QString &fileName, const QString &source, QObject *root, const QStringList &types = {});

signals:
    void printed(const QString &line);
    /// An object that the script host will delete once the engine lets go of it.
    void adopted(QObject *object);
};

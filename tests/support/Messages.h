#pragma once

#include <QStringList>

#include <memory>

/// From here on a Qt warning fails the running test, unless a `Messages` is there to take it.
void failOnQtWarnings();

/// While one exists, it collects Qt's warnings and what the library logs. A warning that is never taken fails the test.
class Messages
{
public:
    Messages();
    ~Messages();
    Q_DISABLE_COPY_MOVE(Messages)

    QStringList takeWarnings();
    /// Each line as in "warning: the text", at every level.
    QStringList takeLog();

private:
    struct Capture;
    std::unique_ptr<Capture> m_capture;
};

#pragma once

#include <QObject>

/// Tells the rectangles of one list what the host holds. Only their owner emits these signals.
class GateUpdater : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// While this is set the rectangles only take note, so no client runs. The owner has them announce afterwards.
    bool quiet = false;

signals:
    void gateUpdated(int idx, double xFrom, double xTo, double yFrom, double yTo);
    void gateRemoved(int idx);
    void gateResurrected(int idx);
    void gateAdded(int idx);
};

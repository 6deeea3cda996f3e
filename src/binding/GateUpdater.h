#pragma once

#include <QObject>

/// Tells the rectangles that share it what the host holds. Only their owner emits these signals.
class GateUpdater : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    /// The rectangle at that index takes the edges one by one.
    void gateUpdated(int idx, double xFrom, double xTo, double yFrom, double yTo);
    /// The rectangle at that index is no longer deleted.
    void gateResurrected(int idx);
};

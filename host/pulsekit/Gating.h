/*
 * Keeps the list of rectangular gates of a diagram and reports changes. To edit gates, take a copy
 * from phaseAmpGates(), alter its rectangles and hand the whole list back, since changing the copy
 * does not touch the stored one. gatesChanged() carries no arguments, so listeners read the list
 * again.
 */
#pragma once

#include <basekit/HostObject.h>

namespace qalvex::algo::pd {

/// A rectangle in diagram coordinates.
class LogicalXYValuesSelection
{
public:
    LogicalXYValuesSelection() = default;
    // Bounds are kept as given and not sorted, so xFrom may exceed xTo.
    LogicalXYValuesSelection(double xFrom, double xTo, double yFrom, double yTo)
        : m_xFrom(xFrom)
        , m_xTo(xTo)
        , m_yFrom(yFrom)
        , m_yTo(yTo)
    {}

    double xFrom() const { return m_xFrom; }
    double xTo() const { return m_xTo; }
    double yFrom() const { return m_yFrom; }
    double yTo() const { return m_yTo; }

    void setXValueFrom(double value) { m_xFrom = value; }
    void setXValueTo(double value) { m_xTo = value; }
    void setYValueFrom(double value) { m_yFrom = value; }
    void setYValueTo(double value) { m_yTo = value; }

    // Compares the doubles exactly; a NaN bound makes an area unequal even to itself.
    bool operator==(const LogicalXYValuesSelection &) const = default;

    friend QString toLogText(const LogicalXYValuesSelection &area)
    {
        return standin::describe(QList{area.m_xFrom, area.m_xTo, area.m_yFrom, area.m_yTo});
    }

private:
    double m_xFrom = 0.0;
    double m_xTo = 0.0;
    double m_yFrom = 0.0;
    double m_yTo = 0.0;
};

/// The gates of a PRPD diagram, with x in fractions of a period.
class PhaseAmplitudeGating : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;

    QList<LogicalXYValuesSelection> phaseAmpGates() const { return m_gates; }
    HOST_SETTER(QList<LogicalXYValuesSelection>, phaseAmpGates, setPhaseAmpGates)
    void phaseAmpGatesBecomes(const QList<LogicalXYValuesSelection> &gates)
    {
        // Signals only if store() reports true.
        if (store(m_gates, gates))
            emit gatesChanged();
    }

signals:
    void gatesChanged();

private:
    QList<LogicalXYValuesSelection> m_gates;
};

} // namespace qalvex::algo::pd

// Has to stand at global scope, and lets a QVariant hold an area.
Q_DECLARE_METATYPE(qalvex::algo::pd::LogicalXYValuesSelection)

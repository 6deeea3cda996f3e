/*
 * Holds the settings and gates of a diagram controller in a base that two variants share. The
 * gates are a plain field, and a change of them is announced as a change of the normalized gates.
 * The second variant adds a time threshold and three nodes, which change only after the request to
 * set them has been accepted.
 */
#pragma once

#include <pulsekit/Gating.h>
#include <topokit/Nodes.h>

namespace qalvex::brisel::model {

class VIRDAControllerBase : public standin::HostObject
{
    Q_OBJECT
public:
    using Gates = QList<algo::pd::LogicalXYValuesSelection>;

    using HostObject::HostObject;
    HOST_VALUE(bool, enabled, setEnabled, false)
    HOST_VALUE(double, triggerThreshold, setTriggerThreshold, 1e-12)
    HOST_VALUE(double, zoomFactor, setZoomFactor, 1.0)
    HOST_VALUE(double, xOffset, setXOffset, 0.0)
    HOST_VALUE(double, yOffset, setYOffset, 0.0)
    HOST_VALUE(bool, inverseGating, setInverseGating, false)
    HOST_ACTION(clearDiagram)

    Gates logicalGates() const { return m_gates; }
    HOST_SETTER(Gates, logicalGates, setLogicalGates)
    void logicalGatesBecomes(const Gates &gates)
    {
        // The gates are stored first, so a handler of the signal that reads logicalGates() finds
        // the new list.
        if (store(m_gates, gates))
            emit normalizedGatesChanged();
    }

    // Accepted under a name of its own, then takes the same path as a new list, so the signal goes
    // out here too if store() answers true.
    void clearGates()
    {
        if (accept("clearGates"))
            logicalGatesBecomes({});
    }

signals:
    void normalizedGatesChanged();

private:
    Gates m_gates;
};

class LOMBEController : public VIRDAControllerBase
{
    Q_OBJECT
public:
    using VIRDAControllerBase::VIRDAControllerBase;
};

class VIRDAController : public VIRDAControllerBase
{
    Q_OBJECT
public:
    using Node = QPointer<som::PDEventChannelNode>;

    using VIRDAControllerBase::VIRDAControllerBase;
    HOST_VALUE(utilities::Timespan, simultaneityThreshold, setSimultaneityThreshold,
               utilities::Timespan::fromSeconds(1e-6))
    HOST_READING(Node, centerNode, nullptr)
    HOST_READING(Node, leftNode, nullptr)
    HOST_READING(Node, rightNode, nullptr)

    void setCenterNode(const Node &node, bool byUser)
    {
        // Who asked matters to accept() alone: byUser is not kept with the node. The same holds
        // for the left and right nodes.
        if (accept("setCenterNode", node, byUser))
            centerNodeBecomes(node);
    }

    void setLeftNode(const Node &node, bool byUser)
    {
        if (accept("setLeftNode", node, byUser))
            leftNodeBecomes(node);
    }

    void setRightNode(const Node &node, bool byUser)
    {
        if (accept("setRightNode", node, byUser))
            rightNodeBecomes(node);
    }
};

} // namespace qalvex::brisel::model

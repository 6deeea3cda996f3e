/*
 * Defines the tree of nodes that stands for the connected and replayed instruments. A unit node
 * holds its channel groups by number, and each group holds its AC, scope and PD inputs and a sync
 * source tied to its AC input. Beside the groups, a unit keeps its setup and its placement, from
 * which the topology queries answer. Getters hand out weak pointers, so callers must check them
 * for null before each use.
 */
#pragma once

#include <topokit/Channels.h>
#include <topokit/SOMAddress.h>
#include <topokit/SyncSources.h>

#include <QMap>

#include <boost/optional.hpp>

// Every node owns its parts as Qt children and refers to them weakly, so any of them can be destroyed alone.

namespace qalvex::som {

class PDEventChannelNode : public QObject
{
    Q_OBJECT
public:
    PDEventChannelNode(bool reportsFilterCurrent, QObject *parent);

    QPointer<IPDEventChannel> pdEventChannel() const { return m_pdEventChannel; }
    QPointer<IRIVChannel> rivChannel() const { return m_rivChannel; }

private:
    // Set by the constructor, because the class to create depends on its argument.
    QPointer<IPDEventChannel> m_pdEventChannel;
    QPointer<IRIVChannel> m_rivChannel = new IRIVChannel(this);
};

class ChannelGroupNode : public QObject
{
    Q_OBJECT
public:
    ChannelGroupNode(SOMAddress address, bool reportsFilterCurrent, QObject *parent);

    SOMAddress address() const { return m_address; }
    QPointer<IACChannel> acChannel() const { return m_acChannel; }
    QPointer<IScopeChannel> scopeChannel() const { return m_scopeChannel; }
    QPointer<PDEventChannelNode> pdEventChannelNode() const { return m_pdEventChannelNode; }
    QPointer<IACSyncSource> acSyncSource() const { return m_acSyncSource; }

private:
    SOMAddress m_address;
    QPointer<IACChannel> m_acChannel = new IACChannel(this);
    QPointer<IScopeChannel> m_scopeChannel = new IScopeChannel(this);
    QPointer<PDEventChannelNode> m_pdEventChannelNode;
    // Reads m_acChannel and so must stay declared below it: members are initialised in order of
    // declaration.
    QPointer<IACSyncSource> m_acSyncSource = new IACSyncSource(m_acChannel, this);
};

class IAcquisitionUnit : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    // Empty until the constructor of the unit node sets it.
    HOST_READING(SOMAddress, deviceAddress, SOMAddress())
};

class IOstrelBus : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(int, busNumber, 0)
};

class IReplayBus : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(int, busNumber, 0)
};

// Belongs to a single unit. Two live units on bus 1 have two of these nodes, equal in bus number
// but not in pointer.
class OstrelBusNode : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    QPointer<IOstrelBus> bus() const { return m_bus; }

private:
    QPointer<IOstrelBus> m_bus = new IOstrelBus(this);
};

class ReplayBusNode : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    QPointer<IReplayBus> bus() const { return m_bus; }

private:
    QPointer<IReplayBus> m_bus = new IReplayBus(this);
};

// A replayed unit has its serial number set here. For a live one only the position is set, and the
// serial number goes to its IOstrelDevice.
class DeviceNode : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(int, position, 0)
    HOST_READING(devices::SerialNumber, serialNumber, devices::SerialNumber())
};

/// An instrument that is really there. A replayed one has only its device node.
class IOstrelDevice : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(devices::SerialNumber, serialNumber, devices::SerialNumber())
};

} // namespace qalvex::som

namespace standin {

struct UnitSetup
{
    // The device type in it decides whether channel groups get addresses of their own or share
    // that of the unit.
    qalvex::devices::SerialNumber serialNumber;
    int bus = 1;
    int position = 1;
    bool replayed = false;
    // If false, channelIdForCgNode answers none, though the unit still keeps its groups by number.
    bool numbersItsChannels = true;
};

/// Where the topology queries find a unit. Either the live or the replayed side is set.
struct UnitPlacement
{
    QPointer<qalvex::som::OstrelBusNode> liveBus;
    QPointer<qalvex::som::IOstrelDevice> liveDevice;
    QPointer<qalvex::som::ReplayBusNode> replayBus;
    // Set for live and replayed units alike.
    QPointer<qalvex::som::DeviceNode> deviceNode;
};

} // namespace standin

namespace qalvex::som {

class AcquisitionUnitNode : public QObject
{
    Q_OBJECT
public:
    AcquisitionUnitNode(const standin::UnitSetup &setup, QObject *parent);

    QPointer<IAcquisitionUnit> unit() const { return m_unit; }
    QPointer<IAuxChannel> auxChannel() const { return m_auxChannel; }
    // Sorted by channel number, whatever the order of adding. A group destroyed without
    // removeChannelGroup remains as a null entry.
    QList<QPointer<ChannelGroupNode>> channelGroupNodes() const { return m_groups.values(); }
    /// Channel numbers start at 1.
    QPointer<ChannelGroupNode> channelGroupNode(int channelNumber) const { return m_groups.value(channelNumber); }
    boost::optional<int> channelIdForCgNode(const QPointer<ChannelGroupNode> &node) const;

    const standin::UnitSetup &setup() const { return m_setup; }
    const standin::UnitPlacement &placement() const { return m_placement; }
    const SOMAddress &address() const { return m_address; }

private:
    // SOM fills and empties m_groups, which keeps the map in step with its signals for added and
    // removed groups.
    friend class SOM;

    // Not changed after construction. The queries take bus, position and replayed from this copy,
    // so a later change to a reading on a bus or device node does not move the unit for them.
    standin::UnitSetup m_setup;
    standin::UnitPlacement m_placement;
    SOMAddress m_address;
    QPointer<IAcquisitionUnit> m_unit = new IAcquisitionUnit(this);
    QPointer<IAuxChannel> m_auxChannel = new IAuxChannel(this);
    QMap<int, QPointer<ChannelGroupNode>> m_groups;
};

} // namespace qalvex::som

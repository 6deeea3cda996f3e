/*
 * Builds the nodes of the object model with their parts, addresses and places on a bus. A unit
 * derives its address from its setup and creates either a live or a replayed bus node, which the
 * topology queries later read from its placement. Channel groups are added afterwards, to a
 * finished unit.
 */
#include "Nodes.h"

namespace qalvex::som {

PDEventChannelNode::PDEventChannelNode(bool reportsFilterCurrent, QObject *parent)
    : QObject(parent)
    , m_pdEventChannel(reportsFilterCurrent ? new CicPDEventChannel(this) : new IPDEventChannel(this))
{}

ChannelGroupNode::ChannelGroupNode(SOMAddress address, bool reportsFilterCurrent, QObject *parent)
    : QObject(parent)
    , m_address(std::move(address))
    , m_pdEventChannelNode(new PDEventChannelNode(reportsFilterCurrent, this))
{
    // The name stands for the node in the call log.
    setObjectName(toLogText(m_address));
    m_pdEventChannelNode->setObjectName(objectName());
}

// A replayed unit on bus 1 at position 2 gets the address r1.2 and a live one 1.2, so the two can
// exist side by side.
AcquisitionUnitNode::AcquisitionUnitNode(const standin::UnitSetup &setup, QObject *parent)
    : QObject(parent)
    , m_setup(setup)
    , m_address({(setup.replayed ? "r" : "") + QString::number(setup.bus), QString::number(setup.position)})
{
    m_unit->deviceAddressBecomes(m_address);
    m_placement.deviceNode = new DeviceNode(this);
    m_placement.deviceNode->positionBecomes(setup.position);
    if (setup.replayed) {
        m_placement.replayBus = new ReplayBusNode(this);
        m_placement.replayBus->bus()->busNumberBecomes(setup.bus);
        m_placement.deviceNode->serialNumberBecomes(setup.serialNumber);
    } else {
        m_placement.liveBus = new OstrelBusNode(this);
        m_placement.liveBus->bus()->busNumberBecomes(setup.bus);
        m_placement.liveDevice = new IOstrelDevice(this);
        m_placement.liveDevice->serialNumberBecomes(setup.serialNumber);
    }
}

boost::optional<int> AcquisitionUnitNode::channelIdForCgNode(const QPointer<ChannelGroupNode> &node) const
{
    // Channel numbers start at 1, which leaves 0 free to mean that the node is not in the map.
    const int number = m_groups.key(node, 0);
    return boost::make_optional(m_setup.numbersItsChannels && number > 0, number);
}

} // namespace qalvex::som

/*
 * Answers where a part, a channel group or a unit sits in the object model. Lookups by pointer
 * climb the Qt parents of the part, while lookups by address scan the lists of the model and
 * compare whole addresses. Nothing is cached, so an answer reflects the model at the time of the
 * call.
 */
#include "Queries.h"

namespace qalvex::som {

namespace {

/// The node of that kind above a part of the model. While a node is being destroyed it is of no kind.
template <class Node>
Node *ownerOf(const QObject *part, const SOM &som)
{
    Node *owner = nullptr;
    // The climb goes on to the root after a match, because only reaching this SOM proves that the
    // part belongs to it. A PD channel passes its own node, finds the group, then passes the unit
    // and arrives at the SOM.
    for (QObject *above = part ? part->parent() : nullptr; above; above = above->parent()) {
        if (above == &som)
            return owner;
        if (!owner)
            owner = qobject_cast<Node *>(above);
    }
    return nullptr;
}

const AcquisitionUnitNode *unitAt(const SOMAddress &address, const SOM &som)
{
    for (const auto &unit : som.auNodes()) {
        if (unit && unit->address() == address)
            return unit;
    }
    return nullptr;
}

} // namespace

QPointer<AcquisitionUnitNode> LookupServices::auNodeForCGNode(const ChannelGroupNode *group) const
{
    return ownerOf<AcquisitionUnitNode>(group, m_som);
}

QPointer<ChannelGroupNode> LookupServices::cgNodeForAcChannel(const IACChannel *channel) const
{
    return ownerOf<ChannelGroupNode>(channel, m_som);
}

QPointer<ChannelGroupNode> LookupServices::cgNodeForPDEventChannel(const IPDEventChannel *channel) const
{
    return ownerOf<ChannelGroupNode>(channel, m_som);
}

QPointer<ChannelGroupNode> LookupServices::cgNodeForPDEventChannelNode(const PDEventChannelNode *node) const
{
    return ownerOf<ChannelGroupNode>(node, m_som);
}

QPointer<ChannelGroupNode> LookupServices::cgNodeForScopeChannel(const IScopeChannel *channel) const
{
    return ownerOf<ChannelGroupNode>(channel, m_som);
}

QPointer<ChannelGroupNode> LookupServices::cgNodeFromChannelGroupAddress(const SOMAddress &address) const
{
    for (const auto &group : m_som.channelGroups()) {
        // Equality, not includes: the unit address 1.2 does not find a group at 1.2.3, but finds
        // one that shares the address of its unit.
        if (group && group->address() == address)
            return group;
    }
    return nullptr;
}

namespace utilities {

OstrelQuery::Path OstrelQuery::pathForDeviceAddress(const SOMAddress &address) const
{
    const auto *unit = unitAt(address, m_som);
    if (!unit || unit->setup().replayed)
        return {};
    return {true, &m_som, unit->placement().liveBus, unit->placement().deviceNode};
}

QPointer<IOstrelDevice> OstrelQuery::deviceForAddress(const SOMAddress &address) const
{
    const auto *unit = unitAt(address, m_som);
    // A replayed unit is found too, but its liveDevice was never set and is null.
    return unit ? unit->placement().liveDevice : nullptr;
}

ReplayQuery::Path ReplayQuery::pathForDeviceAddress(const SOMAddress &address) const
{
    const auto *unit = unitAt(address, m_som);
    if (!unit || !unit->setup().replayed)
        return {};
    return {true, &m_som, unit->placement().replayBus, unit->placement().deviceNode};
}

bool BusTopologyDeviceQuery::busPositionLessThan(const SOMAddress &a, const SOMAddress &b) const
{
    const auto rank = [this](const SOMAddress &address) {
        const auto *unit = unitAt(address, m_som);
        // Compares numbers, since as text bus 10 would sort before bus 2. Bus 1 position 5 comes
        // before bus 2 position 1, and two unknown addresses rank equal.
        return unit ? std::pair(unit->setup().bus, unit->setup().position) : std::pair(-1, -1);
    };
    return rank(a) < rank(b);
}

} // namespace utilities

} // namespace qalvex::som

/*
 * Keeps the list of units and adds or removes units and channel groups, announcing each step.
 * Additions are listed before their signal, and removals are unlisted before theirs and deleted
 * after it, so a slot sees a current list and a living node.
 */
#include "SOM.h"

namespace qalvex::som {

QList<QPointer<IACSyncSource>> SOM::acSyncSources() const
{
    QList<QPointer<IACSyncSource>> sources;
    for (const auto &group : channelGroups())
        sources << (group ? group->acSyncSource() : nullptr);
    return sources;
}

QList<QPointer<ChannelGroupNode>> SOM::channelGroups() const
{
    QList<QPointer<ChannelGroupNode>> groups;
    for (const auto &unit : m_units) {
        if (unit)
            groups += unit->channelGroupNodes();
    }
    return groups;
}

AcquisitionUnitNode *SOM::addUnit(const standin::UnitSetup &setup)
{
    auto *unit = new AcquisitionUnitNode(setup, this);
    m_units << unit;
    emit auNodeAdded(unit);
    return unit;
}

ChannelGroupNode *SOM::addChannelGroup(AcquisitionUnitNode *unit, int channelNumber)
{
    // Only a talvik has addresses below its own, and only it reports its filter current.
    const bool talvik = unit->setup().serialNumber.deviceType() == devices::KnownDeviceTypes::talvik();
    // Channel 3 of a talvik at 1.2 gets 1.2.3. On another unit it gets 1.2.
    const SOMAddress address = talvik ? SOMAddress(unit->address(), {QString::number(channelNumber)}) : unit->address();

    auto *group = new ChannelGroupNode(address, talvik, unit);
    unit->m_groups.insert(channelNumber, group);
    emit cgNodeAdded(group);
    return group;
}

void SOM::removeUnit(AcquisitionUnitNode *unit)
{
    // Loops over a copy of the list, as removeChannelGroup changes m_groups.
    for (const auto &group : unit->channelGroupNodes()) {
        if (group)
            removeChannelGroup(group);
    }
    m_units.removeOne(unit);
    emit auNodeRemoved(unit);
    delete unit;
}

void SOM::removeChannelGroup(ChannelGroupNode *group)
{
    // The cast relies on addChannelGroup having made the unit the parent.
    auto &groups = static_cast<AcquisitionUnitNode *>(group->parent())->m_groups;
    groups.remove(groups.key(group));
    emit cgNodeRemoved(group);
    delete group;
}

} // namespace qalvex::som

#include "Topology.h"

#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

using namespace qalvex::som;
using qalvex::brisel::model::RootModel;
using qalvex::devices::SerialNumber;
using utilities::OstrelQuery;
using utilities::ReplayQuery;

QPointer<ChannelGroupNode> findChannelGroupByName(RootModel *root, const QString &name)
{
    if (!root)
        return nullptr;
    for (const auto &group : root->standardModel().allChannelGroups()) {
        if (group && root->cgNameMap().nameFor(group) == name)
            return group;
    }
    return nullptr;
}

namespace binding {

namespace {

template <class Path>
std::optional<BusPosition> positionOn(const Path &path)
{
    if (!path.busNode || !path.busNode->bus() || !path.deviceNode)
        return std::nullopt;
    return BusPosition{path.busNode->bus()->busNumber(), path.deviceNode->position()};
}

template <class Predicate>
QList<AcquisitionUnitNode *> unitsWhere(const SOM *som, Predicate matches)
{
    QList<AcquisitionUnitNode *> units;
    if (!som)
        return units;
    for (const auto &unit : som->auNodes()) {
        if (matches(unit))
            units << unit;
    }
    return units;
}

} // namespace

SOMAddress deviceAddressOf(const AcquisitionUnitNode *unit)
{
    return unit && unit->unit() ? unit->unit()->deviceAddress() : SOMAddress();
}

std::optional<BusPosition> busPositionOf(const SOM &som, const AcquisitionUnitNode *unit)
{
    const SOMAddress address = deviceAddressOf(unit);
    if (const auto live = OstrelQuery(som).pathForDeviceAddress(address); live.found)
        return positionOn(live);
    if (const auto replayed = ReplayQuery(som).pathForDeviceAddress(address); replayed.found)
        return positionOn(replayed);
    return std::nullopt;
}

std::optional<SerialNumber> serialNumberOf(const SOM &som, const AcquisitionUnitNode *unit)
{
    const SOMAddress address = deviceAddressOf(unit);
    if (const auto live = OstrelQuery(som).deviceForAddress(address))
        return live->serialNumber();
    if (const auto replayed = ReplayQuery(som).pathForDeviceAddress(address).deviceNode)
        return replayed->serialNumber();
    return std::nullopt;
}

QList<AcquisitionUnitNode *> unitsAt(const SOM *som, BusPosition place)
{
    return unitsWhere(som, [&](const AcquisitionUnitNode *unit) { return busPositionOf(*som, unit) == place; });
}

QList<AcquisitionUnitNode *> unitsWithSerialNumber(const SOM *som, const QString &text)
{
    return unitsWhere(som, [&](const AcquisitionUnitNode *unit) {
        const auto serialNumber = serialNumberOf(*som, unit);
        return serialNumber && serialNumber->text() == text;
    });
}

QList<QPointer<ChannelGroupNode>> groupsInDisplayOrder(const RootModel &root)
{
    return root.cgSorter().sort(root.standardModel().allChannelGroups());
}

PDEventChannelNode *pdNodeOf(const ChannelGroupNode *group) { return group ? group->pdEventChannelNode() : nullptr; }

IPDEventChannel *pdChannelOf(const ChannelGroupNode *group)
{
    const auto *pdNode = pdNodeOf(group);
    return pdNode ? pdNode->pdEventChannel() : nullptr;
}

} // namespace binding

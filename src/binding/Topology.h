#pragma once

#include <basekit/Devices.h>
#include <binding/HostTypes.h>
#include <topokit/SOMAddress.h>

#include <QPointer>

#include <optional>

// Ways through the host's topology. Any node on the way may be null or gone.

/// The first of that name in the host's own order.
QPointer<qalvex::som::ChannelGroupNode> findChannelGroupByName(qalvex::brisel::model::RootModel *root,
                                                               const QString &name);

namespace binding {

struct BusPosition
{
    int bus;
    int position;

    bool operator==(const BusPosition &) const = default;
};

qalvex::som::SOMAddress deviceAddressOf(const qalvex::som::AcquisitionUnitNode *unit);

/// In the live topology, or else in the replayed one.
std::optional<BusPosition> busPositionOf(const qalvex::som::SOM &som, const qalvex::som::AcquisitionUnitNode *unit);

/// Of the live instrument, or else of the replayed one.
std::optional<qalvex::devices::SerialNumber> serialNumberOf(const qalvex::som::SOM &som,
                                                            const qalvex::som::AcquisitionUnitNode *unit);

// Several units can match, as a live and a replayed one do. They come in the host's own order.
QList<qalvex::som::AcquisitionUnitNode *> unitsAt(const qalvex::som::SOM *som, BusPosition place);
QList<qalvex::som::AcquisitionUnitNode *> unitsWithSerialNumber(const qalvex::som::SOM *som, const QString &text);

QList<QPointer<qalvex::som::ChannelGroupNode>> groupsInDisplayOrder(const qalvex::brisel::model::RootModel &root);

qalvex::som::PDEventChannelNode *pdNodeOf(const qalvex::som::ChannelGroupNode *group);
qalvex::som::IPDEventChannel *pdChannelOf(const qalvex::som::ChannelGroupNode *group);

} // namespace binding

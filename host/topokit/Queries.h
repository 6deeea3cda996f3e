#pragma once

#include <topokit/SOM.h>

namespace qalvex::som {

/// A miss answers null, and so does a null argument.
class LookupServices
{
public:
    explicit LookupServices(const SOM &som)
        : m_som(som)
    {}

    QPointer<AcquisitionUnitNode> auNodeForCGNode(const ChannelGroupNode *group) const;
    QPointer<ChannelGroupNode> cgNodeForAcChannel(const IACChannel *channel) const;
    QPointer<ChannelGroupNode> cgNodeForPDEventChannel(const IPDEventChannel *channel) const;
    QPointer<ChannelGroupNode> cgNodeForPDEventChannelNode(const PDEventChannelNode *node) const;
    QPointer<ChannelGroupNode> cgNodeForScopeChannel(const IScopeChannel *channel) const;
    QPointer<ChannelGroupNode> cgNodeFromChannelGroupAddress(const SOMAddress &address) const;

private:
    const SOM &m_som;
};

namespace utilities {

template <class BusNode>
struct DevicePath
{
    bool found = false;
    QPointer<const QObject> rootNode;
    QPointer<BusNode> busNode;
    QPointer<DeviceNode> deviceNode;
};

/// Finds the instruments that are really there.
class OstrelQuery
{
public:
    using Path = DevicePath<OstrelBusNode>;

    explicit OstrelQuery(const SOM &som)
        : m_som(som)
    {}

    Path pathForDeviceAddress(const SOMAddress &address) const;
    QPointer<IOstrelDevice> deviceForAddress(const SOMAddress &address) const;

private:
    const SOM &m_som;
};

/// Finds the instruments of a replayed dataset.
class ReplayQuery
{
public:
    using Path = DevicePath<ReplayBusNode>;

    explicit ReplayQuery(const SOM &som)
        : m_som(som)
    {}

    Path pathForDeviceAddress(const SOMAddress &address) const;

private:
    const SOM &m_som;
};

class BusTopologyDeviceQuery
{
public:
    explicit BusTopologyDeviceQuery(const SOM &som)
        : m_som(som)
    {}

    /// By bus, then by position. Unknown addresses come first.
    bool busPositionLessThan(const SOMAddress &a, const SOMAddress &b) const;

private:
    const SOM &m_som;
};

} // namespace utilities

} // namespace qalvex::som

#include "QelChannelCollection.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <core/Collections.h>
#include <core/QelChannel.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using Self = QelChannelCollection;

QelChannelCollection::QelChannelCollection(const qalvex::som::SOM *som, RootModel *root, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_som(som)
{
    binding::announceListOf(this, &Self::channelsChanged, m_debounce);
    m_connections << binding::announceLossOf(this, som, root);
    if (root) {
        for (const auto signal : {&IStandardModel::cgNodeHandled, &IStandardModel::cgNodeRemoved})
            m_connections << connect(&root->standardModel(), signal, this, [this] { m_debounce.start(); });
    }
    emit validChanged(valid());
}

QelChannelCollection::~QelChannelCollection() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_som && m_root; }

QVariantList Self::channels() const
{
    if (!valid())
        return {};
    return binding::toVariantList(binding::groupsInDisplayOrder(*m_root), std::bind_front(&Self::makeChannel, this));
}

QelChannel *Self::channelByTopology(int bus, int position, int channelNumber)
{
    const auto *unit = binding::unitsAt(m_som, {bus, position}).value(0);
    return makeChannel(unit && channelNumber >= 1 ? unit->channelGroupNode(channelNumber) : nullptr);
}

QelChannel *Self::channelByName(const QString &name) { return makeChannel(findChannelGroupByName(m_root, name)); }

QelChannel *Self::channelAtIndex(int index)
{
    return makeChannel(valid() ? binding::groupsInDisplayOrder(*m_root).value(index) : nullptr);
}

QelChannel *Self::channelBySerialNumber(const QString &serialNumber, int channelNumber)
{
    for (const auto *unit : binding::unitsWithSerialNumber(m_som, serialNumber)) {
        if (const auto groups = unit->channelGroupNodes(); binding::inRange(channelNumber, 1, groups.size()))
            return makeChannel(groups[channelNumber - 1]);
    }
    return makeChannel(nullptr);
}

QelChannel *Self::makeChannel(const QPointer<qalvex::som::ChannelGroupNode> &node) const
{
    return QelChannel::createBoundChannel(m_som, m_root, node);
}

#include "moc_QelChannelCollection.cpp"

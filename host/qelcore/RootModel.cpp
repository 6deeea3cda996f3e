#include "RootModel.h"

#include <qelcore/Records.h>

namespace qalvex::brisel::model {

using standin::ChannelParts;
using standin::relay;
using Group = QPointer<som::ChannelGroupNode>;

bool profile::ProfileFolder::selectForced(const QString &name)
{
    if (!accept("selectForced", name) || !(name.isEmpty() || available().contains(name)))
        return false;
    const QString before = m_selected;
    if (store(m_selected, name))
        emit selectedChanged(before, name);
    return true;
}

RootPart::RootPart(RootModel *root)
    : HostObject(root)
    , m_channels(root->channels())
{}

RootModel &RootPart::root() const { return *static_cast<RootModel *>(parent()); }

QString ChannelGroupNameMap::nameFor(const Group &node) const
{
    const ChannelParts *parts = m_channels.parts(node);
    return parts ? parts->name : QString();
}

std::pair<std::errc, Group> ChannelGroupNameMap::setNameFor(const Group &node, const QString &name)
{
    ChannelParts *parts = m_channels.parts(node);
    if (!accept("setNameFor", node, name) || !parts)
        return {std::errc::invalid_argument, node};
    if (store(parts->name, name))
        emit nameChanged(node, name);
    return {std::errc(), node};
}

void ChannelGroupSelection::select(const Group &node)
{
    if (accept("select", node))
        root().standardModel().primaryChannelGroupBecomes(node);
}

Group ChannelGroupSelection::primarySelection() const { return root().standardModel().primaryChannelGroup(); }

QList<Group> BriselChannelGroupSorter::sort(QList<Group> nodes) const
{
    std::vector<std::pair<QString, int>> order;
    order.reserve(nodes.size());
    for (const Group &node : qAsConst(nodes))
        order.emplace_back(root().cgNameMap().nameFor(node), order.size());
    std::sort(order.begin(), order.end());

    QList<Group> sorted;
    for (const auto &[name, index] : order)
        sorted << nodes.at(index);
    return sorted;
}

QPointer<MiscChannelModel> MiscModel::perChannelModel(const som::SOMAddress &address) const
{
    return m_channels.find(address, &ChannelParts::misc);
}

void MiscModel::setInternalTriggerFreq(double frequency)
{
    const auto source = root().som() ? root().som()->internalSyncSource() : nullptr;
    if (accept("setInternalTriggerFreq", frequency) && source) {
        source->unstabilizedFrequencyBecomes(frequency);
        source->frequencyBecomes(frequency);
    }
}

QPointer<ChannelGroupPropertiesItem> ChannelGroupPropertiesModel::item(const Group &node) const
{
    return m_channels.find(node, &ChannelParts::properties);
}

void RIVChannelSelection::setDwellTimeFor(utilities::Timespan dwellTime, const som::SOMAddress &address)
{
    const Group node = m_channels.find(address, &ChannelParts::node);
    const auto pdNode = node ? node->pdEventChannelNode() : nullptr;
    if (accept("setDwellTimeFor", dwellTime, address) && pdNode && pdNode->rivChannel())
        pdNode->rivChannel()->dwellTimeBecomes(dwellTime);
}

struct RootModel::Records
{
    data::Data<config::ConfigurationData> config{config::ConfigurationData()};
    profile::Profile profile;
};

RootModel::RootModel(som::SOM *som)
    : m_som(som)
    , m_records(std::make_unique<Records>())
{
    relay(som, &som::SOM::cgNodeAdded, this, &RootModel::addChannel);
    relay(som, &som::SOM::cgNodeRemoved, this, &RootModel::removeChannel);
    relay(m_guard, &som::IAcquisitionUnitGuard::channelGroupEntriesChanged, this, &RootModel::applyChannelTypes);
    relay(m_replay, &recording::ReplayController::replayStateChanged, this, [](const RootModel *root) {
        root->standardModel().inReplayModeBecomes(root->m_replay->replayState()
                                                  != recording::ReplayController::NotLoaded);
    });
}

RootModel::~RootModel() = default;

// Should a test destroy such a part alone, a new one takes its place, so that the reference stays good.
template <class Part, class... Arguments>
Part &RootModel::lifelong(QPointer<Part> &part, const Arguments &...arguments) const
{
    if (!part)
        part = new Part(arguments..., const_cast<RootModel *>(this));
    return *part;
}

StandardModel &RootModel::standardModel() const { return lifelong(m_standard, nullptr, m_channels); }

diagram::DiagramConfigurationModel &RootModel::diagramConfigurationModel() const
{
    return lifelong(m_diagrams, m_channels);
}

ChannelGroupNameMap &RootModel::cgNameMap() const { return lifelong(m_names); }

ChannelGroupSelection &RootModel::cgSelection() const { return lifelong(m_selection); }

BriselChannelGroupSorter &RootModel::cgSorter() const { return lifelong(m_sorter); }

MiscModel &RootModel::miscModel() const { return lifelong(m_misc); }

ChannelGroupPropertiesModel &RootModel::cgPropertiesModel() const { return lifelong(m_properties); }

data::Data<config::ConfigurationData> RootModel::config() const { return m_records->config; }

profile::Profile &RootModel::profile() const { return m_records->profile; }

void RootModel::addChannel(som::ChannelGroupNode *node)
{
    auto *parts = new ChannelParts(node, this);
    m_channels.add(parts);

    StandardModel &standard = standardModel();
    relay(parts->filter, &PDFilterModel::pdPipeChanged, &standard,
          [pdNode = node->pdEventChannelNode()](StandardModel *model) {
              emit model->pdPipeChanged(pdNode);
              emit model->effectivePdPipeChanged();
          });
    if (m_dcExport)
        m_dcExport->followPdExporter(*parts);
    if (m_guard)
        m_guard->entryBecomes(node->address(), {.type = 1, .firstPermission = true, .secondPermission = true});
    if (const auto syncSources = standard.syncSourceSelection())
        syncSources->offer(SyncSourceConfig(node->acSyncSource()));
    emit standard.cgNodeHandled(node);
}

void RootModel::removeChannel(som::ChannelGroupNode *node)
{
    StandardModel &standard = standardModel();
    emit standard.cgNodeRemoved(node);
    if (standard.primaryChannelGroup() == node)
        standard.primaryChannelGroupBecomes(nullptr);
    if (const auto syncSources = standard.syncSourceSelection())
        syncSources->withdraw(SyncSourceConfig(node->acSyncSource()));
    if (m_guard)
        m_guard->dropEntry(node->address());

    const ChannelParts *parts = m_channels.parts(node);
    m_channels.remove(parts);
    delete parts;
}

void RootModel::applyChannelTypes(const som::IAcquisitionUnitGuard::Entries &entries)
{
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const Group node = m_channels.find(entry.key(), &ChannelParts::node);
        const auto pdNode = node ? node->pdEventChannelNode() : nullptr;
        if (pdNode && pdNode->pdEventChannel())
            pdNode->pdEventChannel()->isGatingChannelBecomes(entry->type == 2);
    }
}

} // namespace qalvex::brisel::model

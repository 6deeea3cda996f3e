#include "QelMeasurementSession.h"

#include <assessment/AssessmentOptions.h>
#include <binding/Teardown.h>
#include <core/QelAcquisitionUnitCollection.h>
#include <core/QelChannel.h>
#include <core/QelChannelCollection.h>
#include <core/SyncSource.h>
#include <diagram/DCDiagramOptions.h>
#include <diagram/VIRDADiagramOptions.h>
#include <operations/DCExportControls.h>
#include <operations/HQCaptureControls.h>
#include <operations/PDLocalizationControls.h>
#include <operations/PDUnderImpulseControls.h>
#include <operations/PRPDCaptureControls.h>
#include <operations/RecordingControls.h>
#include <operations/ReplayControls.h>
#include <operations/TrendControls.h>
#include <operations/XMLExportControls.h>
#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

#include <optional>
#include <utility>

using namespace qalvex::brisel::model;
using namespace qalvex::som;
using binding::make;
using ConfigType = SyncSourceConfig::Type;
using Replay = recording::ReplayController;
using Self = QelMeasurementSession;

namespace {

std::optional<SyncSourceConfig> configFor(const SyncSource *source)
{
    if (!source)
        return SyncSourceConfig(ConfigType::NoSource);
    switch (source->type()) {
    case SyncSource::SyncSourceType_AC:
        return SyncSourceConfig(QPointer(qobject_cast<IACSyncSource *>(source->syncSource())));
    case SyncSource::SyncSourceType_Line:
        return SyncSourceConfig(ConfigType::Line);
    case SyncSource::SyncSourceType_InternalTrigger:
        return SyncSourceConfig(ConfigType::InternalTrigger);
    default:
        return std::nullopt;
    }
}

ISyncSource *sourceFor(const SyncSourceConfig &config, const SOM &som)
{
    switch (config.type()) {
    case ConfigType::InternalTrigger:
        return som.internalSyncSource();
    case ConfigType::Line:
        return som.lineSyncSource();
    case ConfigType::AcInput:
        return config.acSyncSource();
    default:
        return nullptr;
    }
}

SyncSourceSelection *selectionOf(const RootModel *root)
{
    return root ? root->standardModel().syncSourceSelection() : nullptr;
}

} // namespace

QelMeasurementSession::QelMeasurementSession(QObject *parent)
    : QObject(parent)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
}

QelMeasurementSession::~QelMeasurementSession() { binding::cutOff(this, m_connections); }

void Self::makeConnections(const SOM *som, RootModel *root)
{
    const bool wasValid = valid();
    m_connections.drop();
    m_som = som;
    m_root = root;

    m_connections.onLossOf({som, root, selectionOf(root)}, this, binding::validityAnnouncer(this));
    if (valid())
        followHost();
    if (root) {
        m_connections << connect(&root->standardModel(), &IStandardModel::primarySelectionChanged, this,
                                 &Self::postPrimaryChannelUpdate);
    }

    // A client may let go of the session on hearing any of these.
    binding::inTurn(this)
        .then([this] {
            if (valid())
                updateInitialization(m_root->initializationComplete());
        })
        .then([this] { updatePrimaryChannel(); })
        .then([this] { announceOnline(false); })
        .then([&] {
            if (valid() != wasValid)
                emit validChanged(valid());
        })
        .then([this] { updateSyncSources(); })
        .then([this] { updateActiveSyncSource(); });
}

void Self::followHost()
{
    const auto *selection = selectionOf(m_root);
    m_connections << connect(selection, &SyncSourceSelection::availableConfigsChanged, this, &Self::updateSyncSources);
    m_connections << connect(selection, &SyncSourceSelection::activeConfigChanged, this, &Self::updateActiveSyncSource);
    // A new name can change the display order.
    m_connections << connect(&m_root->cgNameMap(), &ChannelGroupNameMap::nameChanged, this, &Self::updateSyncSources);

    // With no controller nothing is replayed.
    const auto replay = m_root->replayController();
    m_connections.onLossOf({replay}, this, [this] { announceOnline(false); });
    if (replay)
        m_connections << connect(replay, &Replay::replayStateChanged, this, [this] { announceOnline(false); });

    m_connections << connect(m_root, &RootModel::initializationCompleteChanged, this, &Self::updateInitialization);
}

// From the host, not from the signal: an earlier receiver may have answered the signal with a command, or destroyed
// the controller.
bool Self::online() const
{
    if (!valid())
        return false;
    const auto replay = m_root->replayController();
    return !replay || replay->replayState() == Replay::NotLoaded;
}

bool Self::valid() const { return m_som && selectionOf(m_root); }
bool Self::initializationComplete() const { return valid() && m_initializationComplete; }

QVariantList Self::availableSyncSources() const
{
    return valid() ? binding::toVariantList(m_sources, std::bind_front(&Self::makeSyncSource, this)) : QVariantList();
}

SyncSource *Self::activeSyncSource() const
{
    return valid() && m_noSourceActive ? nullptr : makeSyncSource(m_activeSource);
}

VIRDADiagramOptions *Self::virdaDiagram() const { return make<VIRDADiagramOptions>(valid(), m_som, m_root); }
RecordingControls *Self::recording() const { return make<RecordingControls>(valid(), m_root); }
XMLExportControls *Self::xmlExport() const { return make<XMLExportControls>(valid(), m_root); }
PRPDCaptureControls *Self::prpdCapture() const { return make<PRPDCaptureControls>(valid(), m_root); }
TrendControls *Self::trend() const { return make<TrendControls>(valid(), m_root); }
DCExportControls *Self::dcExport() const { return new DCExportControls(m_root, nullptr); }
HQCaptureControls *Self::hqCapture() const { return make<HQCaptureControls>(valid(), m_root); }
AssessmentOptions *Self::assessment() const { return make<AssessmentOptions>(valid(), m_som, m_root); }
SyncSource *Self::lineSync() const { return makeSyncSource(m_som ? m_som->lineSyncSource() : nullptr); }
SyncSource *Self::internalTriggerSync() const { return makeSyncSource(m_som ? m_som->internalSyncSource() : nullptr); }
ReplayControls *Self::replay() const { return make<ReplayControls>(valid(), m_root); }
PDLocalizationControls *Self::pdLocalization() const { return make<PDLocalizationControls>(valid(), m_som, m_root); }
QelChannelCollection *Self::channelCollection() const { return make<QelChannelCollection>(valid(), m_som, m_root); }
DCDiagramOptions *Self::dcDiagram() const { return new DCDiagramOptions(m_root, nullptr); }
PDUnderImpulseControls *Self::pdUnderImpulse() { return new PDUnderImpulseControls(m_som, m_root, nullptr); }

QelAcquisitionUnitCollection *Self::acquisitionUnitCollection() const
{
    return make<QelAcquisitionUnitCollection>(valid(), m_som, m_root);
}

QelChannel *Self::activeChannel() const
{
    auto *channel = new QelChannel(nullptr);
    if (!valid())
        return channel;

    // The channel outlives this object, so it takes its own pointers along.
    const QPointer standard(&m_root->standardModel());
    const auto rebind = [channel, som = m_som, root = m_root, standard] {
        channel->makeConnections(som, root, standard ? standard->primaryChannelGroup() : nullptr);
    };
    channel->keepAcrossBindings(connect(standard, &IStandardModel::primarySelectionChanged, channel, rebind));
    channel->keepAcrossBindings(
        connect(standard, &IStandardModel::cgNodeRemoved, channel, &QelChannel::onChannelGroupNodeRemoved));
    rebind();
    return channel;
}

void Self::setActiveSyncSource(SyncSource *source)
{
    const auto config = configFor(source);
    if (valid() && config && selectionOf(m_root)->availableConfigs().contains(*config))
        selectionOf(m_root)->setActiveConfig(*config);
}

SyncSource *Self::makeSyncSource(ISyncSource *source) const { return make<SyncSource>(valid(), source, m_som, m_root); }

QList<Self::Source> Self::findSyncSources() const
{
    QList<Source> sources{m_som->lineSyncSource().data(), m_som->internalSyncSource().data()};
    sources.removeAll(nullptr);

    QList<QPointer<ChannelGroupNode>> groups;
    QHash<const ChannelGroupNode *, Source> sourceOf;
    for (const auto &source : m_som->acSyncSources()) {
        if (const auto group = source ? LookupServices(*m_som).cgNodeForAcChannel(source->acChannel()) : nullptr) {
            groups << group;
            sourceOf.insert(group, source.data());
        }
    }
    for (const auto &group : m_root->cgSorter().sort(groups))
        sources << sourceOf.value(group);
    return sources;
}

void Self::updateSyncSources()
{
    if (binding::remember(m_sources, valid() ? findSyncSources() : QList<Source>()))
        emit availableSyncSourcesChanged();
}

void Self::updateActiveSyncSource()
{
    const auto *selection = selectionOf(m_root);
    const SyncSourceConfig config = selection ? selection->activeConfig() : SyncSourceConfig();
    const bool sourceChanged = binding::remember(m_activeSource, Source(valid() ? sourceFor(config, *m_som) : nullptr));
    if (binding::remember(m_noSourceActive, config.type() == ConfigType::NoSource) || sourceChanged)
        emit activeSyncSourceChanged();
}

void Self::updateInitialization(bool complete)
{
    if (binding::remember(m_initializationComplete, complete) && valid())
        emit initializationCompleteChanged(complete);
}

void Self::postPrimaryChannelUpdate()
{
    // One at a time, since it reads the host as it is by then. Where no event loop runs, one for each move would pile
    // up for as long as this session lives, and every deletion of an object with work posted looks through them all.
    if (std::exchange(m_primaryUpdatePosted, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_primaryUpdatePosted = false;
            updatePrimaryChannel();
        },
        Qt::QueuedConnection);
}

void Self::updatePrimaryChannel()
{
    if (binding::remember(m_primaryGroup, valid() ? m_root->standardModel().primaryChannelGroup() : nullptr))
        emit activeChannelRebound();
}

void Self::announceOnline(bool always)
{
    m_onlineAnnouncement.announce(this, &Self::online, &Self::onlineChanged, always);
}

void Self::announceAll()
{
    binding::inTurn(this)
        .then([this] { announceOnline(true); })
        .then([this] { updateSyncSources(); })
        .then([this] {
            if ((valid() && m_activeSource) || m_noSourceActive)
                emit activeSyncSourceChanged();
        })
        .then([this] {
            if (m_initializationComplete)
                emit initializationCompleteChanged(initializationComplete());
        })
        .tell(&Self::activeChannelRebound);
}

#include "moc_QelMeasurementSession.cpp"

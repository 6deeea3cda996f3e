#include "QelChannel.h"

#include <assessment/ChAssessmentResults.h>
#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <channel/ChACOptions.h>
#include <channel/ChAdvancedOptions.h>
#include <channel/ChDCOptions.h>
#include <channel/ChLOMBEOptions.h>
#include <channel/ChMeasurementSetup.h>
#include <channel/ChPDLocalizationOptions.h>
#include <channel/ChPDOptions.h>
#include <channel/ChRIVOptions.h>
#include <channel/ChScopeOptions.h>
#include <core/SyncSource.h>
#include <diagram/AutomationScreenshot.h>
#include <diagram/ChDCDiagramOptions.h>
#include <diagram/ChHQDiagramOptions.h>
#include <diagram/ChLOMBEDiagramOptions.h>
#include <diagram/ChPDLocalizationDiagramOptions.h>
#include <diagram/ChPRPDDiagramOptions.h>
#include <diagram/ChQVDiagramOptions.h>
#include <diagram/ChScopeDiagramOptions.h>
#include <diagram/ChScopeFFTDiagramOptions.h>
#include <diagram/ChTrendDiagramOptions.h>
#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

using namespace qalvex::brisel::model;
using namespace qalvex::som;
using binding::make;
using Self = QelChannel;

QelChannel::QelChannel(QObject *parent)
    : QObject(parent)
{
    binding::reread(this, &Self::validChanged, this, &Self::name, &Self::nameChanged);
}

QelChannel::~QelChannel() { binding::cutOff(this, m_connections, m_makers); }

QelChannel *Self::createBoundChannel(const SOM *som, RootModel *root, const QPointer<ChannelGroupNode> &node)
{
    auto *channel = new QelChannel(nullptr);
    if (som && root && node) {
        channel->makeConnections(som, root, node);
        channel->keepAcrossBindings(
            connect(&root->standardModel(), &IStandardModel::cgNodeRemoved, channel, &Self::onChannelGroupNodeRemoved));
    }
    return channel;
}

void Self::makeConnections(const SOM *som, RootModel *root, ChannelGroupNode *node)
{
    m_connections.drop();
    m_som = som;
    m_root = root;
    m_node = node;
    m_valid = isValid();

    m_connections.onLossOf({som, root, node}, this, &Self::recheckValidity);
    if (m_valid) {
        m_connections << connect(&root->cgNameMap(), &ChannelGroupNameMap::nameChanged, this,
                                 [this](const QPointer<ChannelGroupNode> &renamed, const QString &name) {
                                     if (renamed == m_node)
                                         emit nameChanged(name);
                                 });
        if (const auto selection = root->standardModel().syncSourceSelection()) {
            m_connections << connect(selection, &SyncSourceSelection::activeConfigChanged, this,
                                     &Self::onSyncSourceChanged);
        }
    }

    // A client may let go of a channel as soon as it hears that the channel is gone.
    const auto announceValidity = [this] { m_validity.always(this, &Self::valid, &Self::validChanged); };
    binding::inTurn(this).then(announceValidity).then([this] { onSyncSourceChanged(); });
}

void Self::onChannelGroupNodeRemoved(const QPointer<ChannelGroupNode> &node)
{
    if (node == m_node)
        makeConnections(nullptr, nullptr, nullptr);
}

ChannelGroupNode *Self::cgNode() const { return m_node; }
bool Self::valid() const { return m_valid; }
bool Self::isValid() const { return m_som && m_root && m_node; }
QString Self::name() const { return isValid() ? m_root->cgNameMap().nameFor(m_node) : QString(); }

QVariantList Self::topology() const
{
    const auto *unit = unitNode();
    const auto place = unit ? binding::busPositionOf(*m_som, unit) : std::nullopt;
    if (!place)
        return {};
    const int number = unit->channelIdForCgNode(m_node).value_or(unit->channelGroupNodes().indexOf(m_node) + 1);
    return {place->bus, place->position, number};
}

QString Self::serialNumber() const
{
    const auto *unit = unitNode();
    const auto number = unit ? binding::serialNumberOf(*m_som, unit) : std::nullopt;
    return number ? number->text() : "N/A";
}

ChPDOptions *Self::pd() const { return make<ChPDOptions>(isValid(), m_root, m_node); }
ChACOptions *Self::ac() const { return make<ChACOptions>(isValid(), m_som, m_root, m_node); }
ChRIVOptions *Self::riv() const { return make<ChRIVOptions>(isValid(), m_root, m_node); }
ChDCOptions *Self::dc() const { return make<ChDCOptions>(isValid(), m_root, m_node); }
ChAdvancedOptions *Self::advanced() const { return make<ChAdvancedOptions>(isValid(), m_root, m_node); }
ChLOMBEOptions *Self::lombe() const { return make<ChLOMBEOptions>(isValid(), m_root, m_node); }
ChPRPDDiagramOptions *Self::prpdDiagram() const { return make<ChPRPDDiagramOptions>(isValid(), m_root, m_node); }
ChScopeOptions *Self::scope() const { return make<ChScopeOptions>(isValid(), m_root, m_node); }
ChQVDiagramOptions *Self::qvDiagram() const { return make<ChQVDiagramOptions>(isValid(), m_root, m_node); }
ChTrendDiagramOptions *Self::trendDiagram() const { return make<ChTrendDiagramOptions>(isValid(), m_root, m_node); }
ChHQDiagramOptions *Self::hqDiagram() const { return make<ChHQDiagramOptions>(isValid(), m_root, m_node); }
ChLOMBEDiagramOptions *Self::lombeDiagram() const { return make<ChLOMBEDiagramOptions>(isValid(), m_root, m_node); }
ChDCDiagramOptions *Self::dcDiagram() const { return make<ChDCDiagramOptions>(isValid(), m_som, m_root, m_node); }
ChAssessmentResults *Self::assessmentResults() const { return make<ChAssessmentResults>(isValid(), m_root, m_node); }
ChTestGeneratorOptions *Self::testGenerator() const { return make<ChTestGeneratorOptions>(isValid(), m_root, m_node); }
SyncSource *Self::configuredSyncSource() const { return make<SyncSource>(isValid(), m_syncSource, m_som, m_root); }
ChAuxOptions *Self::aux() const { return make<ChAuxOptions>(isValid(), m_som, m_root, m_node); }
ChMeasurementSetup *Self::measurementSetup() const { return make<ChMeasurementSetup>(isValid(), m_root, m_node); }

ChScopeDiagramOptions *Self::scopeDiagram() const
{
    return make<ChScopeDiagramOptions>(isValid(), m_root, m_som, m_node);
}

ChScopeFFTDiagramOptions *Self::scopeFFTDiagram() const
{
    return make<ChScopeFFTDiagramOptions>(isValid(), m_root, m_node);
}

ChPDLocalizationOptions *Self::pdLocalization() const
{
    return make<ChPDLocalizationOptions>(isValid(), m_root, m_node);
}

ChPDLocalizationDiagramOptions *Self::pdLocalizationDiagram() const
{
    return make<ChPDLocalizationDiagramOptions>(isValid(), m_root, m_node);
}

void Self::setName(const QString &name)
{
    // A copy: a client that hears the new name may delete this channel while the host still reads its node.
    if (isValid())
        m_root->cgNameMap().setNameFor(QPointer(m_node), name);
}

AutomationScreenshot *Self::screenshot(int screenshotType, int width, int height, bool excludeNeedles) const
{
    return screenshotWithOptions(screenshotType, width, height,
                                 excludeNeedles ? QVariantList{"excludeNeedles"} : QVariantList());
}

AutomationScreenshot *Self::screenshotWithOptions(int screenshotType, int width, int height,
                                                  const QVariantList &options) const
{
    if (!m_root || !m_node || !binding::inRange(screenshotType, 0, AutomationScreenshot::ScreenshotType_DC_Count))
        return nullptr;
    QStringList texts;
    for (const QVariant &option : options)
        texts << option.toString();
    return new AutomationScreenshot(m_root->screenshotsController(),
                                    static_cast<ScreenshotsController::AvailableDiagram>(screenshotType),
                                    m_node->address(), QSize(width, height), texts);
}

void Self::makeChannelActive()
{
    // A copy: the selection re-binds the active channel, which may be this one.
    if (m_root)
        m_root->cgSelection().select(QPointer(cgNode()));
}

void Self::onSyncSourceChanged()
{
    const auto selection = m_root && m_node ? m_root->standardModel().syncSourceSelection() : nullptr;
    if (binding::remember(m_syncSource, selection ? selection->configuredSyncSourceFor(m_node->acChannel()) : nullptr))
        emit configuredSyncSourceChanged();
}

AcquisitionUnitNode *Self::unitNode() const
{
    return isValid() ? LookupServices(*m_som).auNodeForCGNode(m_node) : nullptr;
}

void Self::recheckValidity()
{
    m_valid = isValid();
    m_validity.ifChanged(this, &Self::valid, &Self::validChanged);
}

#include "moc_QelChannel.cpp"

/*
 * Puts the host's VIRDA diagram behind the properties of one object. Getters read the host objects
 * afresh and setters write to them, while the host's signals are relayed as this object's own, so
 * a change made elsewhere is announced too. The one thing remembered here is the list of available
 * channels, which `updateAvailablePDChannels` rebuilds when the host's nodes or a gating flag
 * change. Host objects can vanish at any time, so access to them goes through `valid()` or a null
 * check.
 */
#include "VIRDADiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <core/QelChannel.h>
#include <diagram/GateSync.h>
#include <diagram/StarDiagram.h>
#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

using namespace qalvex::brisel::model;
using namespace qalvex::som;
using binding::noValue;
using Controller = VIRDAController;
using Self = VIRDADiagramOptions;

namespace {

constexpr double lowestTriggerThreshold = 1e-15;
constexpr double highestTriggerThreshold = 1.0;

// Serves all three positions, with the controller's setter as argument. A null channel passes a
// null node on to `pdNodeOf`, which empties the position; a channel that is not valid leaves it as
// it was.
template <class Setter>
void place(const QelChannel *channel, Controller *controller, Setter setNode)
{
    if (controller && (!channel || channel->valid()))
        (controller->*setNode)(binding::pdNodeOf(channel ? channel->cgNode() : nullptr), true);
}

} // namespace

VIRDADiagramOptions::VIRDADiagramOptions(const SOM *som, RootModel *root, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_som(som)
{
    // Without a root the host pointers stay null, and the object lives on as one that is not
    // valid.
    if (root) {
        m_config = root->diagramConfigurationModel().virdaConfig();
        m_standard = &root->standardModel();
        m_controller = m_standard->virdaController();
    }

    // Connected before the signal is emitted at the end of the constructor, so that the first
    // announcement runs through `announceAll` as well.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_controller, m_config);
    if (m_config)
        m_connections << binding::star::followConfig(m_config, this, &Self::displayVirdaAxesChanged);
    if (m_controller) {
        // Three signals of the standard model lead to the same rebuild of the channel list. The
        // simultaneity threshold is not relayed directly but read again through its getter, which
        // turns the host's Timespan into seconds.
        m_connections << binding::star::followController(m_controller, this)
                      << connect(m_standard, &IStandardModel::cgNodeHandled, this, &Self::updateAvailablePDChannels)
                      << connect(m_standard, &IStandardModel::cgNodeRemoved, this, &Self::updateAvailablePDChannels)
                      << connect(m_standard, &IStandardModel::effectivePdPipeChanged, this,
                                 &Self::updateAvailablePDChannels)
                      << connect(m_controller, &Controller::centerNodeChanged, this, &Self::centerChannelChanged)
                      << connect(m_controller, &Controller::rightNodeChanged, this, &Self::rightChannelChanged)
                      << connect(m_controller, &Controller::leftNodeChanged, this, &Self::leftChannelChanged)
                      << connect(m_controller, &Controller::triggerThresholdChanged, this,
                                 &Self::triggerThresholdChanged)
                      << binding::reread(m_controller, &Controller::simultaneityThresholdChanged, this,
                                         &Self::simultaneityThreshold, &Self::simultaneityThresholdChanged);
    }
    // This also builds the first list of channels.
    emit validChanged(valid());
}

// Both sets are handed over, since the connections to the gating flags are kept apart from the
// others.
VIRDADiagramOptions::~VIRDADiagramOptions() { binding::cutOff(this, m_connections, m_gatingFlags); }

// These are QPointers, so the answer turns false by itself once one of the host objects is
// destroyed. `m_som` is not part of it; `channelOf` tests that one itself.
bool Self::valid() const { return m_root && m_standard && m_config && m_controller; }
bool Self::diagramEnabled() const { return valid() && m_controller->enabled(); }
// Like the other numeric getters, gives `noValue` in place of a number when there is no host to
// ask; the boolean ones give false.
double Self::triggerThreshold() const { return valid() ? m_controller->triggerThreshold() : noValue; }
double Self::zoomFactor() const { return valid() ? m_controller->zoomFactor() : noValue; }
double Self::xOffset() const { return valid() ? m_controller->xOffset() : noValue; }
double Self::yOffset() const { return valid() ? m_controller->yOffset() : noValue; }
bool Self::displayVirdaAxes() const { return valid() && m_config->starEnabled(); }
bool Self::displayGrid() const { return valid() && m_config->gridEnabled(); }
bool Self::displayGridLabels() const { return valid() && m_config->gridLabelEnabled(); }
bool Self::displayUnfilteredPRPD() const { return valid() && m_config->backgroundPRPDEnabled(); }
bool Self::inverseGatingEnabled() const { return valid() && m_controller->inverseGating(); }
GateCollection *Self::gates() const { return diagramEnabled() ? binding::makeGateCollection(m_controller) : nullptr; }
// An empty position and a lost host both hand null to `channelOf`, so either way the caller gets a
// channel object.
QelChannel *Self::centerChannel() const { return channelOf(valid() ? m_controller->centerNode() : nullptr); }
QelChannel *Self::rightChannel() const { return channelOf(valid() ? m_controller->rightNode() : nullptr); }
QelChannel *Self::leftChannel() const { return channelOf(valid() ? m_controller->leftNode() : nullptr); }

double Self::simultaneityThreshold() const
{
    return valid() ? m_controller->simultaneityThreshold().asSeconds() : noValue;
}

QVariantList Self::availableChannels() const
{
    // Binds a new channel object to each remembered group at every read; only the groups
    // themselves are kept.
    const auto bind = [this](const auto &group) { return QelChannel::createBoundChannel(m_som, m_root, group); };
    return valid() ? binding::toVariantList(m_available, bind) : QVariantList();
}

// Like the setters below, does nothing when not valid, and emits nothing itself: the change signal
// comes from the host by way of the constructor's connections.
void Self::setDiagramEnabled(bool diagramEnabled)
{
    if (valid())
        m_controller->setEnabled(diagramEnabled);
}

void Self::setCenterChannel(QelChannel *channel) { place(channel, m_controller, &Controller::setCenterNode); }

void Self::setRightChannel(QelChannel *channel) { place(channel, m_controller, &Controller::setRightNode); }

void Self::setLeftChannel(QelChannel *channel) { place(channel, m_controller, &Controller::setLeftNode); }

void Self::setTriggerThreshold(double triggerThreshold)
{
    // The order of the tests matters for NaN: it fails the comparison and so gets the lowest
    // value, whereas std::min would have passed it through. For example, 0 becomes 1e-15, 0.3
    // stays, and 5 becomes 1.
    if (valid())
        m_controller->setTriggerThreshold(triggerThreshold > lowestTriggerThreshold
                                              ? std::min(triggerThreshold, highestTriggerThreshold)
                                              : lowestTriggerThreshold);
}

void Self::setSimultaneityThreshold(double simultaneityThreshold)
{
    if (valid())
        m_controller->setSimultaneityThreshold(qalvex::utilities::Timespan::fromSeconds(simultaneityThreshold));
}

void Self::setZoomFactor(double zoomFactor)
{
    if (valid())
        m_controller->setZoomFactor(zoomFactor);
}

void Self::setXOffset(double xOffset)
{
    if (valid())
        m_controller->setXOffset(xOffset);
}

void Self::setYOffset(double yOffset)
{
    if (valid())
        m_controller->setYOffset(yOffset);
}

void Self::setDisplayVirdaAxes(bool displayVirdaAxes)
{
    if (valid())
        m_config->setStarEnabled(displayVirdaAxes);
}

void Self::setDisplayGrid(bool displayGrid)
{
    if (valid())
        m_config->setGridEnabled(displayGrid);
}

void Self::setDisplayGridLabels(bool displayGridLabels)
{
    if (valid())
        m_config->setGridLabelEnabled(displayGridLabels);
}

void Self::setDisplayUnfilteredPRPD(bool displayUnfilteredPRPD)
{
    if (valid())
        m_config->setBackgroundPRPDEnabled(displayUnfilteredPRPD);
}

void Self::setInverseGatingEnabled(bool inverseGating)
{
    if (valid())
        m_controller->setInverseGating(inverseGating);
}

void Self::clearVirdaDiagram()
{
    if (diagramEnabled())
        m_controller->clearDiagram();
}

void Self::clearGates()
{
    if (diagramEnabled())
        m_controller->clearGates();
}

// Rebuilds the list from scratch. With channels A, B and C of which B is gating, it yields A and
// C; when B stops gating, its flag calls this again and the list becomes A, B, C.
void Self::updateAvailablePDChannels()
{
    using Groups = QList<QPointer<ChannelGroupNode>>;

    // The old connections go first, or each rebuild would add another one to the same channel and
    // a single change would run this several times.
    m_gatingFlags.drop();
    Groups available;
    // When not valid the loop has nothing to go through, so the list becomes empty and that is
    // announced like any other change.
    for (const auto &group : valid() ? binding::groupsInDisplayOrder(*m_root) : Groups()) {
        const IPDEventChannel *input = binding::pdChannelOf(group);
        if (!input)
            continue;
        // Gating channels are followed too, so that one comes back when it stops gating.
        m_gatingFlags << connect(input, &IPDEventChannel::isGatingChannelChanged, this,
                                 &Self::updateAvailablePDChannels);
        if (!input->isGatingChannel())
            available << group;
    }
    // Many rebuilds end with the same channels, so the signal is sent only when `remember` reports
    // a difference.
    if (binding::remember(m_available, available))
        emit availableChannelsChanged();
}

// Goes the opposite way to `place`: from the PD node that the controller holds back to the group
// that a channel is bound to. Without a SOM or a node the group is null.
QelChannel *Self::channelOf(const PDEventChannelNode *pdNode) const
{
    const auto group = m_som && pdNode ? LookupServices(*m_som).cgNodeForPDEventChannelNode(pdNode) : nullptr;
    return QelChannel::createBoundChannel(m_som, m_root, group);
}

// Runs on each `validChanged`, including the one after a loss, when the getters give their
// fallback values. The channel list is rebuilt in its turn, between the switches and the
// thresholds, and is announced only if it differs.
void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::displayVirdaAxesChanged, &Self::displayVirdaAxes)
        .then([this] { binding::star::announceSwitches(this); })
        .then([this] { updateAvailablePDChannels(); })
        .tell(&Self::triggerThresholdChanged, &Self::triggerThreshold)
        .tell(&Self::simultaneityThresholdChanged, &Self::simultaneityThreshold)
        .then([this] { binding::star::announceView(this); });
}

#include "moc_VIRDADiagramOptions.cpp"

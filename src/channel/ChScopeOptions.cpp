/*
 * Lets scripts read and set how one channel's scope triggers, and hands out trigger areas and
 * trace snapshots. Settings live in the host's scope channel; the enabled flag lives in the
 * channel group's properties, and the supported trigger modes also depend on the PD channel's
 * bandwidth. The constructor finds these objects, wires their signals and emits validChanged,
 * which makes announceAll send the values. Setters write to the host and leave the announcement to
 * its signals. An area works directly on the trigger selection model, so it does not pass through
 * this object after it is made.
 */
#include "ChScopeOptions.h"

#include <binding/AutomationRectangle.h>
#include <binding/GateUpdater.h>
#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <channel/ChScopeSnapshot.h>
#include <channel/RectValidator.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::Gate;
using binding::noValue;
using binding::toVariantList;
using Scope = qalvex::som::IScopeChannel;
using Selection = PDScopeTriggerSelectionModel;
using Self = ChScopeOptions;

namespace {

// The rectangle is created with this index and the updater's signals repeat it, so both refer to
// the same area.
constexpr int noIndex = -1;

/// The rectangle owns its updater, the updater its validator, and neither depends on the options that made it.
AutomationRectangle *makeAreaOfInterest(Selection *model)
{
    auto *updater = new GateUpdater;
    auto *validator = new RectValidator(model);
    // The zeros only fill the edges when there is no selection; hasSelection() tells the rectangle
    // separately whether they mean anything.
    const Gate first = binding::inDegrees(model->selection().value_or(Gate(0.0, 0.0, 0.0, 0.0)));
    auto *area = new AutomationRectangle(validator->hasSelection(), validator->hasSelectionModel(), first.xFrom(),
                                         first.xTo(), first.yFrom(), first.yTo(), noIndex, updater, nullptr);
    // The updater is an argument of the rectangle's constructor and so exists before it; the
    // parents can be set only now. The rectangle itself gets no parent, which leaves it to the
    // caller.
    updater->setParent(area);
    validator->setParent(updater);

    // Without a selection nothing is emitted, so a reset does not move the edges. The model is
    // held weakly because it may be gone when this runs, while the updater is the context of the
    // connection below.
    const auto showSelection = [model = QPointer(model), updater] {
        if (!model || !model->selection())
            return;
        const Gate shown = binding::inDegrees(*model->selection());
        emit updater->gateUpdated(noIndex, shown.xFrom(), shown.xTo(), shown.yFrom(), shown.yTo());
    };
    // With the updater as context, the connection ends when the rectangle is deleted and takes the
    // updater with it.
    QObject::connect(model, &Selection::selectionChanged, updater, showSelection);

    // A deleted area comes back at once, ready for a new selection, and catches up on one that was made meanwhile.
    const auto edited = [model](binding::Edge edge, double value) {
        // Starts from the current selection so that the other three edges are kept. With none,
        // setting one x edge to 90 selects 90 degrees there, while the other edges keep the start
        // value of -1 in the host's units.
        const Gate selection = model->selection().value_or(Gate(-1.0, -1.0, -1.0, -1.0));
        model->setSelection(binding::withEdgeInDegrees(selection, edge, value));
    };
    // The reset comes first; done later, it would wipe out a selection made meanwhile. If it
    // triggers selectionChanged, showSelection finds no selection and stays quiet. The final call
    // then shows whatever selection exists once the area is back.
    const auto deleted = [model, updater, showSelection] {
        binding::inTurn(updater)
            .then([model] { model->resetSelection(); })
            .then([updater] { emit updater->gateResurrected(noIndex); })
            .then(showSelection);
    };
    area->setOwner(model, edited, deleted);
    return area;
}

} // namespace

ChScopeOptions::ChScopeOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_scope(node ? node->scopeChannel() : nullptr)
    , m_pd(binding::pdChannelOf(node))
{
    // A null node also leaves m_scope null, so the object is simply not valid. The lookups need
    // both root and node.
    if (root && node) {
        m_properties = root->cgPropertiesModel().item(node);
        m_selection = root->standardModel().pdScopeTriggerSelectionModel(node);
        m_diagram = root->pdScopeDiagramConfig().config(node);
    }

    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_properties, m_scope, m_pd);
    if (m_properties) {
        m_connections << binding::reread(m_properties, &ChannelGroupPropertiesItem::scopeChannelEnabledChanged, this,
                                         &Self::enabled, &Self::enabledChanged);
    }
    followScope();
    // The list of trigger modes is computed for the PD bandwidth, so a new bandwidth can change it
    // without any signal from the scope.
    if (m_pd) {
        m_connections << connect(m_pd, &qalvex::som::IPDEventChannel::bandwidthChanged, this,
                                 &Self::supportedTriggerModesChanged);
    }
    emit validChanged(valid());
}

ChScopeOptions::~ChScopeOptions() { binding::cutOff(this, m_connections); }

// Mode and slope are announced with the getter at hand, since the host's enums must be cast to the
// ones declared here. Averaging count and threshold need no conversion and are forwarded as they
// come; the pre-trigger time is passed on in seconds.
void Self::followScope()
{
    if (!m_scope)
        return;
    m_connections
        << binding::reread(m_scope, &Scope::triggerModeChanged, this, &Self::triggerMode, &Self::triggerModeChanged)
        << binding::reread(m_scope, &Scope::triggerSlopeChanged, this, &Self::triggerSlope, &Self::triggerSlopeChanged)
        << connect(m_scope, &Scope::averagingCountChanged, this, &Self::averagingModeChanged)
        << connect(m_scope, &Scope::triggerThresholdChanged, this, &Self::triggerThresholdChanged)
        << binding::forwardSeconds(m_scope, &Scope::preTriggerTimeChanged, this, &Self::preTriggerTimeChanged)
        << connect(m_scope, &Scope::supportedTriggerModesChanged, this, &Self::supportedTriggerModesChanged)
        << connect(m_scope, &Scope::supportedTriggerSlopesChanged, this, &Self::supportedTriggerSlopesChanged);
}

// m_diagram is left out on purpose of the check, as only snapshot() uses it.
bool Self::valid() const { return m_scope && m_pd && m_properties && m_selection; }
int Self::averagingMode() const { return valid() ? m_scope->averagingCount() : 0; }
double Self::triggerThreshold() const { return valid() ? m_scope->triggerThreshold() : noValue; }
double Self::preTriggerTime() const { return valid() ? m_scope->preTriggerTime().asSeconds() : noValue; }
bool Self::enabled() const { return valid() && m_properties->scopeChannelEnabled(); }

QVariantList Self::supportedTriggerModes() const
{
    return valid() ? toVariantList(m_scope->supportedTriggerModes(m_pd->bandwidth())) : QVariantList();
}

Self::ScopeTriggerMode Self::triggerMode() const
{
    // The cast keeps the number, so both enums must number the modes alike: a host value of 3
    // reads as ScopeTriggerMode_PDEvent. The same holds for the slopes and for the casts in the
    // setters.
    return valid() ? static_cast<ScopeTriggerMode>(m_scope->triggerMode()) : ScopeTriggerMode_Unknown;
}

QVariantList Self::supportedTriggerSlopes() const
{
    return valid() ? toVariantList(m_scope->supportedTriggerSlopes()) : QVariantList();
}

Self::ScopeTriggerSlope Self::triggerSlope() const
{
    return valid() ? static_cast<ScopeTriggerSlope>(m_scope->triggerSlope()) : ScopeTriggerSlope_Unknown;
}

// The entries are averaging counts, not values of an enum. setAveragingMode does not compare
// against them and leaves an unlisted count to the host.
QVariantList Self::supportedAveragingModes() const
{
    return valid() ? toVariantList(m_scope->supportedAveragingCounts()) : QVariantList();
}

// Each call builds a separate rectangle with its own updater, so several can follow the same
// selection side by side.
AutomationRectangle *Self::areaOfInterest() const
{
    return valid() ? makeAreaOfInterest(m_selection) : AutomationRectangle::createEmpty();
}

void Self::setTriggerMode(ScopeTriggerMode triggerMode)
{
    // Also covers the invalid state: the list is then empty, contains() is false and m_scope is
    // not touched. The list holds plain numbers, hence the cast to int.
    if (supportedTriggerModes().contains(static_cast<int>(triggerMode)))
        m_scope->setTriggerMode(static_cast<Scope::TriggerMode>(triggerMode));
}

void Self::setTriggerSlope(ScopeTriggerSlope triggerSlope)
{
    if (supportedTriggerSlopes().contains(static_cast<int>(triggerSlope)))
        m_scope->setTriggerSlope(static_cast<Scope::TriggerSlope>(triggerSlope));
}

void Self::setAveragingMode(int averagingMode)
{
    if (valid())
        m_scope->setAveragingCount(averagingMode);
}

void Self::setTriggerThreshold(double triggerThreshold)
{
    if (valid())
        m_scope->setTriggerThreshold(triggerThreshold);
}

void Self::setPreTriggerTime(double preTriggerTime)
{
    if (valid())
        m_scope->setPreTriggerTime(qalvex::utilities::Timespan::fromSeconds(preTriggerTime));
}

// A null m_diagram can occur while valid() is true; the snapshot's constructor then finds no scope
// and stays invalid.
ChScopeSnapshot *Self::snapshot() { return binding::make<ChScopeSnapshot>(valid(), m_diagram); }

void Self::setEnabled(bool enabled)
{
    if (valid())
        m_properties->setScopeChannelEnabled(enabled);
}

// Each list of supported values goes out before the current value, so a listener can fill its
// choices before selecting one. The averaging modes are a constant property and have no signal.
void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::supportedTriggerModesChanged)
        .tell(&Self::triggerModeChanged, &Self::triggerMode)
        .tell(&Self::supportedTriggerSlopesChanged)
        .tell(&Self::triggerSlopeChanged, &Self::triggerSlope)
        .tell(&Self::averagingModeChanged, &Self::averagingMode)
        .tell(&Self::triggerThresholdChanged, &Self::triggerThreshold)
        .tell(&Self::preTriggerTimeChanged, &Self::preTriggerTime)
        .tell(&Self::enabledChanged, &Self::enabled);
}

#include "moc_ChScopeOptions.cpp"

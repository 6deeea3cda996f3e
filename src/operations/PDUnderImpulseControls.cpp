/*
 * Keeps the chosen inputs, duration and filter, and derives from them a controller that does the
 * measuring. A change of either input emits its signal, which runs updateController and replaces
 * the controller. Duration and filter are passed to the current controller and also stored, so
 * that the next one starts with them. Results are copied into m_result, from which each read
 * builds a new object.
 */
#include "PDUnderImpulseControls.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <core/QelChannel.h>
#include <operations/PDUnderImpulseResult.h>
#include <qelcore/Impulse.h>
#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

using namespace qalvex::brisel::model;
using namespace qalvex::som;
using qalvex::utilities::Timespan;
using Controller = PDUnderImpulseController;
using HostPipe = qalvex::algo::pd::PDPipe;
using Self = PDUnderImpulseControls;

namespace {

QPointer<IScopeChannel> scopeInputOf(const ChannelGroupNode *group) { return group ? group->scopeChannel() : nullptr; }

void logChoice(const char *role, const QelChannel *channel)
{
    qWarning("setting %s channel to QelChannel %p (type %s)", role, static_cast<const void *>(channel),
             channel ? channel->metaObject()->className() : "<nullptr>");
}

} // namespace

PDUnderImpulseControls::PDUnderImpulseControls(const SOM *som, RootModel *root, QObject *parent)
    : QObject(parent)
    , m_som(som)
    , m_root(root)
{
    // Connected before the return below, so that an object without a root still reacts to its
    // setters.
    connect(this, &Self::pdEventChannelChanged, this, &Self::updateController);
    connect(this, &Self::scopeChannelChanged, this, &Self::updateController);
    if (!root)
        return;

    // The members are set directly and not through the setters, so one controller is built at the
    // end instead of one for each input.
    const auto active = root->cgSelection().primarySelection();
    m_pdInput = binding::pdChannelOf(active);
    m_scopeInput = scopeInputOf(active);
    m_filter = pipeOf(active);
    updateController();
}

// The controllers that were replaced are still children, waiting for their deletion.
PDUnderImpulseControls::~PDUnderImpulseControls()
{
    binding::cutOff(this);
    // QObject deletes its children after the members of this class are gone, so these controllers
    // outlive m_result, which their result handler writes.
    for (const Controller *controller : findChildren<Controller *>(QString(), Qt::FindDirectChildrenOnly))
        binding::cut(this, controller);
}

bool Self::valid() const { return m_root && m_controller; }
double Self::pdEventsRecordingDuration() const { return m_duration.asSeconds(); }
Self::PDPipe Self::pdFilter() const { return m_filter; }
bool Self::running() const { return m_controller && m_controller->running(); }

PDUnderImpulseResult *Self::pdUnderImpulseResultItem() const
{
    return valid() ? new PDUnderImpulseResult(m_result, nullptr) : nullptr;
}

QelChannel *Self::pdEventChannel() const
{
    const auto group = m_som ? LookupServices(*m_som).cgNodeForPDEventChannel(m_pdInput) : nullptr;
    return QelChannel::createBoundChannel(m_som, m_root, group);
}

QelChannel *Self::scopeChannel() const
{
    const auto group = m_som ? LookupServices(*m_som).cgNodeForScopeChannel(m_scopeInput) : nullptr;
    return QelChannel::createBoundChannel(m_som, m_root, group);
}

void Self::setPdEventsRecordingDuration(double duration)
{
    auto turn = binding::inTurn(this);
    if (const auto span = Timespan::fromSeconds(duration); span < m_duration || m_duration < span) {
        m_duration = span;
        turn.tell(&Self::pdEventsRecordingDurationChanged, &Self::pdEventsRecordingDuration);
    }
    // Runs even when the duration is unchanged, and passes on m_duration instead of the argument,
    // since a handler of the signal may have set another one.
    turn.then([this] {
        // A copy, for the host's signal runs client code, which may delete this.
        if (m_controller)
            m_controller->setPdEventsRecordingDuration(Timespan(m_duration));
    });
}

void Self::start()
{
    if (valid())
        m_controller->setRunning(true);
}

void Self::stop()
{
    qWarning("stopping controller: %p, is running: %s", static_cast<void *>(m_controller.data()),
             running() ? "yes" : "no");
    // Does not ask valid(), so a run can be stopped even after the root model has gone.
    if (m_controller)
        m_controller->setRunning(false);
}

void Self::setPdEventChannel(QelChannel *chan)
{
    logChoice("pd event", chan);
    const ChannelGroupNode *group = chan ? chan->cgNode() : nullptr;
    // Read before the signal, whose handlers may delete the channel. The signal first builds a
    // controller with the old filter, then setPdFilter corrects it: going from an fM channel to an
    // AuxI one, the new controller starts with fM and is then set to AuxI.
    const PDPipe pipe = pipeOf(group);
    if (binding::remember(m_pdInput, QPointer(binding::pdChannelOf(group))))
        binding::inTurn(this).tell(&Self::pdEventChannelChanged).then([this, pipe] { setPdFilter(pipe); });
}

void Self::setScopeChannel(QelChannel *chan)
{
    logChoice("scope", chan);
    // A null channel clears the input, and the signal then leaves this object without a
    // controller.
    if (binding::remember(m_scopeInput, scopeInputOf(chan ? chan->cgNode() : nullptr)))
        emit scopeChannelChanged();
}

void Self::setPdFilter(PDPipe filter)
{
    if (!binding::remember(m_filter, filter))
        return;
    binding::inTurn(this).tell(&Self::pdFilterChanged, &Self::pdFilter).then([this] {
        // Not the argument: a client may have answered the signal with another filter.
        if (m_controller)
            m_controller->setPipe(static_cast<HostPipe>(m_filter));
    });
}

void Self::updateController()
{
    const bool wasValid = valid();
    // Later, because this may run inside one of the controller's own signals.
    if (const auto replaced = std::exchange(m_controller, nullptr))
        replaced->deleteLater();

    if (m_root && m_pdInput && m_scopeInput) {
        m_controller = new Controller(m_pdInput, m_scopeInput, this);
        // Set before the connections below, so that nothing the controller emits during its setup
        // reaches the clients through them.
        m_controller->setPdEventsRecordingDuration(Timespan(m_duration));
        m_controller->setPipe(static_cast<HostPipe>(m_filter));
        connect(m_controller, &Controller::resultReceived, this, [this](const qalvex::algo::PDUnderImpulseItem &item) {
            // Stored before the signal, so that a handler reading the property gets this result.
            m_result = item;
            emit pdUnderImpulseResultItemChanged();
        });
        connect(m_controller, &Controller::runningChanged, this, &Self::runningChanged);
    }
    // Replacing one controller by another leaves valid() true and is not announced here.
    if (valid() != wasValid)
        emit validChanged(valid());
}

// Falls back to fM when the group has no PD node or the root model is gone.
Self::PDPipe Self::pipeOf(const ChannelGroupNode *group) const
{
    auto *pdNode = binding::pdNodeOf(group);
    return m_root && pdNode ? static_cast<PDPipe>(m_root->standardModel().pdPipe(pdNode)) : PDPipe::fM;
}

#include "moc_PDUnderImpulseControls.cpp"

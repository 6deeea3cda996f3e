#include "ReplayControls.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

#include <QUrl>

#include <optional>

using namespace qalvex::brisel::model;
using binding::noValue;
using qalvex::utilities::Timespan;
using Controller = recording::ReplayController;
using Self = ReplayControls;

namespace {

// The host has further states, which it only passes through.
std::optional<Self::ReplayState> fromHost(int state)
{
    switch (state) {
    case Controller::NotLoaded:
        return Self::ReplayState_NotLoaded;
    case Controller::Stopped:
        return Self::ReplayState_Stopped;
    case Controller::Replaying:
        return Self::ReplayState_Replaying;
    case Controller::Paused:
        return Self::ReplayState_Paused;
    default:
        return std::nullopt;
    }
}

} // namespace

ReplayControls::ReplayControls(RootModel *root, QObject *parent)
    : QObject(parent)
    , m_controller(root ? root->replayController() : nullptr)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_controller);
    if (m_controller)
        followController();
    emit validChanged(valid());
}

ReplayControls::~ReplayControls() { binding::cutOff(this, m_connections); }

void Self::followController()
{
    m_heard = m_controller->replayState();
    m_trail = m_heard;
    m_state = fromHost(m_heard).value_or(ReplayState_Unknown);
    m_found = fromHost(m_heard).has_value();
    m_connections << connect(m_controller, &Controller::replayStateChanged, this,
                             [this](auto before, auto now) { follow(before, now); });
    rereadOn(&Controller::startReplayAtChanged, m_replayFrom, &Self::replayFrom, &Self::replayFromChanged);
    rereadOn(&Controller::endReplayAtChanged, m_replayThrough, &Self::replayThrough, &Self::replayThroughChanged);
    rereadOn(&Controller::replaySpeedIndexChanged, m_speed, &Self::speed, &Self::speedChanged);
    m_connections << connect(m_controller, &Controller::datasetDescriptionChanged, this, &Self::refreshDescription);
}

template <class Signal, class Value, class Getter, class Changed>
void Self::rereadOn(Signal signal, binding::Announcement<Value> &announcement, Getter getter, Changed changed)
{
    m_connections << connect(m_controller, signal, this,
                             [=, this, &announcement] { announcement.always(this, getter, changed); });
}

// The state shown is the last of the four that the host was in. When an earlier receiver answers a change with a
// command, the news of the changes arrives here newest first, so this walks back from the host's present state. News
// of the present ends where the host is; it starts where the host was last heard of unless there are changes in
// between, whose news is yet to come.
void Self::follow(int before, int now)
{
    const int host = m_controller->replayState();
    const bool earlier = now != host || (host == m_heard && now == m_trail);
    const bool gap = !earlier && before != m_heard;
    m_heard = host;
    m_trail = before;

    if (const auto present = fromHost(host)) {
        m_state = *present;
        m_found = true;
    } else if (gap || (earlier && !m_found)) {
        const auto left = fromHost(before);
        m_found = left.has_value();
        m_state = left.value_or(m_state);
    }
    announceState(false);
}

bool Self::valid() const { return !m_controller.isNull(); }
Self::ReplayState Self::state() const { return valid() ? m_state : ReplayState_Unknown; }
bool Self::fileLoaded() const { return state() != ReplayState_Unknown && state() != ReplayState_NotLoaded; }
double Self::replayFrom() const { return fileLoaded() ? m_controller->startReplayAt().asSeconds() : noValue; }
double Self::replayThrough() const { return fileLoaded() ? m_controller->endReplayAt().asSeconds() : noValue; }
QString Self::description() const { return valid() ? m_controller->datasetDescription() : QString(); }

Self::ReplaySpeed Self::speed() const
{
    return fileLoaded() ? static_cast<ReplaySpeed>(m_controller->replaySpeedIndex()) : ReplaySpeed_1x;
}

void Self::setReplayFrom(double replayFrom)
{
    if (fileLoaded())
        m_controller->setStartReplayAt(Timespan::fromSeconds(replayFrom));
}

void Self::setReplayThrough(double replayThrough)
{
    if (fileLoaded())
        m_controller->setEndReplayAt(Timespan::fromSeconds(replayThrough));
}

void Self::setSpeed(ReplaySpeed speed)
{
    if (fileLoaded())
        m_controller->setReplaySpeedIndex(speed);
}

void Self::play()
{
    if (fileLoaded())
        m_controller->replay();
}

void Self::pause()
{
    if (fileLoaded())
        m_controller->pause();
}

void Self::stop()
{
    if (fileLoaded())
        m_controller->stop();
}

void Self::unloadFile()
{
    if (fileLoaded())
        m_controller->reset();
}

void Self::loadFile(const QString &file)
{
    const QUrl url(file, QUrl::TolerantMode);
    const QString path = url.isValid() && url.isLocalFile() ? url.toLocalFile() : file;

    // Each call signals, and a receiver may destroy the controller or this object.
    const auto controller = m_controller;
    if (controller)
        controller->maybeUnload();
    if (controller)
        controller->setFilename(path);
    if (controller)
        controller->requestLoad();
}

void Self::refreshDescription() { m_description.ifChanged(this, &Self::description, &Self::descriptionChanged); }

// The settings read the host's only while a file is loaded, so they change with the state.
void Self::announceState(bool always)
{
    const auto announce = [this, always](auto &announcement, auto getter, auto changed) {
        return [=, this, &announcement] { announcement.announce(this, getter, changed, always); };
    };
    binding::inTurn(this)
        .then(announce(m_stateAnnouncement, &Self::state, &Self::stateChanged))
        .then(announce(m_replayFrom, &Self::replayFrom, &Self::replayFromChanged))
        .then(announce(m_replayThrough, &Self::replayThrough, &Self::replayThroughChanged))
        .then(announce(m_speed, &Self::speed, &Self::speedChanged));
}

void Self::announceAll()
{
    binding::inTurn(this).then([this] { announceState(true); }).then([this] { refreshDescription(); });
}

#include "moc_ReplayControls.cpp"

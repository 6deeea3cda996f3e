#include "ReplayControls.h"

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
std::optional<Self::ReplayState> fromHost(Controller::ReplayState state)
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
    binding::announceLossOf(this, m_controller);
    if (m_controller)
        followController();
    emit validChanged(valid());
}

void Self::followController()
{
    m_state = fromHost(m_controller->replayState()).value_or(ReplayState_Unknown);
    // When an earlier receiver answers a change with a command, the changes arrive here newest first. So the host is
    // asked, and if it has just entered a passing state, the one that it left counts: that news may be yet to come.
    const auto follow = [this, seen = m_controller->replayState()](Controller::ReplayState before) mutable {
        const bool moved = binding::remember(seen, m_controller->replayState());
        const auto mapped = fromHost(moved && !fromHost(seen) ? before : seen);
        if (mapped && binding::remember(m_state, *mapped))
            emit stateChanged(*mapped);
    };
    connect(m_controller, &Controller::replayStateChanged, this, follow);
    binding::reread(m_controller, &Controller::startReplayAtChanged, this, &Self::replayFrom, &Self::replayFromChanged);
    binding::reread(m_controller, &Controller::endReplayAtChanged, this, &Self::replayThrough,
                    &Self::replayThroughChanged);
    binding::reread(m_controller, &Controller::replaySpeedIndexChanged, this, &Self::speed, &Self::speedChanged);
    connect(m_controller, &Controller::datasetDescriptionChanged, this, &Self::refreshDescription);
}

bool Self::valid() const { return !m_controller.isNull(); }
Self::ReplayState Self::state() const { return valid() ? m_state : ReplayState_Unknown; }
bool Self::fileLoaded() const { return state() != ReplayState_Unknown && state() != ReplayState_NotLoaded; }
double Self::replayFrom() const { return fileLoaded() ? m_controller->startReplayAt().asSeconds() : noValue; }
double Self::replayThrough() const { return fileLoaded() ? m_controller->endReplayAt().asSeconds() : noValue; }
QString Self::description() const { return valid() ? m_description : QString(); }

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

void Self::refreshDescription()
{
    if (binding::remember(m_description, valid() ? m_controller->datasetDescription() : QString()))
        emit descriptionChanged(description());
}

void Self::announceAll()
{
    emit stateChanged(state());
    emit replayFromChanged(replayFrom());
    emit replayThroughChanged(replayThrough());
    emit speedChanged(speed());
    refreshDescription();
}

#include "moc_ReplayControls.cpp"

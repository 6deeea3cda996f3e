#include "Recording.h"

#include <QTimer>

namespace qalvex::brisel::model::recording {

void PDDatasetController::setRecording(bool recording)
{
    if (!accept("setRecording", recording))
        return;
    if (recording)
        filenameBecomes(directory() + '/' + fileNameTemplate());
    recordingBecomes(recording);
}

void ReplayController::replayStateBecomes(ReplayState state)
{
    const ReplayState before = m_state;
    if (store(m_state, state))
        emit replayStateChanged(before, state);
}

void ReplayController::requestLoad()
{
    enter("requestLoad", Loading);
    QTimer::singleShot(0, this, &ReplayController::finishLoad);
}

void ReplayController::enter(const char *operation, ReplayState state)
{
    if (!accept(operation))
        return;
    if (state == NotLoaded)
        datasetDescriptionBecomes({});
    replayStateBecomes(state);
}

void ReplayController::finishLoad()
{
    if (m_state != Loading)
        return;
    const bool found = !filename().isEmpty();
    if (found)
        datasetDescriptionBecomes("Replay of " + filename());
    replayStateBecomes(found ? Stopped : NotLoaded);
}

} // namespace qalvex::brisel::model::recording

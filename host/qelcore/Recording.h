#pragma once

#include <basekit/HostObject.h>
#include <basekit/Time.h>

namespace qalvex::brisel::model::recording {

/// Names the dataset's file and writes none.
class PDDatasetController : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(bool, recordingAllowed, true)
    HOST_READING(bool, recording, false)
    HOST_READING(QString, filename, QString())
    HOST_VALUE(QString, directory, setDirectory, "recordings")
    HOST_VALUE(QString, fileNameTemplate, setFileNameTemplate, "dataset")
    HOST_VALUE(QString, description, setDescription, QString())

    void setRecording(bool recording);
};

/// Goes through the states of a replay and reads no file: any name but the empty one loads.
class ReplayController : public standin::HostObject
{
    Q_OBJECT
public:
    enum ReplayState : int { NotLoaded = 0, Loading = 3, Stopped = 5, Replaying = 7, Paused = 9 };

    using HostObject::HostObject;
    HOST_VALUE(QString, filename, setFilename, QString())
    HOST_VALUE(utilities::Timespan, startReplayAt, setStartReplayAt, 0)
    HOST_BARE_VALUE(utilities::Timespan, endReplayAt, setEndReplayAt, utilities::Timespan::fromSeconds(60))
    HOST_BARE_VALUE(int, replaySpeedIndex, setReplaySpeedIndex, 0)
    HOST_BARE_READING(QString, datasetDescription, QString())

    ReplayState replayState() const { return m_state; }
    void replayStateBecomes(ReplayState state);

    /// The load ends from the event loop.
    void requestLoad();
    void maybeUnload() { enter("maybeUnload", NotLoaded); }
    void reset() { enter("reset", NotLoaded); }
    void replay() { enter("replay", Replaying); }
    void pause() { enter("pause", Paused); }
    void stop() { enter("stop", Stopped); }

signals:
    void replayStateChanged(ReplayState before, ReplayState now);

private:
    void enter(const char *operation, ReplayState state);
    void finishLoad();

    ReplayState m_state = NotLoaded;
};

} // namespace qalvex::brisel::model::recording

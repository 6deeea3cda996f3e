#pragma once

#include <ScriptBridgeExport.h>
#include <binding/Announcement.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// Replays a recorded PD dataset. Until a file is loaded, every slot but `loadFile` is ignored.
class SCRIPTBRIDGE_EXPORT ReplayControls : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{9a7b4229-4401-49eb-90d7-2500a235876e}")
    Q_CLASSINFO("InterfaceID", "{95b2828a-d1f0-4e30-9a26-f5ff59965057}")
    Q_CLASSINFO("EventsID", "{06020810-1fe6-4441-b732-6c42d02278f5}")
    Q_CLASSINFO("CoClassAlias", "ReplayControls")
    Q_CLASSINFO("ToSuperClass", "ReplayControls")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// Stays as it was while the host is between two of these states.
    Q_PROPERTY(ReplayState state READ state NOTIFY stateChanged)
    /// Both in seconds, and NaN while no file is loaded.
    Q_PROPERTY(double replayFrom READ replayFrom WRITE setReplayFrom NOTIFY replayFromChanged)
    Q_PROPERTY(double replayThrough READ replayThrough WRITE setReplayThrough NOTIFY replayThroughChanged)
    Q_PROPERTY(ReplaySpeed speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)

public:
    enum ReplayState : int {
        ReplayState_Unknown = -1,
        ReplayState_NotLoaded = 0,
        ReplayState_Stopped = 1,
        ReplayState_Paused = 2,
        ReplayState_Replaying = 3,
    };
    Q_ENUM(ReplayState)

    enum ReplaySpeed : int {
        ReplaySpeed_0p25x = -2,
        ReplaySpeed_0p5x = -1,
        ReplaySpeed_1x = 0,
        ReplaySpeed_2x = 1,
        ReplaySpeed_4x = 2,
        ReplaySpeed_fastest = 3,
    };
    Q_ENUM(ReplaySpeed)

    ReplayControls(qalvex::brisel::model::RootModel *root, QObject *parent);
    ~ReplayControls() override;

    bool valid() const;
    ReplayState state() const;
    double replayFrom() const;
    double replayThrough() const;
    ReplaySpeed speed() const;
    QString description() const;

public slots:
    void setReplayFrom(double replayFrom);
    void setReplayThrough(double replayThrough);
    void setSpeed(ReplaySpeed speed);
    void play();
    void pause();
    void stop();
    void unloadFile();
    /// Takes a path or a file URL and returns at once. `state` tells when the file is loaded.
    void loadFile(const QString &file);

signals:
    void validChanged(bool valid);
    void stateChanged(ReplayState state);
    void replayFromChanged(double replayFrom);
    void replayThroughChanged(double replayThrough);
    void speedChanged(ReplaySpeed speed);
    void descriptionChanged(const QString &description);

private:
    void followController();
    void follow(int before, int now);
    template <class Signal, class Value, class Getter, class Changed>
    void rereadOn(Signal signal, binding::Announcement<Value> &announcement, Getter getter, Changed changed);
    bool fileLoaded() const;
    void refreshDescription();
    void announceState(bool always);
    void announceAll();

    QPointer<qalvex::brisel::model::recording::ReplayController> m_controller;
    ReplayState m_state = ReplayState_Unknown;
    // Where the host was last heard to be, how far back its news has been followed, and whether that has reached
    // one of the four states.
    int m_heard = 0;
    int m_trail = 0;
    bool m_found = false;
    binding::Announcement<ReplayState> m_stateAnnouncement{ReplayState_Unknown};
    binding::Announcement<double> m_replayFrom;
    binding::Announcement<double> m_replayThrough;
    binding::Announcement<ReplaySpeed> m_speed{ReplaySpeed_1x};
    binding::Announcement<QString> m_description;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ReplayControls *)

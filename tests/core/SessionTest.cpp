/*
 * Checks how a measurement session follows its host: the online state, which depends on the replay
 * controller, the start-up, the active channel and the sync sources. The fixture keeps one session
 * with a Recorder on it; tests change the host and take the signals heard. Many of them delete,
 * rebind or move something from inside a signal, after which the last signals must still agree
 * with what the session reads. Some news waits for the event loop, so what is taken before
 * runEventLoop() or waitFor() is only what came at once.
 */
#include <QEvent>
#include <core/SyncSource.h>
#include <operations/ReplayControls.h>
#include <support/HostTest.h>

using model::SyncSourceConfig;
using Replay = model::recording::ReplayController;

class Session : public HostTest
{
protected:
    // Keeps the order in which the session lists its sources, since the test of the display order
    // compares it. The objects in the list are the caller's, so own() takes them over.
    Texts sourceIds()
    {
        Texts ids;
        for (const auto *source : own<SyncSource>(measurement->availableSyncSources()))
            ids << source->syncSourceId();
        return ids;
    }

    // Has to stay in front of heard: members are built in order of declaration, and the recorder
    // attaches to this session.
    QelMeasurementSession *measurement = session();
    Recorder heard{measurement};
};

TEST_F(Session, FollowsReplayAndStartUp)
{
    // Stopped already means that a file is loaded, so the session goes offline here and the step
    // to Replaying adds no second onlineChanged(false).
    rig.root->replayController()->replayStateBecomes(Replay::Stopped);
    rig.root->replayController()->replayStateBecomes(Replay::Replaying);
    EXPECT_FALSE(session()->online());
    rig.root->replayController()->replayStateBecomes(Replay::NotLoaded);
    rig.root->initializationCompleteBecomes(false);
    EXPECT_EQ(heard.take(),
              (Texts{"onlineChanged(false)", "onlineChanged(true)", "initializationCompleteChanged(false)"}));
}

// With no replay controller nothing is replayed, from wherever it is destroyed.
TEST_F(Session, IsOnlineOnceTheReplayControllerIsGone)
{
    using Sessions = std::array<QelMeasurementSession *, 2>;
    // The slot can be called again when the loss of the controller brings another signal. Its
    // QPointer is null by then, and deleting null does nothing.
    const auto destroyer = [](Replay *replay) { return [replay = QPointer(replay)] { delete replay; }; };
    const std::pair<const char *, std::function<void(Replay *, const Sessions &)>> rows[] = {
        {"after the load", [](Replay *, const Sessions &) {}},
        {"inside the host's news of the load",
         [&](Replay *replay, const Sessions &) {
             QObject::connect(replay, &Replay::replayStateChanged, destroyer(replay));
         }},
        {"inside the first session's onlineChanged",
         [&](Replay *replay, const Sessions &sessions) {
             QObject::connect(sessions[0], &QelMeasurementSession::onlineChanged, destroyer(replay));
         }},
        {"inside the second session's onlineChanged",
         [&](Replay *replay, const Sessions &sessions) {
             QObject::connect(sessions[1], &QelMeasurementSession::onlineChanged, destroyer(replay));
         }},
    };
    for (const auto &[where, arrange] : rows) {
        SCOPED_TRACE(where);
        const standin::Rig other;
        const QPointer replay = other.root->replayController();
        const Sessions sessions{own(new QelMeasurementSession(nullptr)), own(new QelMeasurementSession(nullptr))};
        for (auto *each : sessions)
            each->makeConnections(other.som, other.root);
        arrange(replay, sessions);
        // Attached after arrange(), and Qt calls receivers in order of connection, so a destroyer
        // on onlineChanged runs before LastHeard. If it deletes the controller inside
        // onlineChanged(false), a plainly nested onlineChanged(true) would reach LastHeard first
        // and the outer false last. The session has to prevent that outdated ending.
        const std::array heard{std::make_unique<LastHeard>(sessions[0]), std::make_unique<LastHeard>(sessions[1])};

        replay->replayStateBecomes(Replay::Stopped);
        // Does the work only in the first row; in the others the controller is gone by now and the
        // pointer is null.
        delete replay;
        for (int i : {0, 1}) {
            EXPECT_TRUE(sessions[i]->online()) << i;
            EXPECT_EQ(heard[i]->untrue(), Texts()) << i;
        }
    }
}

// Whatever a receiver does to the host or to a session while the host loads a file, each session's last
// onlineChanged carries what it reads.
TEST_F(Session, LastSaysWhatItReadsWhenAReceiverChangesTheHostOrTheBinding)
{
    struct World
    {
        standin::Rig &rig;
        standin::Rig &other;
        std::array<QelMeasurementSession *, 2> sessions;
        ReplayControls *controls;
    };
    // Runs the action at the first emission only. The flag is set before the action starts, so a
    // signal that the action itself sets off cannot enter it again. It sits behind a shared
    // pointer because a lambda that is not mutable cannot change its own captured values.
    const auto once = [](const auto *sender, auto signal, std::function<void()> action) {
        auto done = std::make_shared<bool>(false);
        QObject::connect(sender, signal, [done, action] {
            if (!std::exchange(*done, true))
                action();
        });
    };
    const std::pair<const char *, std::function<void(World &)>> rows[] = {
        {"the controller destroyed inside the replay controls' stateChanged",
         [&](World &w) {
             once(w.controls, &ReplayControls::stateChanged, [&w] { delete w.rig.root->replayController(); });
         }},
        {"the root model destroyed inside the first session's onlineChanged",
         [&](World &w) { once(w.sessions[0], &QelMeasurementSession::onlineChanged, [&w] { delete w.rig.root; }); }},
        {"the system object model destroyed inside the second session's onlineChanged",
         [&](World &w) { once(w.sessions[1], &QelMeasurementSession::onlineChanged, [&w] { delete w.rig.som; }); }},
        {"the first session bound to another host inside its onlineChanged",
         [&](World &w) {
             // The other host has nothing loaded, so the session is online again there while the
             // onlineChanged(false) from the first host is still being delivered.
             once(w.sessions[0], &QelMeasurementSession::onlineChanged,
                  [&w] { w.sessions[0]->makeConnections(w.other.som, w.other.root); });
         }},
        {"the first session unbound inside its onlineChanged",
         [&](World &w) {
             once(w.sessions[0], &QelMeasurementSession::onlineChanged,
                  [&w] { w.sessions[0]->makeConnections(nullptr, nullptr); });
         }},
        {"the controller destroyed inside the first session's validChanged",
         [&](World &w) {
             once(w.rig.root->replayController().data(), &Replay::replayStateChanged,
                  [&w] { w.sessions[0]->makeConnections(w.other.som, w.other.root); });
             once(w.sessions[0], &QelMeasurementSession::validChanged, [&w] { delete w.rig.root->replayController(); });
         }},
        {"the root model destroyed inside the replay controls' stateChanged",
         [&](World &w) { once(w.controls, &ReplayControls::stateChanged, [&w] { delete w.rig.root; }); }},
        {"the first session bound to another host inside the second one's validChanged, inside the host's news",
         [&](World &w) {
             // Three levels deep: the host's news unbinds the second session, and the validChanged
             // of that unbinding moves the first session to the other host before the news is
             // over.
             once(w.rig.root->replayController().data(), &Replay::replayStateChanged,
                  [&w] { w.sessions[1]->makeConnections(nullptr, nullptr); });
             once(w.sessions[1], &QelMeasurementSession::validChanged,
                  [&w] { w.sessions[0]->makeConnections(w.other.som, w.other.root); });
         }},
        {"the first session bound to another host inside the onlineChanged that the controller's loss sets off",
         [&](World &w) {
             once(w.rig.root->replayController().data(), &Replay::replayStateChanged,
                  [&w] { delete w.rig.root->replayController(); });
             // The first onlineChanged can be the false of the load, on which once() would use up
             // its single turn. Here the flag is touched only when online is true, so the
             // rebinding waits for the signal that the controller's loss brings.
             QObject::connect(w.sessions[0], &QelMeasurementSession::onlineChanged,
                              [&w, done = false](bool online) mutable {
                                  if (online && !std::exchange(done, true))
                                      w.sessions[0]->makeConnections(w.other.som, w.other.root);
                              });
         }},
        {"the other host's controller loading inside the first session's onlineChanged",
         [&](World &w) {
             // Moved before the load, so that the sessions follow different controllers and the
             // second load runs nested inside the signal of the first.
             w.sessions[1]->makeConnections(w.other.som, w.other.root);
             once(w.sessions[0], &QelMeasurementSession::onlineChanged,
                  [&w] { w.other.root->replayController()->replayStateBecomes(Replay::Stopped); });
         }},
    };
    for (const auto &[where, arrange] : rows) {
        SCOPED_TRACE(where);
        standin::Rig host;
        standin::Rig other;
        World world{host, other, {}, nullptr};
        for (auto &each : world.sessions) {
            each = own(new QelMeasurementSession(nullptr));
            each->makeConnections(host.som, host.root);
        }
        world.controls = own(world.sessions[0]->replay());
        // Comes after the binding and after controls is filled in, because the rows connect to
        // these objects straight away.
        arrange(world);
        const std::array heard{std::make_unique<LastHeard>(world.sessions[0]),
                               std::make_unique<LastHeard>(world.sessions[1])};

        if (const QPointer replay = host.root ? host.root->replayController() : nullptr)
            replay->replayStateBecomes(Replay::Stopped);
        for (int i : {0, 1})
            EXPECT_EQ(heard[i]->untrue({"online"}), Texts()) << i;
    }
}

TEST_F(Session, AnnouncesTheLossOfTheHostAndThenHandsOutUnboundObjects)
{
    // The system object model alone is enough to end the session, although the root model still
    // exists. The single properties tell of the loss first and validChanged comes last.
    delete rig.som;
    EXPECT_EQ(heard.take(),
              (Texts{"onlineChanged(false)", "availableSyncSourcesChanged()", "initializationCompleteChanged(false)",
                     "activeChannelRebound()", "validChanged(false)"}));
    // After the loss the getters still return objects, not null, and these read as not valid.
    EXPECT_FALSE(own(measurement->activeChannel())->valid());
    EXPECT_FALSE(own(measurement->activeSyncSource())->valid());
}

TEST_F(Session, ToldAgainThatItIsValidItTellsAgainWhatItFollows)
{
    ASSERT_TRUE(own(measurement->activeSyncSource())->valid());
    // The valid(true) that sets the rest off stands last, because the session's own reaction to it
    // runs ahead of the recorder. The list of sync sources is not announced again.
    EXPECT_EQ(reannounce(measurement),
              "online(true) activeSyncSource() initializationComplete(true) activeChannelRebound() valid(true)");
}

TEST_F(Session, BindingAnewDropsTheOldHost)
{
    const standin::Rig other;
    // Loaded before the binding, so the two hosts differ in the online state and the move has an
    // onlineChanged to tell.
    other.root->replayController()->replayStateBecomes(Replay::Stopped);
    measurement->makeConnections(other.som, other.root);
    EXPECT_EQ(heard.takeNames(), (Texts{"activeChannelRebound", "online", "availableSyncSources", "activeSyncSource"}));

    // The old host changes and then goes away; a connection left over from the first binding would
    // be heard here.
    rig.root->initializationCompleteBecomes(false);
    delete rig.root;
    delete rig.som;
    EXPECT_EQ(heard.take(), Texts());
}

TEST_F(Session, AClientMayDeleteItOnHearingThatItWasUnbound)
{
    // A session needs both models, so a pair with only one of them unbinds it just as two nulls
    // do.
    const std::pair<som::SOM *, model::RootModel *> rows[] = {
        {nullptr, nullptr}, {rig.som, nullptr}, {nullptr, rig.root}};
    for (const auto &[som, root] : rows) {
        const QPointer doomed = session();
        // The deletion happens while makeConnections() is still running, so that method must not
        // touch the session once this signal has been sent.
        QObject::connect(doomed, &QelMeasurementSession::validChanged, [&] { delete doomed; });
        doomed->makeConnections(som, root);
        EXPECT_FALSE(doomed);
    }
}

TEST_F(Session, TheActiveChannelMovesAtOnceAndTheSessionSaysSoLater)
{
    auto *active = own(measurement->activeChannel());
    Recorder channelHeard(active);
    // Activates the channel that is active already, which must bring no signal; what is heard
    // below comes from the move to channel 2.
    active->makeChannelActive();
    channel(2)->makeChannelActive();
    EXPECT_EQ(channelHeard.take(), (Texts{"nameChanged(L3)", "validChanged(true)"}));
    EXPECT_EQ(heard.take(), Texts());
    runEventLoop();
    EXPECT_EQ(heard.take(), Texts{"activeChannelRebound()"});

    // The channel wrapper follows the active channel without the session that handed it out: it
    // turns invalid when group 2 is removed and comes back as L2 with channel 1.
    delete measurement;
    rig.som->removeChannelGroup(rig.node(2));
    EXPECT_FALSE(active->valid());
    channel(1)->makeChannelActive();
    EXPECT_EQ(active->name(), "L2");
}

TEST_F(Session, KeepsOneUpdateOfTheActiveChannelPostedHoweverOftenItMoves)
{
    // Without an event loop, as in a script that never waits. Deleting any object that has work posted looks through
    // all that is posted, so a kept session must not add to that at every move.
    struct PostedCalls : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Qt delivers a queued call to its receiver as a MetaCall event, so this counts the
            // updates that arrive at the session. Returning false lets the event go on to it.
            count += event->type() == QEvent::MetaCall;
            return false;
        }
    } posted;
    measurement->installEventFilter(&posted);
    // Odd rounds activate channel 2 and even ones channel 1: round 1 gives 1 + 1 = 2, round 1000
    // gives 1 + 0 = 1. The moves therefore end on channel 1, whose name L2 is expected below.
    for (int round = 1; round <= 1000; ++round)
        channel(1 + round % 2)->makeChannelActive();
    EXPECT_EQ(heard.take(), Texts());
    runEventLoop();
    EXPECT_EQ(posted.count, 1);
    EXPECT_EQ(heard.take(), Texts{"activeChannelRebound()"});
    EXPECT_EQ(own(measurement->activeChannel())->name(), "L2");

    // Posted afresh once that one has been delivered.
    channel(2)->makeChannelActive();
    runEventLoop();
    EXPECT_EQ(posted.count, 2);
    EXPECT_EQ(heard.take(), Texts{"activeChannelRebound()"});
}

TEST_F(Session, EveryReceiverOfTheActiveChannelEndsWithWhatItShowsWhenOneMovesItOn)
{
    auto *active = own(measurement->activeChannel());
    QObject::connect(active, &QelChannel::validChanged, [this](bool valid) {
        if (!valid)
            channel(1)->makeChannelActive();
    });
    // Attached behind the receiver that moves the channel on. With plain nesting it would hear the
    // inner valid(true) before the outer valid(false) and end with the wrong state; the line
    // expected below has them in the order of the changes.
    Recorder later(active);
    rig.root->standardModel().primaryChannelGroupBecomes(nullptr);
    EXPECT_EQ(text(QVariantList{active->valid(), active->name()}), "[true, L2]");
    EXPECT_EQ(later.takeLine(), "name() valid(false) name(L2) valid(true)");
}

TEST_F(Session, AReceiverThatEndsTheHostInsideOnlineChangedLeavesTheOthersOffline)
{
    Replay *replay = rig.root->replayController();
    replay->replayStateBecomes(Replay::Stopped);
    QObject::connect(measurement, &QelMeasurementSession::onlineChanged, [this](bool online) {
        if (online)
            delete rig.som;
    });
    Recorder later(measurement);
    // Unloading brings onlineChanged(true), and the receiver above answers by ending the host. The
    // recorder is attached behind it and must still hear false last.
    replay->replayStateBecomes(Replay::NotLoaded);
    EXPECT_FALSE(measurement->online());
    EXPECT_EQ(later.take().filter("online").last(), "onlineChanged(false)");
}

TEST_F(Session, AClientMayDeleteItFromAnySignalOfItsLoss)
{
    // The same five signals, in the same order, as in the test of the host's loss above.
    for (const char *signal : {"onlineChanged", "availableSyncSourcesChanged", "initializationCompleteChanged",
                               "activeChannelRebound", "validChanged"}) {
        SCOPED_TRACE(signal);
        standin::Rig other;
        const QPointer doomed = own(new QelMeasurementSession(nullptr));
        doomed->makeConnections(other.som, other.root);
        Recorder listener(doomed);
        listener.handler = [&] {
            // take() empties the record, so only the signal that has just come is searched. Its
            // text includes the argument, as in onlineChanged(false), hence contains() and not a
            // comparison.
            if (listener.take().join(' ').contains(signal))
                delete doomed;
        };
        delete other.som;
        EXPECT_FALSE(doomed);
    }
}

TEST_F(Session, ListsSyncSourcesInDisplayOrderAndAnnouncesOnlyANewOrder)
{
    // Neither step changes the order: channel 2 merely turns from a V input into an AC input, and
    // L2b still sorts before L3.
    rig.node(2)->acChannel()->isVoltageInputBecomes(false);
    channel(1)->setName("L2b");
    EXPECT_EQ(heard.take(), Texts());
    // Z sorts behind L2b and L3, so channel 0 moves to the end and the list is announced.
    channel(0)->setName("Z");
    EXPECT_EQ(heard.take(), Texts{"availableSyncSourcesChanged()"});
    EXPECT_EQ(sourceIds(),
              (Texts{"Line Trigger", "Internal Trigger", "V input for L2b", "AC input for L3", "V input for Z"}));

    // Without a name the source has an empty id, not a prefix with nothing after it, and it sorts
    // ahead of L3.
    channel(0)->setName("");
    rig.som->removeChannelGroup(rig.node(1));
    EXPECT_EQ(sourceIds(), (Texts{"Line Trigger", "Internal Trigger", "", "AC input for L3"}));
}

TEST_F(Session, ActivatesOnlyASyncSourceThatIsOnOffer)
{
    const auto selection = rig.root->standardModel().syncSourceSelection();
    for (auto *source : own<SyncSource>(measurement->availableSyncSources())) {
        measurement->setActiveSyncSource(source);
        EXPECT_EQ(own(measurement->activeSyncSource())->syncSource(), source->syncSource());
        EXPECT_EQ(own(channel(1)->configuredSyncSource())->syncSource(), source->syncSource());
    }
    // Five sources are tried, but one of them is active from the start, so only four changes are
    // told.
    EXPECT_EQ(heard.take().count("activeSyncSourceChanged()"), 4);

    calls.take();
    // Offering a default-constructed configuration must not make an unbound channel's source, or
    // null, count as being on offer.
    selection->offer(SyncSourceConfig());
    measurement->setActiveSyncSource(own(unboundChannel()->configuredSyncSource()));
    measurement->setActiveSyncSource(nullptr);
    EXPECT_EQ(calls.take(), Texts());

    // Once NoSource is on offer, null is a real choice: it is announced, and the getter then
    // returns null for it.
    selection->offer(SyncSourceConfig(SyncSourceConfig::Type::NoSource));
    measurement->setActiveSyncSource(nullptr);
    EXPECT_EQ(heard.take(), Texts{"activeSyncSourceChanged()"});
    EXPECT_EQ(measurement->activeSyncSource(), nullptr);
}

TEST_F(Session, OnlyTheInternalTriggerTakesAFrequency)
{
    own(measurement->lineSync())->setSyncFreq(60);
    EXPECT_EQ(calls.take(), Texts());
    checkSettings(own(measurement->internalTriggerSync()), &rig.root->miscModel(),
                  {{"syncFreq", 16.7, "setInternalTriggerFreq(16.7)"}});
}

TEST_F(Session, ASyncSourceAnnouncesTheFrequencyInForceThroughTheThrottle)
{
    const auto line = rig.som->lineSyncSource();
    Recorder sourceHeard(own(measurement->lineSync()));
    // Stabilization is still on, so this value is not the one in force and nothing is told.
    line->unstabilizedFrequencyBecomes(49.0);
    EXPECT_EQ(sourceHeard.take(), Texts());

    // Switching it off puts the 49.0 set before in force, which is told first. The throttle then
    // holds back 49.1, and 49.2 replaces it before anything is sent, so 49.1 is never heard.
    line->stabilizationEnabledBecomes(false);
    line->unstabilizedFrequencyBecomes(49.1);
    line->unstabilizedFrequencyBecomes(49.2);
    ASSERT_TRUE(sourceHeard.waitFor("syncFreqChanged(49.2)"));
    // Without its source the frequency reads as nan, and that is told before the wrapper turns
    // invalid.
    delete line;
    EXPECT_EQ(sourceHeard.take(),
              (Texts{"syncFreqChanged(49)", "syncFreqChanged(49.2)", "syncFreqChanged(nan)", "validChanged(false)"}));
}

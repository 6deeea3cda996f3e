/*
 * Tests the replay controls, above all that several objects on one host controller agree after
 * nested changes. The host loads in the background and passes through states that the client is
 * not shown, while handlers may load, unload or delete from inside a signal. Qt calls receivers in
 * the order in which they were connected, so the tests choose who hears first by the order in
 * which they make objects and connections. They then compare the announcements with what the
 * objects read.
 */
#include <operations/ReplayControls.h>
#include <support/HostTest.h>

using Controller = model::recording::ReplayController;

class Replay : public HostTest
{
protected:
    // Brings the fixture to a loaded, stopped file and empties both records, so that a test sees
    // just its own signals and calls. A failed ASSERT leaves this helper but not the test that
    // called it.
    void load()
    {
        replay->loadFile("run");
        ASSERT_TRUE(heard.waitFor("stateChanged(1)"));
        EXPECT_EQ(heard.takeLine(), "description(Replay of run) state(1) replayFrom(0) replayThrough(60)");
        calls.take();
    }

    // Loading ends from the event loop, so states can be compared only after this wait.
    void settle()
    {
        ASSERT_TRUE(waitUntil([this] { return host->replayState() != Controller::Loading; }));
    }

    Controller *host = rig.root->replayController();
    ReplayControls *replay = own(session()->replay());
    // Declared after replay, since members are initialised in the order of their declaration and
    // this one needs the object.
    Recorder heard{replay};
};

TEST_F(Replay, ALoadedFileTakesSettingsAndCommands)
{
    load();
    replay->play();
    replay->pause();
    replay->stop();
    EXPECT_EQ(heard.takeLine(), "state(3) state(2) state(1)");
    checkSettings(replay, host,
                  {{"replayFrom", 1.5, "setStartReplayAt(1.5 s)"},
                   {"replayThrough", 20, "setEndReplayAt(20 s)"},
                   {"speed", -2, "setReplaySpeedIndex(-2)"},
                   {"speed", 9, "setReplaySpeedIndex(9)"}});
    EXPECT_EQ(own(session()->replay())->description(), "Replay of run");

    replay->unloadFile();
    // Taking all calls of the host shows that unloading comes down to a single reset().
    EXPECT_EQ(calls.take(host), Texts{"reset()"});
    EXPECT_EQ(replay->state(), ReplayControls::ReplayState_NotLoaded);
}

TEST_F(Replay, WithoutAFileItReadsNeutralAndIgnoresCommands)
{
    // The host has a speed of 2, but without a file the client is to read 0.
    host->replaySpeedIndexBecomes(2);
    host->replayStateBecomes(Controller::Loading);
    auto *late = own(session()->replay());
    EXPECT_EQ(replay->state(), ReplayControls::ReplayState_NotLoaded);
    // This object was made during the load and has seen no state that it could show, while the
    // earlier one keeps the NotLoaded it started from.
    EXPECT_EQ(late->state(), ReplayControls::ReplayState_Unknown);

    for (auto *controls : {replay, late}) {
        EXPECT_EQ(text(QVariantList{controls->replayFrom(), controls->replayThrough(), controls->speed()}),
                  "[nan, nan, 0]");
        // A true result says that the property exists and took the value. That nothing was passed
        // on is checked by the empty list of calls at the end.
        for (const char *name : {"replayFrom", "replayThrough", "speed"})
            EXPECT_TRUE(controls->setProperty(name, 1));
        for (const char *name : {"play", "pause", "stop", "unloadFile"})
            EXPECT_TRUE(QMetaObject::invokeMethod(controls, name));
    }
    EXPECT_EQ(calls.take(), Texts());
}

// An object made while the host is in one of the four stands there. One made while the host passes between them stands
// nowhere yet: when the host goes to one and an earlier receiver takes it back at once, that one is where it stands.
TEST_F(Replay, AnObjectStartsFromWhetherTheHostIsInOneOfTheFour)
{
    // A value that, like Loading, has no counterpart among the states shown to a client.
    const auto passing = static_cast<Controller::ReplayState>(4);
    const struct
    {
        Controller::ReplayState first;
        Controller::ReplayState through;
        ReplayControls::ReplayState shown;
    } rows[] = {
        {Controller::Loading, Controller::Stopped, ReplayControls::ReplayState_Stopped},
        {passing, Controller::Replaying, ReplayControls::ReplayState_Replaying},
        {Controller::Paused, Controller::Stopped, ReplayControls::ReplayState_Paused},
    };
    // In the last row the host goes from Paused to Stopped and is taken back at once. The late
    // object hears of the return to Paused first and of Stopped after it, yet must show Paused.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.first);
        host->replayStateBecomes(row.first);
        // Connected before the late object is made, so that the change back is complete before
        // that object hears of the first one.
        const auto back = QObject::connect(host, &Controller::replayStateChanged, [&](auto, auto now) {
            if (now == row.through)
                host->replayStateBecomes(row.first);
        });
        auto *late = own(session()->replay());
        LastHeard lateHeard(late);
        host->replayStateBecomes(row.through);
        // The handler refers to this row and must be gone before the next one begins.
        QObject::disconnect(back);
        EXPECT_EQ(late->state(), row.shown);
        EXPECT_EQ(lateHeard.untrue(), Texts());
    }
}

TEST_F(Replay, TheSettingsComeAndGoWithAFile)
{
    host->startReplayAtBecomes(Timespan::fromSeconds(5));
    host->endReplayAtBecomes(Timespan::fromSeconds(30));
    host->replaySpeedIndexBecomes(2);
    // Each change at the host is announced, but with the neutral value that the client reads while
    // no file is loaded.
    EXPECT_EQ(heard.takeLine(), "replayFrom(nan) replayThrough(nan) speed(0)");

    const std::pair<const char *, std::function<void()>> unloads[] = {
        {"by the client", [this] { replay->unloadFile(); }},
        {"by the host", [this] { host->reset(); }},
    };
    for (const auto &[who, unload] : unloads) {
        SCOPED_TRACE(who);
        replay->loadFile("run");
        ASSERT_TRUE(heard.waitFor("stateChanged(1)"));
        // The values that the host held all along show up with the file.
        EXPECT_EQ(heard.takeLine(), "description(Replay of run) state(1) replayFrom(5) replayThrough(30) speed(2)");
        unload();
        EXPECT_EQ(heard.takeLine(), "description() state(0) replayFrom(nan) replayThrough(nan) speed(0)");
    }
}

// The first object acts once from inside one of its signals; it and a second one end having said what they read.
TEST_F(Replay, EachObjectLastSaysWhatItReadsAlsoWhenAHandlerLoadsOrUnloads)
{
    host->startReplayAtBecomes(Timespan::fromSeconds(5));
    host->endReplayAtBecomes(Timespan::fromSeconds(30));
    host->replaySpeedIndexBecomes(2);
    const auto clientLoads = [this] { replay->loadFile("next"); };
    const auto clientUnloads = [this] { replay->unloadFile(); };
    const auto hostUnloads = [this] { host->reset(); };
    // A row gives the state to begin from, the action that starts the change, the signal to wait
    // for, and what is done from inside it.
    const struct
    {
        bool loaded;
        std::function<void()> start;
        const char *signal;
        std::function<void()> act;
    } rows[] = {
        {false, clientLoads, "stateChanged(1)", clientUnloads},
        {false, clientLoads, "replayThroughChanged(30)", hostUnloads},
        {false, clientLoads, "speedChanged(2)", clientUnloads},
        {true, clientUnloads, "stateChanged(0)", clientLoads},
        {true, hostUnloads, "replayFromChanged(nan)", clientLoads},
        {true, hostUnloads, "speedChanged(0)", hostUnloads},
        {true, [this] { replay->play(); }, "stateChanged(3)", hostUnloads},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.signal);
        if (row.loaded)
            replay->loadFile("run");
        else
            host->reset();
        // A file asked for above must have finished loading, or its signals would mix with those
        // of the row.
        settle();
        ReplayControls *later = own(session()->replay());
        bool acted = false;
        Recorder actor(replay);
        actor.handler = [&] {
            // The flag is set before acting, because the action sends signals that come back into
            // this handler.
            if (!acted && actor.take().contains(row.signal)) {
                acted = true;
                row.act();
            }
        };
        LastHeard laterHeard(later);
        LastHeard firstHeard(replay);

        row.start();
        // An action may have begun another load, and its end belongs to what the objects must have
        // announced.
        settle();
        EXPECT_TRUE(acted);
        EXPECT_EQ(firstHeard.untrue(), Texts());
        EXPECT_EQ(laterHeard.untrue(), Texts());
    }
}

TEST_F(Replay, PassingStatesAndRepeatsAreNotAnnounced)
{
    load();
    // From Stopped, the first Paused is announced as 2. Loading is passed over, the second Paused
    // is then no news, and Replaying gives 3.
    for (const auto state : {Controller::Paused, Controller::Loading, Controller::Paused, Controller::Replaying})
        host->replayStateBecomes(state);
    emit host->datasetDescriptionChanged();
    EXPECT_EQ(heard.takeLine(), "state(2) state(3)");
}

TEST_F(Replay, ACommandFromInsideAStateChangeLeavesNoOtherObjectBehind)
{
    load();
    const auto *laterSession = session();
    const auto *later = own(laterSession->replay());
    replay->play();
    // The unload runs inside the change to Stopped. The later object therefore hears of NotLoaded
    // before it hears of Stopped, and must not go back to the older state.
    QObject::connect(replay, &ReplayControls::stateChanged, [this] { replay->unloadFile(); });
    replay->stop();
    EXPECT_EQ(later->state(), ReplayControls::ReplayState_NotLoaded);
    EXPECT_TRUE(laterSession->online());
}

TEST_F(Replay, LoadingTheNextFileOnGoingOnlineStillShowsTheUnload)
{
    load();
    auto *earlierSession = session();
    auto *later = own(earlierSession->replay());
    Recorder laterHeard(later);
    ReplayControls *newcomer = nullptr;
    // Unloading takes the session online, so the next load begins while the unload is still being
    // announced.
    QObject::connect(earlierSession, &QelMeasurementSession::onlineChanged, [&](bool online) {
        if (online) {
            later->loadFile("next");
            newcomer = own(earlierSession->replay());
        }
    });

    later->unloadFile();
    // The host is loading again by now. The later object still shows the unload, and the newcomer,
    // made during the load, shows -1 for unknown.
    EXPECT_EQ(text(QVariantList{later->state(), later->replayThrough(), newcomer->state()}), "[0, nan, -1]");
    ASSERT_TRUE(laterHeard.waitFor("stateChanged(1)"));
    // Both objects must have announced the whole unload before the first signal of the next file.
    for (Recorder *each : {&heard, &laterHeard})
        EXPECT_EQ(each->takeLine(),
                  "description() state(0) replayFrom(nan) replayThrough(nan) description(Replay of next) state(1) "
                  "replayFrom(0) replayThrough(60)");
    EXPECT_EQ(newcomer->state(), ReplayControls::ReplayState_Stopped);
}

TEST_F(Replay, AnUnloadDuringALoadOfTheHostsOwnIsShownEvenWhenAnEarlierReceiverLoadsAgain)
{
    load();
    // This connection stands between the two objects: replay was connected before it, and the
    // later one is made after it and hears of the unload once the next load has begun.
    QObject::connect(host, &Controller::replayStateChanged, [this](auto, Controller::ReplayState now) {
        if (now == Controller::NotLoaded)
            replay->loadFile("next");
    });
    auto *later = own(session()->replay());
    Recorder laterHeard(later);

    // The host begins a load by itself, which no object announces, so the objects still show the
    // old file when the unload comes.
    host->requestLoad();
    later->unloadFile();
    EXPECT_EQ(later->state(), ReplayControls::ReplayState_NotLoaded);
    ASSERT_TRUE(laterHeard.waitFor("stateChanged(1)"));
    EXPECT_EQ(laterHeard.takeLine(),
              "description() state(0) replayFrom(nan) replayThrough(nan) description(Replay of next) state(1) "
              "replayFrom(0) replayThrough(60)");
}

TEST_F(Replay, TwoPassingStatesInARowLeaveNoObjectBehind)
{
    load();
    const auto passing = static_cast<Controller::ReplayState>(4);
    // The host's own, ahead of every object that follows.
    QObject::connect(host, &Controller::replayStateChanged, [this, passing](auto, Controller::ReplayState now) {
        if (now == Controller::Loading)
            host->replayStateBecomes(passing);
    });
    auto *laterSession = session();
    auto *later = own(laterSession->replay());
    QObject::connect(laterSession, &QelMeasurementSession::onlineChanged, [later](bool online) {
        if (online)
            later->loadFile("next");
    });
    Recorder laterHeard(later);
    Recorder sessionHeard(laterSession);

    later->unloadFile();
    runEventLoop();
    EXPECT_EQ(host->replayState(), passing);
    // The last state that could be shown was NotLoaded, and it stays although the host has moved
    // on twice.
    EXPECT_EQ(text(QVariantList{later->state(), later->replayThrough()}), "[0, nan]");
    EXPECT_EQ(laterHeard.takeLine(), "description() state(0) replayFrom(nan) replayThrough(nan)");
    EXPECT_EQ(sessionHeard.take().last(), "onlineChanged(false)");
    calls.take();
    // What the object shows decides whether a command goes out, and it shows no file.
    later->play();
    EXPECT_EQ(calls.take(), Texts());
}

// Later receivers hear of the nested changes first, and of the one that caused them last.
TEST_F(Replay, EveryObjectEndsInTheLastStateThatTheHostWasInHoweverChangesNest)
{
    const Controller::ReplayState states[] = {Controller::NotLoaded, Controller::Loading, Controller::Stopped,
                                              Controller::Replaying};
    const std::map<int, int> published{
        {Controller::NotLoaded, 0}, {Controller::Stopped, 1}, {Controller::Replaying, 3}};

    QList<Controller::ReplayState> path;
    int expected = 0;
    const auto step = [&] {
        const auto state = path.takeFirst();
        // As with loadFile, which unloads first.
        if (state == Controller::Loading && host->replayState() != Controller::NotLoaded)
            return;
        // Set before the host changes, because nested steps run inside the call below and set
        // later values, which must not be overwritten on the way back. Loading is not published
        // and leaves the value alone.
        expected = published.contains(state) ? published.at(state) : expected;
        host->replayStateBecomes(state);
    };
    // Each bit says whether the next step is taken from inside the signal.
    int nesting = 0;
    // Each look takes one bit, lowest first. With 5, the first signal takes a step inside; the
    // signal of that step finds a 0 and returns; the first one then finds the last 1 and takes
    // another.
    QObject::connect(host, &Controller::replayStateChanged, [&] {
        while (!path.isEmpty() && (std::exchange(nesting, nesting / 2) % 2 != 0))
            step();
    });
    // Made after the handler, so it hears nested changes in reverse, while replay was connected
    // before the handler and hears them in order.
    const auto *later = own(session()->replay());

    // The low eight bits pick four states, two bits each, and the rest is the nesting. Row 795 is
    // 3 * 256 + 27, and 27 gives Replaying, Stopped, Loading, NotLoaded. The host's state carries
    // over from one row to the next.
    for (int row = 0; row < 256 * 64; ++row) {
        for (const int shift : {0, 2, 4, 6})
            path << states[(row >> shift) % 4];
        nesting = row / 256;
        while (!path.isEmpty())
            step();
        ASSERT_EQ(replay->state(), expected) << row;
        ASSERT_EQ(later->state(), expected) << row;
    }
}

TEST_F(Replay, OnlyAFileUrlIsTurnedIntoAPath)
{
    // Percent signs are decoded in a file URL only. In a plain path they and the # may be part of
    // the name, and a drive letter must not pass for a scheme.
    const std::pair<QString, QString> rows[] = {{"file:///data/first%20run", "/data/first run"},
                                                {"data/50%20#1", "data/50%20#1"},
                                                {"C:\\data\\run", "C:\\data\\run"},
                                                {"ftp://lab/run", "ftp://lab/run"}};
    for (const auto &[file, path] : rows) {
        replay->loadFile(file);
        EXPECT_EQ(calls.take(host), (Texts{"maybeUnload()", "setFilename(" + path + ')', "requestLoad()"}));
    }
}

TEST_F(Replay, ALoadEndsWhenTheControllerGoesHalfway)
{
    // The controller dies inside setFilename(), so the load must notice this and leave out
    // requestLoad().
    QObject::connect(host, &Controller::filenameChanged, [this] { delete host; });
    replay->loadFile("run");
    EXPECT_EQ(calls.take(), (Texts{"maybeUnload()", "setFilename(run)"}));
    EXPECT_EQ(heard.takeLine(), "state(-1) replayFrom(nan) replayThrough(nan) speed(0) valid(false)");
}

TEST_F(Replay, AClientMayDeleteItFromAnySignalOfTheLoss)
{
    for (const char *signal :
         {"stateChanged", "replayFromChanged", "replayThroughChanged", "speedChanged", "descriptionChanged"}) {
        SCOPED_TRACE(signal);
        // The controller is destroyed in every round, so each signal gets a rig of its own.
        standin::Rig other;
        Controller *controller = other.root->replayController();
        // With a description and a stopped file in place, the loss has something to announce for
        // every signal in the list.
        controller->datasetDescriptionBecomes("Replay of run");
        controller->replayStateBecomes(Controller::Stopped);
        const QPointer doomed = own(new ReplayControls(other.root, nullptr));
        Recorder listener(doomed);
        // The object is deleted from inside its own signal. What is left of its handling of the
        // loss may not touch it any more.
        listener.handler = [&] {
            if (listener.take().join(' ').contains(signal))
                delete doomed;
        };
        delete controller;
        EXPECT_FALSE(doomed);
    }
}

TEST_F(Replay, ALossAlsoWithdrawsTheDescription)
{
    load();
    delete host;
    EXPECT_EQ(heard.takeLine(), "state(-1) replayFrom(nan) replayThrough(nan) speed(0) description() valid(false)");
}

#include <operations/ReplayControls.h>
#include <support/HostTest.h>

#include <deque>
#include <random>

namespace {

using Controller = model::recording::ReplayController;

/// Every state of the host, with one more that it only passes through, as Loading.
constexpr std::array hostStates{Controller::NotLoaded, Controller::Loading,   static_cast<Controller::ReplayState>(4),
                                Controller::Stopped,   Controller::Replaying, Controller::Paused};

std::optional<int> shown(int hostState)
{
    const std::map<int, int> published{
        {Controller::NotLoaded, 0}, {Controller::Stopped, 1}, {Controller::Replaying, 3}, {Controller::Paused, 2}};
    return published.contains(hostState) ? std::optional(published.at(hostState)) : std::nullopt;
}

/// An object in the client's hands, with the host's path from the moment that it was made.
struct Held
{
    QPointer<QelMeasurementSession> session;
    QPointer<ReplayControls> replay;
    qsizetype since;
    std::unique_ptr<Recorder> actor;
    std::unique_ptr<LastHeard> heard;
};

} // namespace

/// The host and a client both act from inside the host's signals and from inside the objects' own, and objects come
/// at any moment. Once all has settled, each object shows the host's state, and what it last said of each property is
/// what that reads.
class RandomReplay : public HostTest
{
protected:
    RandomReplay()
    {
        // First of all, so that it sees the host's path in order.
        QObject::connect(host, &Controller::replayStateChanged,
                         [this](auto, Controller::ReplayState now) { path << now; });
        // The host's own, ahead of every object.
        QObject::connect(host, &Controller::replayStateChanged, [this] { react(); });
        path << host->replayState();
    }

    int below(int count) { return static_cast<int>(random() % count); }

    /// Those of the four that the host has been in since the object was made.
    QSet<int> seenBy(const Held &held) const
    {
        QSet<int> states;
        for (auto i = held.since; i < path.size(); ++i) {
            if (const auto state = shown(path[i]))
                states << *state;
        }
        return states;
    }

    void check(const Held &held)
    {
        const int state = held.replay->state();
        EXPECT_EQ(held.heard->untrue(), Texts());
        if (const auto present = shown(host->replayState())) {
            EXPECT_EQ(state, *present);
        } else {
            // News that comes newest first does not always tell in which order the host went through the states
            // that it has left, so here it is one of them.
            const QSet<int> seen = seenBy(held);
            EXPECT_TRUE(seen.isEmpty() ? state == ReplayControls::ReplayState_Unknown : seen.contains(state));
        }
    }

    void make()
    {
        auto *session = own(this->session());
        QObject::connect(session, &QelMeasurementSession::onlineChanged, [this] { react(); });
        auto *replay = own(session->replay());
        Held &held =
            hands.emplace_back(Held{session, replay, path.size() - 1, std::make_unique<Recorder>(replay), nullptr});
        held.actor->handler = [this] { react(); };
        // After the handler that acts, as a later receiver.
        held.heard = std::make_unique<LastHeard>(replay);
    }

    void hostActs()
    {
        switch (below(6)) {
        case 0:
            return host->requestLoad();
        case 1:
            return host->startReplayAtBecomes(Timespan::fromSeconds(below(4)));
        case 2:
            return host->replaySpeedIndexBecomes(below(3));
        default:
            return host->replayStateBecomes(hostStates[below(hostStates.size())]);
        }
    }

    void clientActs()
    {
        ReplayControls *replay = hands[below(hands.size())].replay;
        switch (below(7)) {
        case 0:
            return replay->loadFile(below(4) == 0 ? "" : "run");
        case 1:
            return replay->unloadFile();
        case 2:
            return replay->play();
        case 3:
            return replay->pause();
        case 4:
            return replay->stop();
        case 5:
            return replay->setReplayThrough(below(4) * 10);
        default:
            return make();
        }
    }

    void act() { below(3) == 0 ? hostActs() : clientActs(); }

    void react()
    {
        if (reactionsLeft > 0 && below(3) == 0) {
            --reactionsLeft;
            act();
        }
    }

    void play(unsigned seed)
    {
        random.seed(seed);
        make();
        for (int step = 0; step < 60 && !HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            reactionsLeft = 8;
            act();
            reactionsLeft = 0;
            runEventLoop();
            for (const Held &held : hands)
                check(held);
            for (; hands.size() > 12; hands.pop_front()) {
                delete hands.front().replay;
                delete hands.front().session;
            }
        }
    }

    Controller *host = rig.root->replayController();
    QList<int> path;
    std::deque<Held> hands;
    int reactionsLeft = 0;
    std::mt19937 random;
};

TEST_F(RandomReplay, EveryObjectEndsInTheHostsStateAndLastSaysWhatItReads)
{
    for (unsigned seed = 1; seed <= 300 && !HasFailure(); ++seed)
        play(seed);
}

/*
 * Tests a throttler that lets the first call through at once and holds back later ones until an
 * interval has passed, keeping the latest. The delivery of a held call needs a running event loop,
 * so the tests spin one and then compare the values that arrived. Lifetimes are varied too: of
 * copies, of the original and of the policy that the throttlers are made from.
 */
#include <binding/CallThrottler.h>
#include <support/Recorder.h>

#include <gtest/gtest.h>

using namespace qalvex::utilities;

class Throttling : public testing::Test
{
protected:
    auto deliver()
    {
        return [this](double value) { delivered << QString::number(value); };
    }

    CallThrottler<double> makeThrottler() { return CallThrottler<double>(deliver(), *policy); }

    // Held by pointer so that a test can destroy the policy ahead of its throttlers.
    std::unique_ptr<ThrottlePolicy> policy = std::make_unique<TimerBasedThrottlePolicy>(Timespan::fromSeconds(0.02));
    Texts delivered;
};

TEST_F(Throttling, TheFirstCallPassesAndOfABurstOnlyTheLatestFollows)
{
    const auto throttler = makeThrottler();
    // A copy shares the throttling of its original, so its 3 supersedes the 2. The other throttler
    // has the same policy but a state of its own, and its 10 passes at once.
    const auto copy = throttler;
    const auto other = makeThrottler();
    throttler(1);
    throttler(2);
    copy(3);
    other(10);
    EXPECT_EQ(delivered, (Texts{"1", "10"}));

    ASSERT_TRUE(waitUntil([&] { return delivered.size() > 2; }));
    // Keeps the loop going so that a surplus delivery of 2 would show.
    runEventLoop(60);
    EXPECT_EQ(delivered, (Texts{"1", "10", "3"}));

    runEventLoop();
    throttler(4);
    EXPECT_EQ(delivered.last(), "4") << "After a quiet interval a call passes at once again";
}

TEST_F(Throttling, ACallMadeFromADeferredOneWaitsForItsOwnTurn)
{
    // Optional, so that the callback can refer to the throttler that runs it.
    std::optional<CallThrottler<double>> throttler;
    throttler.emplace(
        [&](double value) {
            // Calls before it records: if the 3 passed at once, the order would be 1, 3, 2.
            if (value == 2)
                (*throttler)(3);
            delivered << QString::number(value);
        },
        *policy);
    (*throttler)(1);
    (*throttler)(2);
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 3; }));
    EXPECT_EQ(delivered, (Texts{"1", "2", "3"}));
}

TEST_F(Throttling, ADestroyedThrottlerIsNeverFiredAndHoldsUpNoOther)
{
    std::optional<CallThrottler<double>> doomed(std::in_place, deliver(), *policy);
    const auto survivor = makeThrottler();
    (*doomed)(1);
    (*doomed)(2);
    survivor(10);
    survivor(20);
    // Both throttlers have a call held back at this point; the 2 must vanish without taking the 20
    // with it.
    doomed.reset();
    ASSERT_TRUE(waitUntil([&] { return delivered.contains("20"); }));
    EXPECT_EQ(delivered, (Texts{"1", "10", "20"}));
}

TEST_F(Throttling, OnceTheOriginalIsGoneNoCopyCallsBack)
{
    std::optional<CallThrottler<double>> original(std::in_place, deliver(), *policy);
    const auto copy = *original;
    const CallThrottler<double> moved(std::move(*original));
    copy(1);
    copy(2);
    // Ends the callbacks for the copy and the moved-to object alike, even though this one has been
    // moved from.
    original.reset();
    copy(3);
    moved(4);
    runEventLoop(60);
    EXPECT_EQ(delivered, (Texts{"1"})) << "Neither the call held back nor a later one runs, also through a move";
}

TEST_F(Throttling, AThrottlerMayOutliveItsPolicy)
{
    const auto throttler = makeThrottler();
    throttler(1);
    throttler(2);
    // The 2 is still held back here and is not delivered any more, while the 3 gets through
    // without a policy.
    policy.reset();
    throttler(3);
    runEventLoop(40);
    EXPECT_EQ(delivered, (Texts{"1", "3"}));
}

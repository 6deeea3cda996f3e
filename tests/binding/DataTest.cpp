/*
 * Tests value nodes that signal their changes: stores that are set, values derived from them and
 * sensors that are sampled. Subscribers write the old and new value to one shared list, which
 * shows both whether and in what order nodes signal.
 */
#include <binding/data/Data.h>
#include <support/Text.h>

#include <gtest/gtest.h>

using namespace qalvex::data;

class DataNodes : public testing::Test
{
protected:
    // Takes the handle by reference, since a subscription lasts as long as the handle it was made
    // through.
    void watch(ConstData<int> &data, const QString &name)
    {
        data.subscribe([this, name](int old, int now) { heard << QString("%1 %2>%3").arg(name).arg(old).arg(now); });
    }

    Store<int> a{1};
    Store<int> b{2};
    Texts heard;
};

TEST_F(DataNodes, DependantsSignalFirstAndOnlyOnAChange)
{
    auto product = derive(std::multiplies<int>(), a, b);
    watch(a, "a");
    watch(b, "b");
    watch(product, "product");

    a.set(1);
    a.set(0);
    // The product stays 0 * 5 = 0, so b alone signals. signalAll() further down signals
    // regardless, with equal old and new values.
    b.set(5);
    a.node()->signalAll();
    EXPECT_EQ(heard, (Texts{"product 2>0", "a 1>0", "b 2>5", "product 0>0", "a 0>0"}));
}

TEST_F(DataNodes, ASensorChangesOnlyWhenSampled)
{
    int outside = 7;
    Sensor<int> sensor([&] { return outside; });
    watch(sensor, "sensor");
    // The sensor holds 7 from its construction, so this sample is no change.
    sensor.sample();
    outside = 8;
    EXPECT_EQ(sensor.value(), 7);
    sensor.sample();
    EXPECT_EQ(heard, Texts{"sensor 7>8"});
}

TEST_F(DataNodes, ASubscriptionEndsWithTheHandleThatMadeIt)
{
    watch(a, "kept");
    {
        ConstData<int> copy = a;
        watch(copy, "dropped");
    }
    a.set(3);
    EXPECT_EQ(heard, Texts{"kept 1>3"});
}

TEST_F(DataNodes, DependantsMayComeAndGoDuringAnUpdate)
{
    auto first = derive(std::plus<int>(), a, b);
    std::optional second = derive(std::plus<int>(), a, b);
    std::vector<ConstData<int>> newcomers;
    watch(*second, "second");
    first.subscribe([&](int, int) {
        // Destroys a dependant of the same store before its own subscriber was told, so nothing is
        // heard.
        second.reset();
        for (int i = 0; i < 20; ++i)
            newcomers.push_back(derive(std::plus<int>(), a, b));
    });

    a.set(10);
    EXPECT_EQ(heard, Texts());
    b.set(5);
    // A node derived in the middle of the update follows later ones as well: 10 + 5.
    EXPECT_EQ(newcomers.front().value(), 15);
}

TEST_F(DataNodes, AGuardedSubscriberDoesNotHearItsOwnChange)
{
    a.subscribeGuarded([this](int now) {
        heard << QString::number(now);
        // Without the guard this would call itself without end, as each call sets a new value.
        a.set(now + 1);
    });
    a.set(10);
    a.set(20);
    EXPECT_EQ(heard, (Texts{"10", "20"}));
    EXPECT_EQ(a.value(), 21);
}

/*
 * Tests how a property value is announced by signal when receivers interfere. A small QObject
 * announces changes from its setter and offers a second method that announces in any case; the
 * fixture connects two receivers, of which the first can change, re-announce or delete the object
 * while a signal is still being delivered.
 */
#include <binding/Announcement.h>
#include <support/Text.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Level : public QObject
{
    Q_OBJECT

public:
    double level() const { return m_level; }

    void setLevel(double level)
    {
        // Stored before announcing, because the announcement is given the getter and not the
        // value.
        m_level = level;
        m_announcement.ifChanged(this, &Level::level, &Level::levelChanged);
    }

    void announce() { m_announcement.always(this, &Level::level, &Level::levelChanged); }

signals:
    void levelChanged(double level);

private:
    double m_level = 0;
    binding::Announcement<double> m_announcement;
};

} // namespace

class Announcing : public testing::Test
{
protected:
    /// Notes what each of two receivers hears; the earlier one runs the handler first.
    Announcing()
    {
        QObject::connect(&level, &Level::levelChanged, [this](double value) {
            // Noted before the handler runs, so that the list shows the order of arrival and not
            // that of the nested calls returning.
            first << QString::number(value);
            if (handler)
                handler(value);
        });
        QObject::connect(&level, &Level::levelChanged, [this](double value) { second << QString::number(value); });
    }

    Level level;
    std::function<void(double)> handler;
    Texts first;
    Texts second;
};

TEST_F(Announcing, ANestedChangeReachesEveryReceiverAfterTheOneItSupersedes)
{
    handler = [this](double value) {
        if (value < 3)
            level.setLevel(value + 1);
    };
    level.setLevel(1);
    EXPECT_EQ(first, (Texts{"1", "2", "3"}));
    // With a plain nested emit the second receiver would hear 3, 2, 1 and be left with an outdated
    // value.
    EXPECT_EQ(second, (Texts{"1", "2", "3"}));
}

TEST_F(Announcing, OnlyAChangeIsAnnouncedUnlessAskedForInAnyCase)
{
    level.setLevel(0);
    // Two nans count as equal here although they compare unequal, so the second call is silent and
    // the other "nan" comes from announce().
    level.setLevel(std::nan(""));
    level.setLevel(std::nan(""));
    level.announce();
    EXPECT_EQ(second, (Texts{"nan", "nan"}));

    // Back to what was carried: nothing more to say, unless a nested announcement is to be made in any case.
    second.clear();
    handler = [this](double) {
        handler = nullptr;
        level.setLevel(5);
        level.setLevel(std::nan(""));
    };
    level.setLevel(1);
    // The 5 is overwritten before its turn comes, so the second receiver goes straight from 1 to
    // nan.
    EXPECT_EQ(second, (Texts{"1", "nan"}));

    second.clear();
    handler = [this](double) {
        handler = nullptr;
        level.announce();
    };
    level.announce();
    EXPECT_EQ(second, (Texts{"nan", "nan"}));
}

TEST_F(Announcing, AReceiverMayDeleteTheObject)
{
    auto *doomed = new Level;
    int calls = 0;
    QObject::connect(doomed, &Level::levelChanged, [&] {
        ++calls;
        // Still waiting when the object is deleted. It must not be delivered afterwards: calls
        // would reach 2, or the second receiver would see a value other than 1.
        doomed->setLevel(2);
        delete doomed;
    });
    QObject::connect(doomed, &Level::levelChanged, [&](double value) { EXPECT_EQ(value, 1); });
    doomed->setLevel(1);
    EXPECT_EQ(calls, 1);
}

#include "AnnouncementTest.moc"

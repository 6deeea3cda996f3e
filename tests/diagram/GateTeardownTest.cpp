/*
 * Destroys collections and rectangles while a client acts from inside their last signals, and
 * records what the dying objects still say. The first test deletes a collection whose rectangles
 * live on and hear its end, then reads the host's list to see that the client's action arrived.
 * The second deletes a rectangle itself and changes the host from its destroyed signal. Both loop
 * over a table of cases and leave the deletion of host objects to the end, because nothing here
 * builds them again.
 */
#include <channel/ChScopeOptions.h>
#include <operations/PDLocalizationControls.h>
#include <support/GateTest.h>

/// Once a collection's or a rectangle's destruction has begun, nothing of the host reaches it, and it says nothing but
/// that it is destroyed. Clients that act from inside the last signals must not lead the host to it.
class GateTeardown : public GateTest
{
protected:
    /// The holder of the host's list, destroyed.
    void loseHostList()
    {
        // The object that holds the list depends on the diagram. Once it is deleted, no later case
        // of the same test can use the host's gates.
        if (isPrpd)
            delete gating;
        else
            delete controller;
    }

    // The edges read xFrom, xTo, yFrom, yTo. Both gates end at x = 90 and differ in the other
    // three edges, so the text of a list shows which gate is left.
    const Gate a{10, 90, 1, 2};
    const Gate b{0, 90, 3, 4};
};

INSTANTIATE_TEST_SUITE_P(, GateTeardown, GateTest::diagrams());

TEST_P(GateTeardown, ACollectionDestroyedAheadOfItsRectanglesHearsNothingMore)
{
    struct Answer
    {
        const char *name;
        std::function<void()> act;
        // Null marks the case that leaves no host list to read.
        const char *hostAfter;
    };
    // The host's list goes last, for the rest need it.
    const QList<Answer> answers{
        {"the host changes the list", [this] { hostTakes({b}); }, "[[0, 90, 3, 4]]"},
        {"another collection removes a gate", [this] { readCollection()->removeGateAtIndex(0); }, "[[0, 90, 3, 4]]"},
        {"a rectangle of another collection edits",
         [this] { own<Rectangle>(readCollection()->gates()).first()->setYTo(9); }, "[[10, 90, 1, 9], [0, 90, 3, 4]]"},
        {"the host's list goes", [this] { loseHostList(); }, nullptr},
    };
    for (const bool onZeroedEdge : {false, true}) {
        for (const auto &[name, act, hostAfter] : answers) {
            // The table is walked twice, so the last row is not the last case. Run in the first
            // pass, it would leave the second pass without a host; it is skipped there and ends
            // the test through the break below.
            if (!hostAfter && !onZeroedEdge)
                continue;
            SCOPED_TRACE(QString("%1, on %2").arg(name, onZeroedEdge ? "a zeroed edge" : "validChanged").toStdString());
            hostTakes({a, b});
            auto *collection = readCollection();
            Rectangle *following = own<Rectangle>(collection->gates()).first();
            // A rectangle from gates() and one from gateAtIndex() stand for the same gate, but
            // only the first has an index to lose when the collection goes.
            Rectangle *byIndex = own(collection->gateAtIndex(0));
            QObject context;
            // The action runs once, even if the signal comes again while it works. The init
            // capture copies act, since C++17 does not let a lambda capture a structured binding
            // implicitly.
            auto answer = [&, act = act, once = false]() mutable {
                if (!std::exchange(once, true))
                    act();
            };
            if (onZeroedEdge) {
                // Acts halfway through the end: xFrom and xTo have been announced as 0, the y
                // edges not yet.
                QObject::connect(byIndex, &Rectangle::xToChanged, &context, [=](double x) mutable {
                    if (x == 0)
                        answer();
                });
            } else {
                QObject::connect(following, &Rectangle::validChanged, &context, answer);
            }
            Recorder heard(following);
            Recorder heardByIndex(byIndex);

            delete collection;
            // When another collection's rectangle sets yTo to 9, the host has the 9, yet this
            // record holds yTo(0) alone.
            EXPECT_EQ(heard.takeLine(),
                      "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(-1)");
            EXPECT_EQ(heardByIndex.takeLine(), "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false)");
            if (!hostAfter)
                break;
            EXPECT_EQ(hostGates(), hostAfter);
            // Gate b is the last one in each of the three remaining outcomes, so a new collection
            // must show it there.
            EXPECT_EQ(shownBy(own<Rectangle>(readCollection()->gates()).last()), "[0, 90, 3, 4]");
        }
    }
}

TEST_P(GateTeardown, ARectangleSaysNothingOnceItsDestructionHasBegun)
{
    struct Doomed
    {
        const char *name;
        std::function<Rectangle *()> make;
        std::function<void()> changeHost;
        std::function<void()> destroyOwner;
    };
    // Shared by the rows: ofGates sets it and destroyOwner deletes it, so make has to run first in
    // each round.
    GateCollection *collection = nullptr;
    model::PDScopeTriggerSelectionModel *scopeTrigger = rig.parts(1).scopeTrigger;
    model::PDLocTriggerSelectionModel *localizationTrigger = rig.root->standardModel().pdLocTriggerSelectionModel();
    const auto ofGates = [&](bool follows) {
        hostTakes({a, b});
        collection = readCollection();
        return follows ? own<Rectangle>(collection->gates()).first() : collection->gateAtIndex(0);
    };
    // Each change alters the very gate that the rectangle stands for, such as xTo from 90 to 300,
    // so a rectangle that still listened would have news.
    const QList<Doomed> table{
        {"a rectangle from gates", [&] { return ofGates(true); },
         [&] {
             hostTakes({{10, 300, 1, 2}, b});
         },
         [&] { delete collection; }},
        {"a rectangle from gateAtIndex", [&] { return ofGates(false); },
         [&] {
             hostTakes({{10, 300, 1, 2}, b});
         },
         [&] { delete collection; }},
        {"the scope's area",
         [&] {
             scopeTrigger->selectionBecomes(Gate(0.1, 0.5, 1, 2));
             return own(channel(1)->scope())->areaOfInterest();
         },
         [&] { scopeTrigger->selectionBecomes(Gate(0.1, 0.8, 1, 2)); }, [&] { delete scopeTrigger; }},
        {"the localisation's area",
         [&] {
             localizationTrigger->selectionBecomes(Gate(0.1, 0.5, 1, 2));
             return own(session()->pdLocalization())->areaOfInterest();
         },
         [&] { localizationTrigger->selectionBecomes(Gate(0.1, 0.9, 1, 2)); }, [&] { delete localizationTrigger; }},
    };
    // Destroying the owner goes last for each, for the host objects do not come back.
    for (const bool destroyingTheOwner : {false, true}) {
        for (const Doomed &doomed : table) {
            SCOPED_TRACE(QString("%1, %2")
                             .arg(doomed.name, destroyingTheOwner ? "owner destroyed" : "host changed")
                             .toStdString());
            Rectangle *rectangle = doomed.make();
            // An invalid rectangle would have nothing to announce, and its silence would prove
            // nothing.
            ASSERT_TRUE(rectangle && rectangle->valid());
            Recorder heard(rectangle);
            // QObject's destructor emits destroyed, so the host changes when the rectangle's own
            // destructor has already run.
            QObject::connect(rectangle, &QObject::destroyed,
                             destroyingTheOwner ? doomed.destroyOwner : doomed.changeHost);
            delete rectangle;
            // Not even validChanged is heard, unlike when a collection dies and its rectangles
            // outlive it.
            EXPECT_EQ(heard.take(), Texts());
        }
    }
}

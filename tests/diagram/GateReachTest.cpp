/*
 * Checks what a rectangle and its collection tell their receivers, and what the host's list holds,
 * when gates are lost, cut off, deleted or changed in the middle of a signal. The GateReach tests
 * run once per diagram: they give the host a list, read rectangles through a collection, act, then
 * compare the recorded signals with the host's list. Many handlers act from inside a signal, so
 * the order in which handlers and recorders are connected is part of the test. The last test puts
 * the areas of interest through a deletion in the same way.
 */
#include <channel/ChScopeOptions.h>
#include <operations/PDLocalizationControls.h>
#include <support/GateTest.h>

namespace {

/// Has the rectangle deleted from inside its signal once that carries the value.
template <class Value>
std::function<void(AutomationRectangle *)> deletesOn(void (AutomationRectangle::*signal)(Value), Value value)
{
    // The returned function only makes the connection; the deletion happens later, inside the
    // emission. The signal and the value are captured by copy, as both outlive this call. The
    // comparison is exact, so a double has to arrive unrounded.
    return [=](AutomationRectangle *rectangle) {
        QObject::connect(rectangle, signal, [rectangle, value](Value now) {
            if (now == value)
                rectangle->deleteRectangle();
        });
    };
}

} // namespace

/// A rectangle is valid while its edits and its deletion reach the host, and says so when that ends.
class GateReach : public GateTest
{
protected:
    /// A way to take the host's list away from a diagram over a rig of its own.
    struct Loss
    {
        const char *name;
        std::function<void(const standin::Rig &)> lose;
        // Set for the losses that the loop skips when the diagram is VIRDA.
        bool prpdAndLombeOnly;
    };

    // Fills the list of the rig passed in, not the fixture's own one as hostTakes() does. PRPD
    // keeps its phase in fractions of a period, so its gates are converted first; the other
    // diagrams take them as they are. There the list holder has to be a VIRDAControllerBase, or
    // the cast gives null.
    void hostOf(const standin::Rig &rig, const Gates &gates) const
    {
        if (isPrpd)
            rig.parts(0).gating->phaseAmpGatesBecomes(inHostUnits(gates));
        else
            qobject_cast<model::VIRDAControllerBase *>(listHolder(GetParam(), rig))->logicalGatesBecomes(gates);
    }

    // The order is xFrom, xTo, yFrom, yTo. Every value of this gate differs from 0, so each edge
    // signals when it falls to 0.
    const Gate a{10, 90, 1, 2};
    // Starts at x 0, so a rectangle of this gate has no xFrom change to tell when its values fall
    // to 0. The expected lines for it therefore begin with xTo(0).
    const Gate b{0, 90, 3, 4};
};

INSTANTIATE_TEST_SUITE_P(, GateReach, GateTest::diagrams());

TEST_P(GateReach, OnceTheHostsListIsGoneEveryRectangleSaysSoAndTheCollectionListsNone)
{
    // A loss takes away part of the rig for good, which is why each one runs on a fresh rig below.
    const QList<Loss> losses{
        {"channel removed", [](const auto &rig) { rig.som->removeChannelGroup(rig.node(0)); }, true},
        {"unit removed", [](const auto &rig) { rig.som->removeUnit(rig.som->auNodes().first()); }, true},
        {"list holder destroyed", [this](const auto &rig) { delete listHolder(GetParam(), rig); }, false},
    };
    for (const Loss &loss : losses) {
        if (loss.prpdAndLombeOnly && GetParam() == "VIRDA")
            continue;
        SCOPED_TRACE(loss.name);
        const standin::Rig rig;
        bringToLife(rig);
        hostOf(rig, {a, b});
        const auto diagram = diagramOver(GetParam(), rig);
        // Each reading of the property hands its caller a collection to own. The second reading
        // further down goes to an owner of its own, so the two have to be different objects.
        const std::unique_ptr<GateCollection> collection(diagram->property("gates").value<GateCollection *>());
        ASSERT_TRUE(collection);
        const auto following = own<Rectangle>(collection->gates());
        Rectangle *byIndex = own(collection->gateAtIndex(1));
        // A second collection hears of the loss after the first, whose receivers may edit through it meanwhile.
        const std::unique_ptr<GateCollection> second(diagram->property("gates").value<GateCollection *>());
        Rectangle *other = own<Rectangle>(second->gates()).first();
        // Both start at what must not be read, so the test also fails if the handler below never
        // runs.
        bool readValid = true;
        double readXFrom = -1;
        // Runs while the first collection is announcing the loss. The other rectangle has heard
        // nothing yet, but its edit must already be refused: it reads as invalid with xFrom 0, not
        // 45.
        QObject::connect(following[0], &Rectangle::validChanged, [&] {
            other->setXFrom(45);
            readValid = other->valid();
            readXFrom = other->xFrom();
        });
        Recorder heard(following[0]);
        Recorder heardByIndex(byIndex);
        Recorder heardByOther(other);
        Recorder list(collection.get());

        loss.lose(rig);
        // Gate a falls from 10, 90, 1, 2 with width 80 and height 1 to zeros, and its index from 0
        // to -1. The other rectangle is expected to tell the same line once, with no trace of the
        // 45.
        const QString zeros = "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(-1)";
        EXPECT_EQ(heard.takeLine(), zeros);
        EXPECT_EQ(heardByOther.takeLine(), zeros);
        EXPECT_FALSE(readValid);
        EXPECT_EQ(readXFrom, 0.0);
        // No xFrom, which was 0 before, and no idxInCollection, which the rectangles from gates()
        // do tell.
        EXPECT_EQ(heardByIndex.takeLine(), "xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false)");
        EXPECT_EQ(list.takeLine(), "gates()");
        for (Rectangle *rectangle : following + QList{byIndex}) {
            EXPECT_FALSE(rectangle->valid());
            EXPECT_EQ(rectangle->idxInCollection(), -1);
            // A fresh recorder hears only what comes after the loss: neither the edit nor the
            // deletion may emit anything, deleteInitiated() included.
            Recorder quiet(rectangle);
            rectangle->setXTo(33);
            rectangle->deleteRectangle();
            EXPECT_EQ(rectangle->xTo(), 0.0);
            EXPECT_EQ(quiet.take(), Texts());
        }
        EXPECT_EQ(collection->gates(), QVariantList());
        EXPECT_FALSE(collection->gateAtIndex(0) || collection->removeGateAtIndex(0));
    }
}

// Neither an edit nor a deletion that went nowhere may read back.
TEST_P(GateReach, ARectangleCutOffFromItsCollectionIsInvalidForGood)
{
    const QList<std::pair<const char *, std::function<void(GateCollection *, Rectangle *)>>> cuts{
        {"collection destroyed", [](GateCollection *collection, Rectangle *) { delete collection; }},
        {"rectangle disconnected", [](GateCollection *, Rectangle *rectangle) { rectangle->disconnect(); }},
    };
    for (const auto &[name, cut] : cuts) {
        SCOPED_TRACE(name);
        hostTakes({a, b});
        // A plain pointer, because the first cut deletes the collection itself; the other one
        // leaves that to the end of the round.
        auto *collection = readCollection();
        Rectangle *rectangle = own<Rectangle>(collection->gates()).first();
        Recorder heard(rectangle);
        cut(collection, rectangle);
        EXPECT_FALSE(rectangle->valid());
        EXPECT_EQ(rectangle->idxInCollection(), -1);
        // Disconnecting the rectangle also drops the recorder's connections, so there are signals
        // to compare only after the destruction.
        if (QString(name) == "collection destroyed") {
            EXPECT_EQ(heard.takeLine(),
                      "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(-1)");
        }

        rectangle->setYTo(9);
        rectangle->deleteRectangle();
        EXPECT_EQ(rectangle->yTo(), 0.0);
        EXPECT_EQ(hostGates(), "[[10, 90, 1, 2], [0, 90, 3, 4]]");
        // The rectangle's gate is still in this list, now at index 1. A rectangle that has been
        // cut off must not pick it up again.
        hostTakes({b, a});
        EXPECT_EQ(rectangle->idxInCollection(), -1);
        EXPECT_FALSE(rectangle->valid());
        if (QString(name) == "rectangle disconnected")
            delete collection;
    }
}

// A handler that changes gate A and then destroys the collection, on the signal of A's second rectangle, after its
// first rectangle has already been told.
TEST_P(GateReach, ACollectionDestroyedFromInsideASignalLeavesEveryReceiverOnWhatItReads)
{
    using Way = std::function<void(GateCollection * collection)>;
    // Each way leaves yTo of gate A at 9 on the host, so one expected list serves them all.
    const QList<std::pair<const char *, Way>> ways{
        {"the host",
         [this](GateCollection *) {
             hostTakes({{10, 90, 1, 9}, b});
         }},
        {"another rectangle of A",
         [this](GateCollection *collection) { own<Rectangle>(collection->gates()).first()->setYTo(9); }},
        {"another collection",
         [this](GateCollection *) { own<Rectangle>(readCollection()->gates()).first()->setYTo(9); }},
    };
    for (const auto &[name, change] : ways) {
        SCOPED_TRACE(name);
        hostTakes({a, b});
        auto *collection = readCollection();
        const QList<Rectangle *> ofA{own<Rectangle>(collection->gates()).first(),
                                     own<Rectangle>(collection->gates()).first()};
        // The test for 5 keeps the handler from running again on the 9 and the 0 that its own
        // actions lead to. The way is copied by an init-capture because a C++17 lambda cannot
        // capture a structured binding by name.
        QObject::connect(ofA[1], &Rectangle::yToChanged, [&, change = change](double y) {
            if (y == 5) {
                change(collection);
                delete collection;
            }
        });
        // Connected after the handler, so the recorder of the second rectangle is still waiting
        // for yToChanged(5) when the collection is destroyed.
        std::vector<std::unique_ptr<Recorder>> heard;
        for (Rectangle *rectangle : ofA)
            heard.push_back(std::make_unique<Recorder>(rectangle));
        hostTakes({{10, 90, 1, 5}, b});

        // The nested change to 9 is the newest and must outlast the update to 5 that was still
        // being announced.
        EXPECT_EQ(hostGates(), "[[10, 90, 1, 9], [0, 90, 3, 4]]");
        for (int i = 0; i < ofA.size(); ++i) {
            // take() gives full signal names, where takeLine() shortens yToChanged to yTo. Only
            // the last of each matters: stale values may be heard on the way, but a receiver must
            // end on what the rectangle reads.
            const Texts signalsHeard = heard[static_cast<size_t>(i)]->take();
            EXPECT_FALSE(ofA[i]->valid()) << i;
            EXPECT_EQ(signalsHeard.filter("yTo").last(), "yToChanged(0)") << i;
            EXPECT_EQ(signalsHeard.filter("valid").last(), "validChanged(false)") << i;
        }
    }
}

// The removal is made before anyone hears of it, so nothing that a receiver of the deletion does can lose it.
TEST_P(GateReach, ADeletionReachesTheHostBeforeItsReceiversHearOfIt)
{
    struct Reaction
    {
        const char *name;
        std::function<void(GateCollection *)> act;
    };
    // Rectangles of a second collection, read anew each round before the deletion. The reaction
    // reaches them by reference, so it sees those of the current round.
    QList<Rectangle *> heldByOther;
    int listedAfresh = -1;
    const QList<Reaction> reactions{
        {"the collection is destroyed", [](GateCollection *collection) { delete collection; }},
        {"another collection edits the gate", [&](GateCollection *) { heldByOther.first()->setYTo(9); }},
        {"a new collection is read",
         [&](GateCollection *) { listedAfresh = own<Rectangle>(readCollection()->gates()).size(); }},
    };
    // Rectangles from gates() and from gateAtIndex() both have to delete through to the host.
    for (const bool follows : {true, false}) {
        for (const auto &[name, act] : reactions) {
            SCOPED_TRACE(QString("%1, %2").arg(follows ? "gates" : "gateAtIndex", name).toStdString());
            hostTakes({a, b});
            auto *collection = readCollection();
            heldByOther = own<Rectangle>(readCollection()->gates());
            listedAfresh = -1;
            Rectangle *deleted =
                follows ? own<Rectangle>(collection->gates()).first() : own(collection->gateAtIndex(0));
            // Ends the connection with the round. It is destroyed before the collection pointer
            // that the handler holds by reference.
            QObject context;
            QObject::connect(deleted, &Rectangle::validChanged, &context, [&, act = act](bool valid) {
                if (!valid)
                    act(collection);
            });
            deleted->deleteRectangle();
            // The same for each reaction. An edit through the other collection finds its gate
            // already removed, so yTo 9 must not bring it back.
            EXPECT_EQ(hostGates(), "[[0, 90, 3, 4]]");
            if (QString(name) == "a new collection is read") {
                EXPECT_EQ(listedAfresh, 1);
            }
            // The first reaction has deleted the collection already.
            if (QString(name) != "the collection is destroyed")
                delete collection;
        }
    }
}

// A deletion made from inside one of the rectangle's own signals is told last, after the receivers that were still
// to hear that signal and after what its deletion makes of it.
TEST_P(GateReach, ADeletionFromInsideASignalIsToldLast)
{
    struct Case
    {
        const char *name;
        Gates hostThen;
        int rectangle;
        std::function<void(Rectangle *)> deleteWithin;
        // What a receiver connected after the deleting one hears, in order.
        const char *heardLater;
    };
    // The signal under way reaches later receivers with its old value and is then followed by the
    // current one. In the second case xFrom goes from 10 to 20 and the first receiver deletes; the
    // later one hears the other values fall, then xFrom(20), then xFrom(0). In the first case the
    // index goes from 1 to 0, so idxInCollection(0) is followed by -1.
    const QList<Case> cases{
        {"its index",
         {b},
         1,
         deletesOn(&Rectangle::idxInCollectionChanged, 0),
         "xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(0) idxInCollection(-1) "
         "deleteInitiated()"},
        {"an edge",
         {{20, 90, 1, 2}, b},
         0,
         deletesOn(&Rectangle::xFromChanged, 20.0),
         "xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(-1) xFrom(20) xFrom(0) "
         "deleteInitiated()"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        hostTakes({a, b});
        auto *collection = readCollection();
        Rectangle *rectangle = own<Rectangle>(collection->gates()).at(each.rectangle);
        each.deleteWithin(rectangle);
        // Has to come after the deleting connection, since Qt calls receivers in the order they
        // were connected.
        Recorder later(rectangle);
        hostTakes(each.hostThen);
        // The deleted gate is the first of the new list in both cases, so the host keeps the rest:
        // nothing in the first case, b in the second.
        EXPECT_EQ(hostGates(), standin::describe(Gates(each.hostThen).mid(1)));
        EXPECT_EQ(later.takeLine(), each.heardLater);
        delete collection;
    }
}

// Whatever was asked of the host reaches it, and what is left shows what the host holds.
TEST_P(GateReach, ARectangleOrItsCollectionMayBeDeletedOnHearingAnySignalOfEither)
{
    struct Action
    {
        const char *name;
        std::function<void(Rectangle *)> act;
        // What the host holds after the action, no matter which object was deleted or on which
        // signal.
        Gates hostAfter;
    };
    const QList<Action> actions{
        {"the host moves its gate",
         [this](Rectangle *) {
             hostTakes({{10, 90, 1, 5}, b});
         },
         {{10, 90, 1, 5}, b}},
        {"the host drops its gate", [this](Rectangle *) { hostTakes({b}); }, {b}},
        {"an edit", [](Rectangle *rectangle) { rectangle->setYTo(9); }, {{10, 90, 1, 9}, b}},
        {"its deletion", [](Rectangle *rectangle) { rectangle->deleteRectangle(); }, {b}},
    };
    for (const Action &action : actions) {
        for (const bool ofCollection : {false, true}) {
            for (const bool later : {false, true}) {
                // The first round counts the signals, deleting nothing.
                for (int last = -1, count = 0; last < count; ++last) {
                    SCOPED_TRACE(QString("%1, %2 deleted %3 on signal %4")
                                     .arg(action.name, ofCollection ? "the collection" : "the rectangle",
                                          later ? "later" : "at once")
                                     .arg(last)
                                     .toStdString());
                    hostTakes({a, b});
                    QPointer collection = readCollection();
                    QPointer rectangle = own<Rectangle>(collection->gates()).first();
                    // Becomes null when the object is destroyed, which both stops a second use and
                    // shows afterwards that the deletion took place.
                    const QPointer<QObject> victim = ofCollection ? static_cast<QObject *>(collection) : rectangle;
                    int heard = 0;
                    const auto hear = [&] {
                        // Signals of the rectangle and of the collection share one count from 0.
                        // The counting round has last at -1, which never matches. With three
                        // signals heard there, the rounds that follow delete on signals 0, 1 and
                        // 2.
                        if (heard++ == last)
                            deleteFromInside(victim, later);
                    };
                    Recorder ofRectangle(rectangle);
                    Recorder ofList(collection);
                    ofRectangle.handler = hear;
                    ofList.handler = hear;

                    action.act(rectangle);
                    EXPECT_EQ(hostGates(), standin::describe(action.hostAfter));
                    if (last < 0) {
                        count = heard;
                        continue;
                    }
                    // Holds for a deletion made later as well: the victim has to be gone by now.
                    EXPECT_FALSE(victim);
                    // A rectangle still here means that the collection was the victim, which
                    // leaves the rectangle invalid.
                    if (rectangle) {
                        EXPECT_FALSE(rectangle->valid());
                    }
                    // Here the rectangle was the victim. The collection must list what the host
                    // holds, and b is last in the outcome of every action.
                    if (collection) {
                        const auto listed = own<Rectangle>(collection->gates());
                        ASSERT_EQ(listed.size(), action.hostAfter.size());
                        EXPECT_EQ(shownBy(listed.last()), "[0, 90, 3, 4]");
                    }
                    // At least one of the two is null by now, and deleting null does nothing.
                    delete rectangle;
                    delete collection;
                }
            }
        }
    }
}

// Its collection learns of the host's change after another one, whose receivers edit through it meanwhile.
TEST_P(GateReach, ARectangleWhoseGateTheHostHasChangedUnheardTakesNoEdit)
{
    struct Case
    {
        const char *name;
        bool follows;
        Gates hostThen;
        // The signal on which the edit is tried, by its full name, since it is looked up in
        // take().
        const char *heardByFirst;
        const char *heardByEditor;
    };
    // In the first case the host moves xFrom from 10 to 20 and the first collection's rectangle
    // says so. The editor, not yet told, then tries yTo 9: it must fall to zeros and turn invalid,
    // showing neither the 9 nor the 20.
    const QList<Case> cases{
        {"a rectangle from gateAtIndex, its gate changed",
         false,
         {{20, 90, 1, 2}, b},
         "xFromChanged(20)",
         "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false)"},
        {"a rectangle from gates, its gate removed",
         true,
         {b},
         "validChanged(false)",
         "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(-1)"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        hostTakes({a, b});
        // Read before the second one, so that it hears of the host's change first.
        auto *first = readCollection();
        auto *second = readCollection();
        Rectangle *heard = own<Rectangle>(first->gates()).first();
        Rectangle *editor = each.follows ? own<Rectangle>(second->gates()).first() : own(second->gateAtIndex(0));
        bool readValid = true;
        double readYTo = -1;
        Recorder firstHeard(heard);
        // take() empties the recorder, so each call looks only at what is new. The flag is set
        // only on a match and before the edit, which keeps the edit to a single try even if it
        // leads back here.
        firstHeard.handler = [&, once = false]() mutable {
            if (firstHeard.take().contains(each.heardByFirst) && !std::exchange(once, true)) {
                editor->setYTo(9);
                readValid = editor->valid();
                readYTo = editor->yTo();
            }
        };
        Recorder heardByEditor(editor);
        hostTakes(each.hostThen);
        // The host keeps exactly its own change, so the edit to 9 has not reached it.
        EXPECT_EQ(hostGates(), standin::describe(each.hostThen));
        EXPECT_FALSE(readValid);
        EXPECT_EQ(readYTo, 0.0);
        EXPECT_EQ(heardByEditor.takeLine(), each.heardByEditor);
        delete first;
        delete second;
    }
}

/// The areas of interest, which their owner brings back at once after a deletion.
class AreaDeletion : public HostTest
{};

// A selection made on hearing that the area has gone is the client's newest, which the deletion must not undo.
TEST_F(AreaDeletion, ASelectionMadeOnHearingOfTheDeletionStays)
{
    model::PDScopeTriggerSelectionModel *scopeTrigger = rig.parts(1).scopeTrigger;
    model::PDLocTriggerSelectionModel *localizationTrigger = rig.root->standardModel().pdLocTriggerSelectionModel();
    struct Area
    {
        const char *name;
        standin::AreaSelection *host;
        // Makes the rectangle only when its turn comes, after the host has been given a selection
        // for it to show.
        std::function<AutomationRectangle *()> make;
    };
    const QList<Area> areas{
        {"the scope's area", scopeTrigger, [&] { return own(channel(1)->scope())->areaOfInterest(); }},
        {"the localisation's area", localizationTrigger,
         [&] { return own(session()->pdLocalization())->areaOfInterest(); }},
    };
    // Differs from the first selection in every value, so the two cannot be confused in the
    // comparison.
    const binding::Gate chosen(0.2, 0.3, 5, 6);
    for (const Area &area : areas) {
        SCOPED_TRACE(area.name);
        area.host->selectionBecomes(binding::Gate(0.1, 0.5, 1, 2));
        AutomationRectangle *rectangle = own(area.make());
        ASSERT_TRUE(rectangle->valid());
        QObject context;
        // Makes the new selection while the deletion is still being told. If the deletion cleared
        // the host's selection only after this signal, it would wipe out the new one.
        QObject::connect(rectangle, &AutomationRectangle::validChanged, &context, [&](bool valid) {
            if (!valid)
                area.host->setSelection(chosen);
        });
        rectangle->deleteRectangle();
        const auto selection = area.host->selection();
        // An absent selection is compared as "none", so a lost one fails with a readable text
        // instead of being dereferenced.
        EXPECT_EQ(selection ? standin::describe(*selection) : "none", standin::describe(chosen));
    }
}

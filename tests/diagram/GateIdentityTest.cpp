/*
 * Edits and deletes gate rectangles while the host's list changes, and checks that requests reach
 * the gate a rectangle stands for. An edit travels from the rectangle to the host, whose change
 * comes back to the collections and is announced by their rectangles. Many tests act again from
 * inside these signals, where an old index, an old edge or a destroyed rectangle would do harm.
 * The order of connecting matters, as Qt calls receivers in that order. The checks compare the
 * host's list, what a rectangle reads and what a recorder heard.
 */
#include <support/GateTest.h>

/// Which gate a rectangle stands for, on every diagram and from inside every signal.
class GateIdentity : public GateTest
{
protected:
    QList<Rectangle *> rectangles() { return own<Rectangle>(collection->gates()); }

    QList<Rectangle *> rectanglesOver(const Gates &gates)
    {
        hostTakes(gates);
        return rectangles();
    }

    QObject *host() const { return isPrpd ? static_cast<QObject *>(gating) : controller; }

    // The three share their phase and differ in amplitude, so a test can move a phase edge and
    // still see from the amplitudes which gate was hit.
    const Gate a{0, 90, 1, 2};
    const Gate b{0, 90, 3, 4};
    const Gate c{0, 90, 5, 6};
    GateCollection *collection = readCollection();
};

INSTANTIATE_TEST_SUITE_P(, GateIdentity, GateTest::diagrams());

TEST_P(GateIdentity, ARectangleTakesNoEditWhileItAnnouncesItsZeros)
{
    const Gate narrow(0, 45, 1, 2);
    // Answers an upper edge below 45 by asking for 45. The deletion announces an edge of 0, and a
    // request accepted at that point would address a gate that is no longer the rectangle's.
    const auto keptWide = [&] {
        Rectangle *rectangle = rectanglesOver({a, narrow}).first();
        QObject::connect(rectangle, &Rectangle::xToChanged, [=](double x) { rectangle->setXTo(std::max(x, 45.0)); });
        return rectangle;
    };
    keptWide()->deleteRectangle();
    EXPECT_EQ(hostGates(), "[[0, 45, 1, 2]]");

    keptWide();
    // Swapping the two gates costs the rectangle its gate, so it announces its zeros here as well,
    // this time without a deletion.
    hostTakes({narrow, a});
    EXPECT_EQ(hostGates(), "[[0, 45, 1, 2], [0, 90, 1, 2]]");
}

TEST_P(GateIdentity, AHandlerOfARemovalMeetsTheNewListAndTheNewIndices)
{
    const auto all = rectanglesOver({a, b, c});
    QList<Rectangle *> fresh;
    // The handler runs in the middle of the removal, yet index 0 must already mean b: the
    // rectangle read there gets its edge set to 45, while the old rectangle of c asks for 7 and 8.
    QObject::connect(all[0], &Rectangle::validChanged, [&] {
        EXPECT_EQ(all[0]->idxInCollection(), -1) << "It addresses no gate now";
        fresh = rectangles();
        all[2]->setYFrom(7);
        all[2]->setYTo(8);
        own(collection->gateAtIndex(all[1]->idxInCollection()))->setXTo(45);
    });
    collection->removeGateAtIndex(0);
    EXPECT_EQ(hostGates(), "[[0, 45, 3, 4], [0, 90, 7, 8]]");

    ASSERT_EQ(fresh.size(), 2);
    fresh[1]->setXFrom(45);
    fresh[0]->setYTo(9);
    EXPECT_EQ(hostGates(), "[[0, 45, 3, 9], [45, 90, 7, 8]]");
    fresh[0]->deleteRectangle();
    EXPECT_EQ(hostGates(), "[[45, 90, 7, 8]]");
}

TEST_P(GateIdentity, AHandlerThatKeepsTheWidthHasTheLastWord)
{
    Rectangle *kept = rectanglesOver({{10, 30, 1, 2}}).first();
    Rectangle *other = rectangles().first();
    Recorder heard(kept);
    int runs = 0;
    // The limit of 50 stops handlers that keep answering each other, so a failure comes to an end
    // instead of recursing on.
    QObject::connect(kept, &Rectangle::xFromChanged, [&](double x) { kept->setXTo(++runs < 50 ? x + 20 : x); });
    // The new list puts the lower edge at 40, above the upper one at 30. The handler answers with
    // 40 + 20 = 60, and as the width is 20 again, no width signal is heard.
    hostTakes({{40, 30, 1, 2}});
    EXPECT_EQ(heard.takeLine(), "xFrom(40) xTo(60)") << "The width is as it was";

    QObject::connect(kept, &Rectangle::xToChanged, [&](double x) {
        if (++runs < 50)
            kept->setXFrom(x - 20);
    });
    hostTakes({{40, 100, 1, 2}});
    EXPECT_EQ(heard.takeLine(), "xTo(100) xFrom(80)");
    other->setXFrom(5);
    EXPECT_EQ(heard.takeLine(), "xFrom(5) xTo(25)");
    EXPECT_EQ(hostGates(), "[[5, 25, 1, 2]]");
    EXPECT_EQ(shownBy(other), "[5, 25, 1, 2]");
}

TEST_P(GateIdentity, AnEdgeWrittenFromInsideItsOwnSignalReachesTheLaterReceiversLast)
{
    // A plain nested emission would hand the later receiver 40 first and the outer 30 after it.
    // Both recorders must hear 30 before 40, and the width once, as 40 - 10 = 30.
    Rectangle *gate = rectanglesOver({{10, 20, 1, 2}}).first();
    Recorder earlier(gate);
    bool once = false;
    QObject::connect(gate, &Rectangle::xToChanged, [&] {
        if (!std::exchange(once, true))
            gate->setXTo(40);
    });
    Recorder later(gate);
    gate->setXTo(30);
    EXPECT_EQ(earlier.takeLine(), "xTo(30) width(30) xTo(40)");
    EXPECT_EQ(later.takeLine(), "xTo(30) width(30) xTo(40)");
    EXPECT_EQ(hostGates(), "[[10, 40, 1, 2]]");
}

// A handler's edit of another edge announces whatever is new, the edge written a moment before among it.
TEST_P(GateIdentity, AnEdgeWrittenFromInsideItsOwnSignalReachesTheLaterReceiversLastWhateverElseIsEdited)
{
    Rectangle *gate = rectanglesOver({{10, 20, 1, 2}}).first();
    bool once = false;
    QObject::connect(gate, &Rectangle::xToChanged, [&] {
        if (!std::exchange(once, true)) {
            gate->setXTo(40);
            gate->setYTo(9);
        }
    });
    Recorder later(gate);
    gate->setXTo(30);
    EXPECT_EQ(later.take().filter("xTo").last(), "xToChanged(40)");
    EXPECT_EQ(hostGates(), "[[10, 40, 1, 9]]");
}

// A later receiver of an edge must not hear the old edge once the deletion has zeroed it.
TEST_P(GateIdentity, ARectangleDeletedFromAnEdgeSignalEndsAtZeroForTheLaterReceivers)
{
    Rectangle *gate = rectanglesOver({{10, 20, 1, 2}, b}).first();
    // The deletion happens while 30 is still on its way to the later recorder, which must end on
    // the 0.
    QObject::connect(gate, &Rectangle::xToChanged, [&](double x) {
        if (x == 30)
            gate->deleteRectangle();
    });
    Recorder later(gate);
    gate->setXTo(30);
    EXPECT_EQ(later.take().filter("xTo").last(), "xToChanged(0)");
    EXPECT_EQ(hostGates(), "[[0, 90, 3, 4]]");
}

TEST_P(GateIdentity, AHandlerReadsTheNewEdgesOfEveryRectangleAndMaySetAnOldOneAgain)
{
    const auto all = rectanglesOver({{10, 30, 1, 2}, {10, 30, 3, 4}});
    QObject::connect(all[0], &Rectangle::xFromChanged, [&] {
        // Each rectangle writes back the edge it reads. Were the second one still reading 30, this
        // would undo the host's change to 90.
        for (Rectangle *rectangle : all)
            rectangle->setXTo(std::min(rectangle->xTo(), 180.0));
        // The rectangle read 2 before and the host has just made it 9, so asking for 2 is a real
        // change and must go out.
        all[0]->setYTo(2);
    });
    hostTakes({{20, 60, 1, 9}, {10, 90, 3, 4}});
    EXPECT_EQ(hostGates(), "[[20, 60, 1, 2], [10, 90, 3, 4]]");
}

TEST_P(GateIdentity, TwoRectanglesMayKeepTheWidthOfOneGate)
{
    hostTakes({{10, 30, 1, 2}});
    int runs = 0;
    // Two rectangles of one gate both answer a new width by restoring 20. Setting the upper edge
    // to 70 makes the width 60, so the lower edge goes to 50; after that the width is 20 and both
    // must rest. The host's move to 40 and 60 keeps it at 20.
    for (Rectangle *rectangle : rectangles() + rectangles()) {
        QObject::connect(rectangle, &Rectangle::widthChanged, [&runs, rectangle] {
            if (++runs < 50)
                rectangle->setXFrom(rectangle->xTo() - 20);
        });
    }
    rectangles().first()->setXTo(70);
    EXPECT_EQ(hostGates(), "[[50, 70, 1, 2]]");
    hostTakes({{40, 60, 1, 2}});
    EXPECT_EQ(hostGates(), "[[40, 60, 1, 2]]");
    EXPECT_LT(runs, 50);
}

TEST_P(GateIdentity, AChangeIsAnnouncedIndexFirstAndThenEdgeByEdge)
{
    Recorder heard(rectanglesOver({b, a}).last());
    // The gate [0, 90, 1, 2] at index 1 turns into [180, 270, 3, 5] at 2. The width stays 90 and
    // is not announced; the height grows from 1 to 2 and is heard between the two amplitude edges.
    hostTakes({c, b, {180, 270, 3, 5}});
    EXPECT_EQ(heard.takeLine(), "idxInCollection(2) xFrom(180) xTo(270) yFrom(3) height(2) yTo(5)");
    hostTakes({});
    EXPECT_EQ(heard.takeLine(), "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(-1)");
}

TEST_P(GateIdentity, ARectangleByIndexLetsGoOnceSomethingElseChangesItsGate)
{
    hostTakes({a, b});
    // A rectangle got by index follows a gate that moves, but lets go when something else changes
    // it. Those from gates() take over the changed gate instead.
    Rectangle *rectangle = own(collection->gateAtIndex(0));
    hostTakes({b, a});
    rectangle->setXTo(45);
    EXPECT_EQ(hostGates(), "[[0, 90, 3, 4], [0, 45, 1, 2]]") << "A move is no change";

    hostTakes({b, c});
    // A gate equal to the lost one comes back, but the rectangle must not pick it up again.
    hostTakes({{0, 45, 1, 2}, c});
    EXPECT_FALSE(rectangle->valid()) << "It reaches its gate no more";
    rectangle->setYTo(9);
    EXPECT_FALSE(collection->removeGate(rectangle));
    rectangle->deleteRectangle();
    EXPECT_EQ(hostGates(), "[[0, 45, 1, 2], [0, 90, 5, 6]]");
}

TEST_P(GateIdentity, ARefusedRequestLeavesEveryRectangleOnItsGate)
{
    auto all = rectanglesOver({{0, infinity, 1, 2}, b});
    all << own(collection->gateAtIndex(1));
    // While the host refuses, the rectangles must keep their old edges and stay silent. Once it
    // accepts again, the same rectangles must still find their gates, which shows that no refused
    // request was taken as done.
    calls.refuse(isPrpd ? "setPhaseAmpGates" : "setLogicalGates");
    for (Rectangle *rectangle : all) {
        Recorder heard(rectangle);
        const double before = rectangle->xTo();
        rectangle->setXTo(45);
        EXPECT_EQ(rectangle->xTo(), before);
        EXPECT_EQ(heard.take(), Texts());
    }
    collection->removeGateAtIndex(0);
    calls.refuseNothing();
    all[0]->setXTo(45);
    all[2]->setXTo(45);
    EXPECT_EQ(hostGates(), "[[0, 45, 1, 2], [0, 45, 3, 4]]");
}

TEST_P(GateIdentity, RequestsFindTheirGatesWhileTheHostHoldsBackItsSignal)
{
    hostTakes({a, b, c});
    auto all = rectangles();
    all << rectangles();
    // With its signals blocked the host takes the requests but tells no collection, so requests
    // must allow for the edits made so far. The one from all[3] finds its gate already deleted,
    // and the second of two equal additions adds nothing.
    host()->blockSignals(true);
    all[0]->deleteRectangle();
    all[1]->setYTo(9);
    all[3]->setYTo(8);
    all[2]->setXTo(45);
    collection->addGate(0, 90, 1, 2);
    collection->addGate(0, 90, 1, 2);
    EXPECT_EQ(hostGates(), "[[0, 90, 3, 9], [0, 45, 5, 6], [0, 90, 1, 2]]");

    host()->blockSignals(false);
    QMetaObject::invokeMethod(host(), isPrpd ? "gatesChanged" : "normalizedGatesChanged");
    EXPECT_FALSE(all[3]->valid());
    EXPECT_EQ(shownBy(all[4]) + shownBy(all[5]), "[0, 90, 3, 9][0, 45, 5, 6]");
}

TEST_P(GateIdentity, AHandlerMayEditThroughACollectionThatHasNotHeardYet)
{
    const auto all = rectanglesOver({a, b, c});
    const auto others = own<Rectangle>(readCollection()->gates());
    // The handler edits through a second collection. There others[0] stands for the removed gate
    // and must do nothing, while others[1] must reach b, although b has moved from 1 to 0 in the
    // host.
    QObject::connect(all[0], &Rectangle::validChanged, [&] {
        others[0]->setYTo(7);
        others[1]->setYTo(8);
        others[1]->setXTo(45);
    });
    collection->removeGateAtIndex(0);
    EXPECT_EQ(hostGates(), "[[0, 45, 3, 8], [0, 90, 5, 6]]");
    EXPECT_FALSE(others[0]->valid());
    EXPECT_EQ(shownBy(others[1]) + shownBy(others[2]), "[0, 45, 3, 8][0, 90, 5, 6]");
}

TEST_P(GateIdentity, AClientMayCutOffAndDestroyWhatItHolds)
{
    const auto all = rectanglesOver({a, b, c});
    all[0]->disconnect();
    delete all[0];
    hostTakes({{0, 45, 1, 2}, b, c});

    // The removal of b deletes the collection itself in the middle of the announcement, and its
    // destruction has yet another rectangle ask for a deletion. That last request must not reach
    // the host, so c is still there. The rectangle of c that is being recorded reports its zeros,
    // without xFrom as that was 0 before.
    QObject::connect(all[1], &Rectangle::validChanged, [&] { delete collection; });
    QObject::connect(collection, &QObject::destroyed, [late = rectangles().last()] { late->deleteRectangle(); });
    Recorder heard(all[2]);
    collection->removeGateAtIndex(1);
    EXPECT_EQ(heard.takeLine(), "xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(-1)")
        << "Cut off with its collection";
    EXPECT_EQ(hostGates(), "[[0, 45, 1, 2], [0, 90, 5, 6]]");
}

TEST_P(GateIdentity, TheIndexOfARemovedRectangleAddressesNoGate)
{
    const auto all = rectanglesOver({a, b, c});
    // After the removal b stands at index 0. If the removed rectangle still read 0, the handler
    // would take b away as well.
    QObject::connect(all[0], &Rectangle::validChanged, [&] {
        EXPECT_EQ(collection->gateAtIndex(all[0]->idxInCollection()), nullptr);
        collection->removeGateAtIndex(all[0]->idxInCollection());
    });
    hostTakes({b, c});
    EXPECT_EQ(hostGates(), "[[0, 90, 3, 4], [0, 90, 5, 6]]");
}

TEST_P(GateIdentity, ARectangleSaysNothingOnceItsDestructionHasBegun)
{
    QPointer<Rectangle> doomed = rectanglesOver({a, b}).first();
    int heardWhileDying = 0;
    // Validity is announced before the index, so the rectangle is gone when the index would
    // follow. A signal sent from its destructor would run the second handler and delete it twice.
    QObject::connect(doomed, &Rectangle::validChanged, [&] { delete doomed; });
    QObject::connect(doomed, &Rectangle::idxInCollectionChanged, [&] {
        ++heardWhileDying;
        delete doomed;
    });
    doomed->deleteRectangle();
    EXPECT_FALSE(doomed);
    EXPECT_EQ(heardWhileDying, 0);
    EXPECT_EQ(hostGates(), "[[0, 90, 3, 4]]");
}

TEST_P(GateIdentity, ARectangleCutOffFromItsListenersRequestsNothing)
{
    Rectangle *rectangle = rectanglesOver({a, b}).first();
    // Calling disconnect() without arguments cuts all receivers of the rectangle's signals, and
    // with them the way its requests take.
    rectangle->disconnect();
    rectangle->setYTo(9);
    rectangle->deleteRectangle();
    EXPECT_EQ(hostGates(), "[[0, 90, 1, 2], [0, 90, 3, 4]]");
}

// The client may destroy a rectangle at once on hearing that it is no longer valid; whatever it hears next must not
// find that rectangle still standing.
TEST_P(GateIdentity, ARectangleDestroyedOnHearingOfItsDeletionIsGoneForEveryLaterHandler)
{
    using Hook = std::function<void(Rectangle * other, QObject * context, const std::function<void()> &handler)>;
    const QList<Hook> laterSignals{
        [&](Rectangle *, QObject *context, auto handler) {
            QObject::connect(collection, &GateCollection::gatesChanged, context, handler);
        },
        [&](Rectangle *other, QObject *context, auto handler) {
            QObject::connect(other, &Rectangle::idxInCollectionChanged, context, handler);
        },
        [&](Rectangle *, QObject *context, auto handler) { onHostChange(handler, context); },
    };
    for (int i = 0; i < laterSignals.size(); ++i) {
        const auto all = rectanglesOver({a, b});
        QPointer<Rectangle> doomed = all[0];
        QObject context;
        QObject::connect(doomed, &Rectangle::validChanged, &context, [&] { delete doomed; });
        // By then the QPointer must be null, and deleting null does nothing.
        laterSignals[i](all[1], &context, [&] { delete doomed.data(); });
        doomed->deleteRectangle();
        EXPECT_FALSE(doomed) << i;
        EXPECT_EQ(hostGates(), "[[0, 90, 3, 4]]") << i;
    }
}

// The host holds [A, Z]. A client deletes A through one collection, and a receiver of the host's signal that comes
// ahead of that collection answers with an edit of Z.
TEST_P(GateIdentity, AGateAskedToGoIsPairedWithNoOtherWhenAnEarlierReceiverAnswersFirst)
{
    const Gate z = b;
    using Deletion = std::function<void(GateCollection *, Rectangle *)>;
    const QList<std::pair<const char *, Deletion>> deletions{
        {"deleteRectangle", [](GateCollection *, Rectangle *ofA) { ofA->deleteRectangle(); }},
        {"removeGate", [](GateCollection *deleter, Rectangle *ofA) { deleter->removeGate(ofA); }},
        {"removeGateAtIndex", [](GateCollection *deleter, Rectangle *) { deleter->removeGateAtIndex(0); }},
    };
    const QStringList answerers{"another collection", "the host"};
    for (const auto &[deletionName, remove] : deletions) {
        for (const QString &answerer : answerers) {
            SCOPED_TRACE(QString("%1, answered by %2").arg(deletionName, answerer).toStdString());
            hostTakes({a, z});
            QObject context;
            // Waits until the host is down to one gate, then replaces Z by [0, 90, 3, 9], once.
            // The deleter thus sees the list go from [A, Z] to a single gate that equals neither,
            // which A could be taken for by its position.
            const auto answer = [&, once = false]() mutable {
                if (hostList().size() == 1 && !std::exchange(once, true))
                    hostTakes({{0, 90, 3, 9}});
            };
            if (answerer == "the host") {
                onHostChange(answer, &context);
            } else {
                auto *earlier = readCollection();
                QObject::connect(earlier, &GateCollection::gatesChanged, &context, answer);
            }
            // Created after the answerer, so that the answer comes before this collection hears of
            // the removal.
            auto *deleter = readCollection();
            const auto first = own<Rectangle>(deleter->gates());
            const auto second = own<Rectangle>(deleter->gates());

            remove(deleter, first[0]);
            EXPECT_EQ(hostGates(), "[[0, 90, 3, 9]]");
            for (Rectangle *ofA : {first[0], second[0]}) {
                EXPECT_FALSE(ofA->valid());
                EXPECT_EQ(ofA->idxInCollection(), -1);
            }
            for (Rectangle *ofZ : {first[1], second[1]}) {
                EXPECT_TRUE(ofZ->valid());
                EXPECT_EQ(ofZ->idxInCollection(), 0);
                EXPECT_EQ(shownBy(ofZ), "[0, 90, 3, 9]");
            }
            second[0]->setXTo(45);
            EXPECT_EQ(hostGates(), "[[0, 90, 3, 9]]");
        }
    }
}

// The same with A twice in the host's list. On LOMBE and VIRDA the request takes both, and neither is the edited Z.
TEST_P(GateIdentity, EqualGatesAskedToGoArePairedWithNoOtherWhenAnEarlierReceiverAnswersFirst)
{
    const Gate z = b;
    const Gate edited(0, 90, 3, 9);
    // PRPD removes one of two equal gates and keeps the other, so two gates are left there and one
    // elsewhere. The size serves below as the sign that the removal has arrived.
    const Gates left = isPrpd ? Gates{a, edited} : Gates{edited};
    for (const QString answerer : {"another collection", "the host"}) {
        for (const int deleted : {0, 1}) {
            SCOPED_TRACE(QString("%1, deleting A number %2").arg(answerer).arg(deleted).toStdString());
            hostTakes({a, a, z});
            QObject context;
            const auto answer = [&, once = false]() mutable {
                if (hostList().size() == left.size() && !std::exchange(once, true))
                    hostTakes(left);
            };
            if (answerer == "the host")
                onHostChange(answer, &context);
            else
                QObject::connect(readCollection(), &GateCollection::gatesChanged, &context, answer);
            const auto held = own<Rectangle>(readCollection()->gates());

            held[deleted]->deleteRectangle();
            EXPECT_EQ(hostGates(), standin::describe(left));
            EXPECT_TRUE(held[2]->valid());
            EXPECT_EQ(held[2]->idxInCollection(), left.size() - 1);
            EXPECT_EQ(shownBy(held[2]), "[0, 90, 3, 9]");
            Rectangle *other = held[1 - deleted];
            EXPECT_EQ(other->valid(), isPrpd);
            EXPECT_EQ(other->idxInCollection(), isPrpd ? 0 : -1);
            other->setXTo(45);
            EXPECT_EQ(hostGates(), isPrpd ? "[[0, 45, 1, 2], [0, 90, 3, 9]]" : "[[0, 90, 3, 9]]");
        }
    }
}

// A receiver changes the index or the validity again from inside its signal; the later receivers must hear the newer
// value last, in the order that the rectangle announces it.
TEST_P(GateIdentity, AnIndexChangedFromInsideItsOwnSignalReachesTheLaterReceiversLast)
{
    using Action = std::function<void(Rectangle *)>;
    const QList<std::pair<const char *, Action>> actions{
        {"deletion", [](Rectangle *rectangle) { rectangle->deleteRectangle(); }},
        {"host inserts a gate ahead",
         [this](Rectangle *) {
             hostTakes({c, {0, 90, 7, 8}, a, b});
         }},
        {"another collection removes the gate", [this](Rectangle *) { readCollection()->removeGateAtIndex(2); }},
    };
    for (const auto &[name, act] : actions) {
        SCOPED_TRACE(name);
        Rectangle *ofB = rectanglesOver({a, b}).last();
        QObject context;
        // The gate of b moves from 1 to 2, and from inside that signal the action removes it or
        // moves it on to 3. The later recorder must end on the newest index, not on the 2.
        QObject::connect(ofB, &Rectangle::idxInCollectionChanged, &context, [&, once = false]() mutable {
            if (!std::exchange(once, true))
                act(ofB);
        });
        Recorder later(ofB);
        hostTakes({c, a, b});
        const Texts heard = later.take();
        EXPECT_EQ(heard.filter("idxInCollection").last(),
                  QString("idxInCollectionChanged(%1)").arg(ofB->idxInCollection()));
        // The insertion leaves the validity alone, so no such signal need be heard. The index is
        // then -1, and value() falls back to its second argument.
        EXPECT_EQ(heard.filter("valid").value(heard.filter("valid").size() - 1, "validChanged(true)"),
                  QString("validChanged(%1)").arg(ofB->valid() ? "true" : "false"));
        hostTakes({});
    }
}

// The host holds phase as a fraction of a period, which does not always turn back into the same degrees.
TEST_P(GateIdentity, AnEditEndsOnWhatTheRectangleReads)
{
    Rectangle *rectangle = rectanglesOver({{0, 1, 1, 2}}).first();
    double lastHeard = 0;
    QObject::connect(rectangle, &Rectangle::xToChanged, [&](double x) { lastHeard = x; });
    QList<double> values{1.9, 29};
    for (int degrees = 2; degrees <= 720; ++degrees)
        values << degrees;
    QList<double> mismatches;
    for (const double value : values) {
        // What was heard last must match the reading by identical, whereas the value asked for is
        // held against the reading by alike, because the conversion may shift it.
        rectangle->setXTo(value);
        if (!binding::identical(lastHeard, rectangle->xTo()) || !binding::alike(rectangle->xTo(), value))
            mismatches << value;
    }
    EXPECT_EQ(mismatches, QList<double>());
}

// The same for an edit of A, answered with a gate put ahead of it.
TEST_P(GateIdentity, AnEditedGateKeepsItsRectanglesWhenAnEarlierReceiverAnswersFirst)
{
    for (const QString answerer : {"another collection", "the host"}) {
        SCOPED_TRACE(answerer.toStdString());
        hostTakes({a, b});
        QObject context;
        // The editor sees two changes at once: its own edit and c put ahead. Index 0 now holds c,
        // so A must be found by its edit to 9 at index 1 and not by its old place.
        const auto answer = [&, once = false]() mutable {
            if (hostList().size() == 2 && !std::exchange(once, true))
                hostTakes({c, {0, 90, 1, 9}, b});
        };
        if (answerer == "the host")
            onHostChange(answer, &context);
        else
            QObject::connect(readCollection(), &GateCollection::gatesChanged, &context, answer);
        auto *editor = readCollection();
        const auto first = own<Rectangle>(editor->gates());
        const auto second = own<Rectangle>(editor->gates());

        first[0]->setYTo(9);
        EXPECT_EQ(hostGates(), "[[0, 90, 5, 6], [0, 90, 1, 9], [0, 90, 3, 4]]");
        for (Rectangle *ofA : {first[0], second[0]}) {
            EXPECT_EQ(ofA->idxInCollection(), 1);
            EXPECT_EQ(shownBy(ofA), "[0, 90, 1, 9]");
        }
        EXPECT_EQ(second[1]->idxInCollection(), 2);
        hostTakes({});
    }
}

// Whether the host takes the removal or not, the rectangle is done with.
TEST_P(GateIdentity, ARectangleWhoseRemovalTheHostRefusesReadsNoIndexAndSaysNoMore)
{
    Rectangle *doomed = rectanglesOver({a, b, c})[1];
    int readByReceiver = 0;
    QObject::connect(doomed, &Rectangle::validChanged, [&] { readByReceiver = doomed->idxInCollection(); });
    Recorder heard(doomed);
    calls.refuse(isPrpd ? "setPhaseAmpGates" : "setLogicalGates");
    doomed->deleteRectangle();
    calls.refuseNothing();
    EXPECT_EQ(hostGates(), "[[0, 90, 1, 2], [0, 90, 3, 4], [0, 90, 5, 6]]");
    EXPECT_EQ(readByReceiver, -1);
    EXPECT_EQ(doomed->idxInCollection(), -1);
    EXPECT_EQ(heard.take().filter("idxInCollection"), Texts{"idxInCollectionChanged(-1)"});

    // The lists go on containing b, first at 2 and then at 0, but the rectangle must not come back
    // to it.
    hostTakes({c, a, b});
    hostTakes({b});
    EXPECT_EQ(doomed->idxInCollection(), -1);
    EXPECT_EQ(heard.take(), Texts());
}

// A size changes also when its edge comes back to what was last told.
TEST_P(GateIdentity, EverySizeHeardLastIsWhatTheRectangleReads)
{
    Rectangle *rectangle = rectanglesOver({{10, 90, 1, 2}}).first();
    QObject context;
    // The handlers chain: 20 is announced and answered by 30; the host then puts a gate ahead, and
    // the index signal is answered by 20 again. The width runs 80, 70, 60, 70, so the edge returns
    // to a value already told while the width still has to be right.
    onHostChange(
        [&] {
            if (hostGates() == "[[30, 90, 1, 2]]")
                hostTakes({{20, 30, 5, 6}, {30, 90, 1, 2}});
        },
        &context);
    QObject::connect(rectangle, &Rectangle::xFromChanged, [&, once = false](double x) mutable {
        if (x == 20 && !std::exchange(once, true))
            rectangle->setXFrom(30);
    });
    QObject::connect(rectangle, &Rectangle::idxInCollectionChanged, [&, once = false](int index) mutable {
        if (index == 1 && !std::exchange(once, true))
            rectangle->setXFrom(20);
    });
    LastHeard later(rectangle);
    rectangle->setXFrom(20);
    EXPECT_EQ(hostGates(), "[[20, 30, 5, 6], [20, 90, 1, 2]]");
    EXPECT_EQ(rectangle->width(), 70);
    EXPECT_EQ(later.untrue(), Texts());
}

// Another receiver answers the rectangle's own edit with a change of another edge, which its collection sees in the
// same list.
TEST_P(GateIdentity, ARectangleByIndexLetsGoOfAGateThatIsChangedWithinItsOwnEdit)
{
    const Gate wide(10, 90, 1, 2);
    for (const QString answerer : {"a rectangle of another collection", "the host"}) {
        SCOPED_TRACE(answerer.toStdString());
        hostTakes({wide});
        QObject context;
        if (answerer == "the host") {
            onHostChange(
                [&] {
                    if (hostGates() == "[[20, 90, 1, 2]]")
                        hostTakes({{20, 90, 1, 9}});
                },
                &context);
        } else {
            // Made before the rectangle by index, so its answer is in the host's list when the
            // other collection looks. That one sees [10, 90, 1, 2] become [20, 90, 1, 9], of which
            // only the 20 is its own.
            Rectangle *earlier = own<Rectangle>(readCollection()->gates()).first();
            QObject::connect(earlier, &Rectangle::xFromChanged, &context, [=](double x) {
                if (x == 20)
                    earlier->setYTo(9);
            });
        }
        Rectangle *byIndex = own(readCollection()->gateAtIndex(0));
        byIndex->setXFrom(20);
        EXPECT_EQ(hostGates(), "[[20, 90, 1, 9]]");
        EXPECT_FALSE(byIndex->valid());
        byIndex->setXTo(80);
        EXPECT_EQ(hostGates(), "[[20, 90, 1, 9]]");
    }
}

// However often the rectangle has announced before, and however deep inside its own signals it is deleted.
TEST_P(GateIdentity, ARectangleDestroyedOnHearingOfItsDeletionStillHasItsGateRemoved)
{
    using Deletion = std::function<void(Rectangle *)>;
    const QList<std::pair<const char *, Deletion>> deletions{
        {"at once", [](Rectangle *rectangle) { rectangle->deleteRectangle(); }},
        {"after edits",
         [](Rectangle *rectangle) {
             rectangle->setYTo(7);
             rectangle->setYTo(8);
             rectangle->deleteRectangle();
         }},
        {"from inside an edge's signal",
         [](Rectangle *rectangle) {
             QObject::connect(rectangle, &Rectangle::xToChanged, [rectangle](double x) {
                 if (x == 45)
                     rectangle->deleteRectangle();
             });
             rectangle->setXTo(45);
         }},
    };
    for (const auto &[name, remove] : deletions) {
        SCOPED_TRACE(name);
        QPointer<Rectangle> doomed = rectanglesOver({a, b}).first();
        // The rectangle is destroyed at the first word of its invalidity, possibly deep inside its
        // own signals; the gate must leave the host all the same.
        QObject::connect(doomed, &Rectangle::validChanged, [&](bool valid) {
            if (!valid)
                delete doomed;
        });
        remove(doomed);
        EXPECT_FALSE(doomed);
        EXPECT_EQ(hostGates(), "[[0, 90, 3, 4]]");
    }
}

#include <support/GateTest.h>

/// A rectangle is valid while its edits and its deletion reach the host, and says so when that ends.
class GateReach : public GateTest
{
protected:
    /// A way to take the host's list away from a diagram over a rig of its own.
    struct Loss
    {
        const char *name;
        std::function<void(const standin::Rig &)> lose;
        bool prpdAndLombeOnly;
    };

    void hostOf(const standin::Rig &rig, const Gates &gates) const
    {
        if (isPrpd)
            rig.parts(0).gating->phaseAmpGatesBecomes(inHostUnits(gates));
        else
            qobject_cast<model::VIRDAControllerBase *>(listHolder(GetParam(), rig))->logicalGatesBecomes(gates);
    }

    const Gate a{10, 90, 1, 2};
    const Gate b{0, 90, 3, 4};
};

INSTANTIATE_TEST_SUITE_P(, GateReach, GateTest::diagrams());

TEST_P(GateReach, OnceTheHostsListIsGoneEveryRectangleSaysSoAndTheCollectionListsNone)
{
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
        const std::unique_ptr<GateCollection> collection(diagram->property("gates").value<GateCollection *>());
        ASSERT_TRUE(collection);
        const auto following = own<Rectangle>(collection->gates());
        Rectangle *byIndex = own(collection->gateAtIndex(1));
        // A second collection hears of the loss after the first, whose receivers may edit through it meanwhile.
        const std::unique_ptr<GateCollection> second(diagram->property("gates").value<GateCollection *>());
        Rectangle *other = own<Rectangle>(second->gates()).first();
        bool readValid = true;
        double readXFrom = -1;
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
        const QString zeros = "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(-1)";
        EXPECT_EQ(heard.takeLine(), zeros);
        EXPECT_EQ(heardByOther.takeLine(), zeros);
        EXPECT_FALSE(readValid);
        EXPECT_EQ(readXFrom, 0.0);
        EXPECT_EQ(heardByIndex.takeLine(), "xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false)");
        EXPECT_EQ(list.takeLine(), "gates()");
        for (Rectangle *rectangle : following + QList{byIndex}) {
            EXPECT_FALSE(rectangle->valid());
            EXPECT_EQ(rectangle->idxInCollection(), -1);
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
        auto *collection = readCollection();
        Rectangle *rectangle = own<Rectangle>(collection->gates()).first();
        Recorder heard(rectangle);
        cut(collection, rectangle);
        EXPECT_FALSE(rectangle->valid());
        EXPECT_EQ(rectangle->idxInCollection(), -1);
        if (QString(name) == "collection destroyed") {
            EXPECT_EQ(heard.takeLine(),
                      "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) idxInCollection(-1)");
        }

        rectangle->setYTo(9);
        rectangle->deleteRectangle();
        EXPECT_EQ(rectangle->yTo(), 0.0);
        EXPECT_EQ(hostGates(), "[[10, 90, 1, 2], [0, 90, 3, 4]]");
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
        QObject::connect(ofA[1], &Rectangle::yToChanged, [&, change = change](double y) {
            if (y == 5) {
                change(collection);
                delete collection;
            }
        });
        std::vector<std::unique_ptr<Recorder>> heard;
        for (Rectangle *rectangle : ofA)
            heard.push_back(std::make_unique<Recorder>(rectangle));
        hostTakes({{10, 90, 1, 5}, b});

        EXPECT_EQ(hostGates(), "[[10, 90, 1, 9], [0, 90, 3, 4]]");
        for (int i = 0; i < ofA.size(); ++i) {
            const Texts signalsHeard = heard[static_cast<size_t>(i)]->take();
            EXPECT_FALSE(ofA[i]->valid()) << i;
            EXPECT_EQ(signalsHeard.filter("yTo").last(), "yToChanged(0)") << i;
            EXPECT_EQ(signalsHeard.filter("valid").last(), "validChanged(false)") << i;
        }
    }
}

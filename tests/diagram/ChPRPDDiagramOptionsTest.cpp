#include <binding/AutomationRectangle.h>
#include <diagram/ChPRPDDiagramOptions.h>
#include <diagram/GateCollection.h>
#include <support/HostTest.h>

class PRPDDiagram : public HostTest
{
protected:
    QString hostGates() const { return standin::describe(host.gating->phaseAmpGates()); }
    QList<AutomationRectangle *> rectangles() { return own<AutomationRectangle>(gates->gates()); }

    standin::ChannelParts &host = rig.parts(1);
    ChPRPDDiagramOptions *diagram = own(channel(1)->prpdDiagram());
    GateCollection *gates = own(diagram->gates());
};

TEST_F(PRPDDiagram, SettingsReachTheHost)
{
    checkSettings(diagram, host.prpdDiagram, {{"showPDEvents", true, "setNeedlesEnabled(true)"}});
    checkSettings(diagram, host.chargeDiagram,
                  {{"viewMode", 1, "setViewMode([1, 0])"},
                   {"viewMode", 2, "setViewMode([0, 1])"},
                   {"qMax", 4, "setQMax(4, 0)"},
                   {"qMin", 3, "setQMin(3, 0)"},
                   {"ditheringEnabled", true, "setDitheringEnabled(true)"}});
    host.filter->mVPdEnabledBecomes(true);
    checkSettings(diagram, host.chargeDiagram, {{"vPeakMax", 6, "setQMax(6, 1)"}, {"vPeakMin", 5, "setQMin(5, 1)"}});

    diagram->setProperty("viewMode", 4);
    diagram->setProperty("viewMode", -1);
    EXPECT_EQ(calls.take(), Texts());
    checkReadings(diagram, {{"viewMode",
                             [&] {
                                 host.chargeDiagram->viewModeBecomes({5, 1});
                             },
                             3},
                            {"viewMode",
                             [&] {
                                 host.chargeDiagram->viewModeBecomes({0, 2});
                             },
                             -1}});
}

TEST_F(PRPDDiagram, ALossIsAnnouncedAndLeavesNoGates)
{
    Recorder heard(diagram);
    delete host.gating;
    EXPECT_EQ(heard.takeLine(),
              "viewMode(-1) qMax(nan) qMin(nan) vPeakMax(nan) vPeakMin(nan) showPDEvents(false) valid(false)");
    EXPECT_EQ(diagram->gates(), nullptr);
}

TEST_F(PRPDDiagram, EveryEditAndTheDeletionReachTheGateWhateverItsEdges)
{
    delete diagram;
    for (const bool byIndex : {false, true}) {
        for (const double awkward : {0.03, 0.12, noValue, infinity}) {
            SCOPED_TRACE(awkward);
            host.gating->phaseAmpGatesBecomes({{0, 1, 0, 1}, {0.25, awkward, 1, 2}});
            auto *rectangle = byIndex ? own(gates->gateAtIndex(1)) : rectangles().last();
            EXPECT_EQ(rectangle->xFrom(), 90);

            rectangle->setXFrom(180);
            rectangle->setYFrom(3);
            rectangle->setYTo(4);
            EXPECT_TRUE(binding::identical(host.gating->phaseAmpGates().last().xTo(), awkward));
            for (int tenths = 1; tenths <= 300; ++tenths) {
                rectangle->setXTo(tenths / 10.0);
                ASSERT_EQ(host.gating->phaseAmpGates().last(), binding::Gate(0.5, tenths / 10.0 / 360, 3, 4));
            }
            rectangle->deleteRectangle();
            EXPECT_EQ(hostGates(), "[[0, 1, 0, 1]]");
        }
    }
}

TEST_F(PRPDDiagram, AGateIsAddedOnceAndClearingLeavesNone)
{
    for (int tenths = 1; tenths <= 60; ++tenths) {
        gates->addGate(tenths / 10.0, 90, 1, 2);
        gates->addGate(tenths / 10.0, 90, 1, 2);
    }
    EXPECT_EQ(host.gating->phaseAmpGates().size(), 60);
    EXPECT_EQ(host.gating->phaseAmpGates().last(), binding::Gate(6.0 / 360, 0.25, 1, 2));
    gates->clearAllGates();
    EXPECT_EQ(hostGates(), "[]");
}

TEST_F(PRPDDiagram, OfEqualGatesEachRectangleKeepsOneToItself)
{
    host.gating->phaseAmpGatesBecomes({{0, 1, 1, 2}, {0, 1, 1, 2}});
    const auto twins = rectangles();
    Recorder heard(twins[0]);
    twins[1]->setYFrom(5);
    twins[1]->setYTo(6);
    twins[0]->setYTo(3);
    EXPECT_EQ(hostGates(), "[[0, 1, 1, 3], [0, 1, 5, 6]]");
    EXPECT_EQ(heard.takeLine(), "yTo(3) height(2)");
}

TEST_F(PRPDDiagram, ARequestForAnIndexReachesThatOneOfEqualGates)
{
    gates->addGate(0, 30, 1, 2);
    gates->addGate(30, 60, 1, 2);
    for (int i = 0; i < 2; ++i) {
        own(gates->gateAtIndex(i))->setXFrom(own(gates->gateAtIndex(i))->xFrom() + 30);
        own(gates->gateAtIndex(i))->setXTo(own(gates->gateAtIndex(i))->xTo() + 30);
    }
    EXPECT_EQ(hostGates(), "[[0.0833333333333, 0.166666666667, 1, 2], [0.166666666667, 0.25, 1, 2]]");

    host.gating->phaseAmpGatesBecomes({{0, 1, 1, 2}, {0, 1, 3, 4}, {0, 1, 1, 2}, {0, 1, 1, 2}});
    gates->removeGateAtIndex(3);
    EXPECT_TRUE(own(diagram->gates())->removeGate(rectangles().last())) << "A rectangle of another collection";
    EXPECT_EQ(hostGates(), "[[0, 1, 1, 2], [0, 1, 3, 4]]");
}

TEST_F(PRPDDiagram, ARectangleKeepsItsGateWhenTheHostRefusesOrAnswersLate)
{
    host.gating->phaseAmpGatesBecomes({{0, 1, 1, 2}});
    auto *rectangle = rectangles().first();
    calls.refuse("setPhaseAmpGates");
    rectangle->setYFrom(9);
    calls.refuseNothing();

    host.gating->blockSignals(true);
    rectangle->setYTo(3);
    rectangle->setXTo(180);
    EXPECT_EQ(hostGates(), "[[0, 0.5, 1, 3]]");
}

TEST_F(PRPDDiagram, AClientMayEditWhileTheRectanglesAreBeingMoved)
{
    host.gating->phaseAmpGatesBecomes({{0, 1, 1, 2}, {0, 1, 3, 4}, {0, 1, 5, 6}});
    const auto all = rectangles();
    QObject::connect(all[0], &AutomationRectangle::validChanged, [&] { all[2]->setYTo(7); });
    gates->removeGateAtIndex(0);
    all[1]->setYTo(8);
    EXPECT_EQ(hostGates(), "[[0, 1, 3, 8], [0, 1, 5, 7]]");
    EXPECT_EQ(all[2]->idxInCollection(), 1);
    EXPECT_EQ(rectangles().last()->yTo(), 7);
}

TEST_F(PRPDDiagram, AClientMayDestroyRectanglesAndCollectionWhenTheListChanges)
{
    host.gating->phaseAmpGatesBecomes({{0, 1, 1, 2}});
    auto *rectangle = rectangles().first();
    QObject::connect(gates, &GateCollection::gatesChanged, [&] {
        delete rectangle;
        delete gates;
    });
    rectangle->setYTo(3);
    EXPECT_EQ(hostGates(), "[[0, 1, 1, 3]]");
}

TEST_F(PRPDDiagram, ADeletionReachesTheHostEvenIfTheClientDestroysTheRectangleHalfway)
{
    host.gating->phaseAmpGatesBecomes({{0, 1, 1, 2}, {0, 1, 3, 4}});
    auto *rectangle = rectangles().first();
    QObject::connect(rectangle, &AutomationRectangle::validChanged, [rectangle] { delete rectangle; });
    rectangle->deleteRectangle();
    EXPECT_EQ(hostGates(), "[[0, 1, 3, 4]]");
}

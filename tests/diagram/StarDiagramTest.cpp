/*
 * Runs the same tests over two diagrams, with the parameter deciding which options, configuration
 * and controller the fixture holds. The options are held as a plain QObject and reached through
 * property and slot names, for the two classes share no other type here. Tests put the controller
 * into a state with its Becomes methods, act through the options or the gate collection, and
 * compare the host's list or the calls recorded. A collection can be read only while the diagram
 * is enabled, but one already read goes on without the diagram.
 */
#include <binding/AutomationRectangle.h>
#include <diagram/ChLOMBEDiagramOptions.h>
#include <diagram/GateCollection.h>
#include <diagram/VIRDADiagramOptions.h>
#include <support/HostTest.h>

/// What the LOMBE and the VIRDA diagram do alike.
class StarDiagram : public HostTest, public testing::WithParamInterface<QString>
{
protected:
    // isLombe has its initialiser in the class, so it is set before this body chooses. The one
    // diagram hangs on channel 1, the other on the session and the root model.
    StarDiagram()
    {
        if (isLombe) {
            diagram = own(channel(1)->lombeDiagram());
            config = rig.parts(1).lombeDiagram;
            controller = rig.parts(1).lombe;
        } else {
            diagram = own(session()->virdaDiagram());
            config = rig.root->diagramConfigurationModel().virdaConfig();
            controller = rig.root->standardModel().virdaController();
        }
    }

    GateCollection *readGates() { return own(diagram->property("gates").value<GateCollection *>()); }

    GateCollection *gatesOver(const GateCollection::Gates &hostGates)
    {
        // Enabling comes before reading, since a diagram that is switched off answers null for its
        // gates.
        controller->enabledBecomes(true);
        controller->logicalGatesBecomes(hostGates);
        return readGates();
    }

    QString hostGates() const { return standin::describe(controller->logicalGates()); }

    // The parameter is spelled as in the slot names, because one test builds the name of a slot
    // from it.
    const bool isLombe = GetParam() == "Lombe";
    QObject *diagram;
    model::diagram::VIRDAConfiguration *config;
    model::VIRDAControllerBase *controller;
};

INSTANTIATE_TEST_SUITE_P(, StarDiagram, testing::Values("Lombe", "Virda"),
                         [](const auto &info) { return info.param.toStdString(); });

TEST_P(StarDiagram, SettingsReachTheHost)
{
    // Only the property for the axes is named differently; both names end in the same host call.
    checkSettings(diagram, config,
                  {{isLombe ? "displayLombeAxes" : "displayVirdaAxes", true, "setStarEnabled(true)"},
                   {"displayGrid", true, "setGridEnabled(true)"},
                   {"displayGridLabels", true, "setGridLabelEnabled(true)"},
                   {"displayUnfilteredPRPD", true, "setBackgroundPRPDEnabled(true)"}});
    checkSettings(diagram, controller,
                  {{"zoomFactor", 2, "setZoomFactor(2)"},
                   {"xOffset", 3, "setXOffset(3)"},
                   {"yOffset", 4, "setYOffset(4)"},
                   {"inverseGatingEnabled", true, "setInverseGating(true)"},
                   {"diagramEnabled", true, "setEnabled(true)"}});
}

TEST_P(StarDiagram, SwitchedOffThereAreNoGatesAndOnlyLombeClears)
{
    const auto clearBoth = [&] {
        // Becomes clearLombeDiagram or clearVirdaDiagram.
        QMetaObject::invokeMethod(diagram, qPrintable("clear" + GetParam() + "Diagram"));
        QMetaObject::invokeMethod(diagram, "clearGates");
        return calls.take(controller);
    };
    const Texts both{"clearDiagram()", "clearGates()"};
    EXPECT_EQ(readGates(), nullptr);
    // While off, LOMBE passes both clears on and VIRDA neither; once enabled, both diagrams pass
    // both.
    EXPECT_EQ(clearBoth(), isLombe ? both : Texts());

    GateCollection *gates = gatesOver({{1, 2, 3, 4}});
    EXPECT_EQ(clearBoth(), both);
    // The collection read before the clearing is empty now, and an index past its end gives null.
    EXPECT_EQ(gates->gateAtIndex(0), nullptr);
}

TEST_P(StarDiagram, EveryEditAndTheDeletionReachTheGateUnconverted)
{
    for (const bool byIndex : {false, true}) {
        // The gate is added once with an end and once without, and must be editable either way.
        for (const double xTo : {0.12, noValue}) {
            GateCollection *gates = gatesOver({{0, 1, 0, 1}});
            gates->addGate(0.03, xTo, 1, 2);
            auto *rectangle = byIndex ? own(gates->gateAtIndex(1)) : own<AutomationRectangle>(gates->gates()).last();
            EXPECT_EQ(rectangle->xFrom(), 0.03);

            // With xTo still 0.12, an xFrom of 5 puts the edges in reverse until setXTo(6).
            // Nothing swaps or clamps them in between.
            rectangle->setXFrom(5);
            rectangle->setYFrom(7);
            rectangle->setYTo(8);
            rectangle->setXTo(6);
            EXPECT_EQ(hostGates(), "[[0, 1, 0, 1], [5, 6, 7, 8]]");
            calls.take();
            rectangle->deleteRectangle();
            // A deletion is one write of the list that remains.
            EXPECT_EQ(calls.take(), Texts{"setLogicalGates([[0, 1, 0, 1]])"});
        }
    }
}

TEST_P(StarDiagram, ARequestReachesAllEqualGatesAndClearingLeavesNone)
{
    GateCollection *gates = gatesOver({{0, 1, 1, 2}, {0, 1, 3, 4}, {0, 1, 1, 2}, {0, 1, 5, 6}, {0, 1, 7, 8}});
    const auto all = own<AutomationRectangle>(gates->gates());
    // Gates 0 and 2 are equal, and a request goes by value, so both become [0, 9, 1, 2]. The next
    // edit then finds them equal again and makes both [8, 9, 1, 2].
    all[2]->setXTo(9);
    all[0]->setXFrom(8);
    EXPECT_EQ(hostGates(), "[[8, 9, 1, 2], [0, 1, 3, 4], [8, 9, 1, 2], [0, 1, 5, 6], [0, 1, 7, 8]]");

    EXPECT_TRUE(gates->removeGate(all[2]));
    EXPECT_FALSE(all[0]->valid() || all[2]->valid());
    // The removal moved this rectangle's gate from index 3 to index 1, and the edit still finds
    // it.
    all[3]->setYTo(9);
    EXPECT_EQ(hostGates(), "[[0, 1, 3, 4], [0, 1, 5, 9], [0, 1, 7, 8]]");

    gates->clearAllGates();
    EXPECT_EQ(hostGates(), "[]");
}

TEST_P(StarDiagram, AnEditOfAGateThatTheHostHasDroppedWritesTheListBackAsItIs)
{
    auto *rectangle = own(gatesOver({{0, 1, 1, 2}})->gateAtIndex(0));
    // With its signals blocked the controller changes unheard, so the rectangle goes on asking for
    // [0, 1, 1, 2], which the list no longer has.
    controller->blockSignals(true);
    controller->logicalGatesBecomes({{0, 1, 3, 4}});
    rectangle->setYTo(9);
    EXPECT_EQ(calls.take(), Texts{"setLogicalGates([[0, 1, 3, 4]])"});
}

TEST_P(StarDiagram, ACollectionFollowsTheHostForAsLongAsBothLive)
{
    GateCollection *gates = gatesOver({{0, 1, 1, 2}});
    auto *rectangle = own<AutomationRectangle>(gates->gates()).first();
    // Neither the loss of the options nor switching the diagram off cuts the collection from the
    // controller, so yTo goes from 2 to 3.
    delete diagram;
    controller->enabledBecomes(false);
    controller->logicalGatesBecomes({{0, 1, 1, 3}});
    EXPECT_EQ(rectangle->yTo(), 3);

    delete controller;
    // Without the controller, edits, additions and clearing have no one to reach and must do
    // nothing.
    rectangle->setYTo(4);
    gates->addGate(1, 2, 3, 4);
    gates->clearAllGates();
    EXPECT_EQ(calls.take(), Texts());
}

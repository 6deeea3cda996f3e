#include <diagram/ChDCDiagramOptions.h>
#include <diagram/DCDiagramOptions.h>
#include <support/HostTest.h>

using DCDiagrams = HostTest;

TEST_F(DCDiagrams, ColoursAndCursorsReachTheHost)
{
    checkSettings(own(session()->dcDiagram()), rig.root->dcDiagramConfig(),
                  {{"needlePlotColor", QColor("#010203"), "setNeedlesColor(#010203)"},
                   {"counter1PlotColor", QColor("#040506"), "setCounter1Color(#040506)"},
                   {"counter2PlotColor", QColor("#070809"), "setCounter2Color(#070809)"},
                   {"thresholdCursorEnabled", true, "setShowPDThresholdCursor(true)"},
                   {"counter1ThresholdCursorEnabled", true, "setShowCounter1Cursor(true)"},
                   {"counter1LimitCursorEnabled", true, "setShowCounter1LimitCursor(true)"},
                   {"counter2ThresholdCursorEnabled", true, "setShowCounter2Cursor(true)"},
                   {"counter2LimitCursorEnabled", true, "setShowCounter2LimitCursor(true)"}});
}

TEST_F(DCDiagrams, TheSharedPartNeedsNoValidSessionButARootModel)
{
    const QelMeasurementSession *maker = session();
    delete rig.som;
    EXPECT_TRUE(own(maker->dcDiagram())->valid());
    delete rig.root;
    EXPECT_EQ(own(maker->dcDiagram())->needlePlotColor(), QColor(Qt::black));
}

TEST_F(DCDiagrams, TheVoltageSourceIsAChannelAndAnythingElseClearsIt)
{
    auto *diagram = own(channel(1)->dcDiagram());
    Recorder heard(diagram);
    for (QelChannel *none : {unboundChannel(), static_cast<QelChannel *>(nullptr)}) {
        diagram->setDCVoltageSource(channel(2));
        EXPECT_EQ(own(diagram->dcVoltageSource())->name(), "L3");
        diagram->setDCVoltageSource(none);
        EXPECT_FALSE(own(diagram->dcVoltageSource())->valid());
        EXPECT_EQ(calls.take(rig.parts(1).dcDiagram), (Texts{"setVoltageSource(1.2)", "setVoltageSource()"}));
        EXPECT_EQ(heard.takeLine(), "dcVoltageSource() dcVoltageSource()");
    }
}

TEST_F(DCDiagrams, AVoltageSourceThatCannotBeFoundIsUnbound)
{
    auto *diagram = own(channel(1)->dcDiagram());
    diagram->setDCVoltageSource(channel(2));
    rig.som->removeChannelGroup(rig.node(2));
    EXPECT_FALSE(own(diagram->dcVoltageSource())->valid());

    diagram->setDCVoltageSource(channel(0));
    delete rig.som;
    EXPECT_FALSE(own(diagram->dcVoltageSource())->valid());
}

/*
 * Tests the DC diagram options in two parts: the one a session makes, backed by the root model's
 * configuration, and the one a channel makes, backed by that channel's own. Writes go through the
 * wrapper and are compared with the recorded host calls. In the other direction, the methods
 * ending in Becomes change the host, and the wrapper's signals are checked. Several tests delete
 * host objects to see what a wrapper still reads.
 */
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
    // The maker is fetched before the som goes, because the test asks this same session for a new
    // diagram after each loss.
    const QelMeasurementSession *maker = session();
    delete rig.som;
    EXPECT_TRUE(own(maker->dcDiagram())->valid());
    delete rig.root;
    // Without its configuration the colour falls back to black, not to an invalid QColor.
    EXPECT_EQ(own(maker->dcDiagram())->needlePlotColor(), QColor(Qt::black));
}

TEST_F(DCDiagrams, TheVoltageSourceIsAChannelAndAnythingElseClearsIt)
{
    auto *diagram = own(channel(1)->dcDiagram());
    Recorder heard(diagram);
    // Both an unbound channel and a null pointer stand for no source. The source is set anew in
    // each round, as the round before has cleared it.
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
    // The group of channel 2 goes while the diagram still names it as its source, so the lookup
    // finds nothing and must hand out an unbound channel.
    rig.som->removeChannelGroup(rig.node(2));
    EXPECT_FALSE(own(diagram->dcVoltageSource())->valid());

    // A source that can still be found is set first, so that the result below comes from the loss
    // of the som alone.
    diagram->setDCVoltageSource(channel(0));
    delete rig.som;
    EXPECT_FALSE(own(diagram->dcVoltageSource())->valid());
}

// Neither announces a loss of its own accord, but both answer a `validChanged` from anyone with every setting.
TEST_F(DCDiagrams, ValidChangedAnnouncesEverySettingAsItReads)
{
    model::diagram::DCDiagramConfig *shared = rig.root->dcDiagramConfig();
    // The numbers 2 to 11 and the colours are all different, so two settings read from each
    // other's place would show up in the rows. Flags cannot differ that way; some are left at
    // false, such as both counter threshold cursors next to the limit cursors set to true.
    shared->timeAxisAutoScaleBecomes(true);
    shared->timeBaseBecomes(2);
    shared->timeOffsetBecomes(3);
    shared->countAxisAutoScaleBecomes(true);
    shared->countScaleBecomes(4);
    shared->countOffsetBecomes(5);
    shared->needlesColorBecomes(QColor("#010203"));
    shared->counter1ColorBecomes(QColor("#040506"));
    shared->counter2ColorBecomes(QColor("#070809"));
    shared->showPDThresholdCursorBecomes(true);
    shared->showCounter1LimitCursorBecomes(true);
    shared->showCounter2LimitCursorBecomes(true);
    model::diagram::DCDiagramChannelConfig *ofChannel = rig.parts(1).dcDiagram;
    ofChannel->voltageAxisAutoScaleBecomes(true);
    ofChannel->voltageScaleBecomes(6);
    ofChannel->voltageOffsetBecomes(7);
    ofChannel->chargeScaleBecomes(8);
    ofChannel->chargeOffsetBecomes(9);
    ofChannel->pdVoltageScaleBecomes(10);
    ofChannel->pdVoltageOffsetBecomes(11);

    const struct
    {
        QObject *diagram;
        QObject *host;
        const char *whileValid;
        const char *afterLoss;
    } rows[] = {
        {own(session()->dcDiagram()), shared,
         "timeAxisAutoScale(true) timebase(2) timeOffset(3) countAxisAutoScale(true) countScale(4) countOffset(5) "
         "needlePlotColor(#010203) counter1PlotColor(#040506) counter2PlotColor(#070809) thresholdCursorEnabled(true) "
         "counter1ThresholdCursorEnabled(false) counter1LimitCursorEnabled(true) counter2ThresholdCursorEnabled(false) "
         "counter2LimitCursorEnabled(true) valid(true)",
         "timeAxisAutoScale(false) timebase(nan) timeOffset(nan) countAxisAutoScale(false) countScale(nan) "
         "countOffset(nan) needlePlotColor(#000000) counter1PlotColor(#000000) counter2PlotColor(#000000) "
         "thresholdCursorEnabled(false) counter1ThresholdCursorEnabled(false) counter1LimitCursorEnabled(false) "
         "counter2ThresholdCursorEnabled(false) counter2LimitCursorEnabled(false) valid(false)"},
        {own(channel(1)->dcDiagram()), ofChannel,
         "pdAxisAutoScale(false) dcVoltageAxisAutoScale(true) pdAxisChargeScale(8) pdAxisChargeOffset(9) "
         "pdAxisVoltageScale(10) pdAxisVoltageOffset(11) dcVoltageAxisScale(6) dcVoltageAxisOffset(7) "
         "dcVoltageSource() valid(true)",
         "pdAxisAutoScale(false) dcVoltageAxisAutoScale(false) pdAxisChargeScale(nan) pdAxisChargeOffset(nan) "
         "pdAxisVoltageScale(nan) pdAxisVoltageOffset(nan) dcVoltageAxisScale(nan) dcVoltageAxisOffset(nan) "
         "dcVoltageSource() valid(false)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.diagram->metaObject()->className());
        EXPECT_EQ(reannounce(row.diagram), row.whileValid);
        // The host object is deleted between the two announcements. The same wrapper must then
        // repeat its full list with false, nan, black or empty values in place of the settings.
        delete row.host;
        EXPECT_EQ(reannounce(row.diagram), row.afterLoss);
    }
}

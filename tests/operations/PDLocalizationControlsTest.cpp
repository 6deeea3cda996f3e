/*
 * Tests the controls for the localization trigger: its channel, which the host keeps as an index
 * into a list of names, and its area, which clients see in degrees and the host stores in
 * fractions of a turn. Rectangles handed out by the controls write their edits to the host's
 * selection, and changes there return as signals. Several tests edit or delete from inside a
 * signal, or delete parts of the host, to fix the order of signals and what remains usable.
 */
#include <binding/AutomationRectangle.h>
#include <operations/PDLocalizationControls.h>
#include <support/HostTest.h>

using binding::Gate;

class LocalizationTrigger : public HostTest
{
protected:
    // The host gets its selection first, so the rectangle starts out over that area.
    AutomationRectangle *rectangleOver(const Gate &area)
    {
        host->selectionBecomes(area);
        return own(controls->areaOfInterest());
    }

    Gate hostArea() const { return host->selection().first.value(); }

    model::PDLocTriggerSelectionModel *host = rig.root->standardModel().pdLocTriggerSelectionModel();
    PDLocalizationControls *controls = own(session()->pdLocalization());
};

TEST_F(LocalizationTrigger, ChannelsGoByTheHostsListOfNames)
{
    Recorder heard(controls);
    // The unknown name keeps its place as a channel without a name, so that positions still match
    // the host's list and L2 is found at index 2.
    host->localizationTriggerChannelsBecomes({"L3", "unknown", "L2"});
    EXPECT_EQ(namesOf(controls->availableChannels()), (Texts{"L3", "", "L2"}));
    EXPECT_FALSE(own(controls->triggerChannel())->valid());
    EXPECT_EQ(heard.takeLine(), "availableChannels()");

    // Only the first request makes a call. The second repeats the choice, channel(0) is not in the
    // list, and an unbound or null channel has no position to set.
    for (QelChannel *chosen :
         {channel(1), channel(1), channel(0), unboundChannel(), static_cast<QelChannel *>(nullptr)})
        controls->setTriggerChannel(chosen);
    EXPECT_EQ(calls.take(), Texts{"setTriggerChannelIdx(2)"});
    EXPECT_EQ(own(controls->triggerChannel())->name(), "L2");
    EXPECT_EQ(heard.takeLine(), "triggerChannel()");

    // The earlier index, 2, lies beyond these two entries. When a name occurs twice, its last
    // position is used, hence 1.
    host->localizationTriggerChannelsBecomes({"L1", "L1"});
    EXPECT_FALSE(own(controls->triggerChannel())->valid());
    controls->setTriggerChannel(channel(0));
    EXPECT_EQ(host->triggerChannelIdx(), 1);
}

TEST_F(LocalizationTrigger, AnAreaIsSetInDegreesAndIsEmptyWithoutASize)
{
    EXPECT_FALSE(own(controls->areaOfInterest())->valid());
    Recorder heard(controls);
    // From 90 degrees with a width of 180 the area ends at 270, so the host gets 90/360 = 0.25 and
    // 270/360 = 0.75. The height 2 is added to 1, without scaling, to give 3.
    controls->setAreaOfInterest(90, 1, 180, 2);
    EXPECT_EQ(calls.take(), (Texts{"setSelectTriggerPulses(true)", "setSelection([0.25, 0.75, 1, 3])"}));
    EXPECT_EQ(heard.takeLine(), "areaOfInterest()");
    const auto *area = own(controls->areaOfInterest());
    EXPECT_EQ(Gate(area->xFrom(), area->xTo(), area->yFrom(), area->yTo()), Gate(90, 270, 1, 3));

    // A width or height that is zero, negative or noValue empties the whole selection instead of
    // leaving a partial one.
    for (const auto &[width, height] : {std::pair(0.0, 2.0), {90, -1}, {noValue, 2}}) {
        controls->setAreaOfInterest(90, 1, width, height);
        EXPECT_EQ(calls.take(), (Texts{"setSelectTriggerPulses(true)", "setSelection([0, 0, 0, 0])"}));
    }
}

TEST_F(LocalizationTrigger, EditsAddUpAndLeaveTheOtherEdgesExact)
{
    auto *area = rectangleOver({0.03, 0.12, 1, 3});
    // The rectangle must go on working without the controls that handed it out.
    delete controls;
    area->setYFrom(2);
    area->setYTo(4);
    // The x edges have to be kept as the host stored them, since a detour through degrees could
    // round 0.03 or 0.12.
    EXPECT_EQ(hostArea(), Gate(0.03, 0.12, 2, 4));
    // The far edge moves first; otherwise the area would start at 0.25 while still ending at 0.12.
    area->setXTo(270);
    area->setXFrom(90);
    EXPECT_EQ(hostArea(), Gate(0.25, 0.75, 2, 4));
}

TEST_F(LocalizationTrigger, AnEditFromInsideAnotherIsKept)
{
    auto *area = rectangleOver({0.25, 0.5, 1, 3});
    // The handler runs inside setYFrom and again on later changes. Setting 9 a second time changes
    // nothing, which ends the recursion, and the outer edit must not put the old upper edge, 3,
    // back.
    QObject::connect(controls, &PDLocalizationControls::areaOfInterestChanged, [&] { area->setYTo(9); });
    area->setYFrom(2);
    area->setXTo(270);
    EXPECT_EQ(hostArea(), Gate(0.25, 0.75, 2, 9));
}

TEST_F(LocalizationTrigger, DeletingTheRectangleOnlyResetsTheSelection)
{
    auto *area = rectangleOver({0.25, 0.5, 1, 3});
    area->deleteRectangle();
    // The object outlives the deletion of its area, but further edits make no call.
    area->setXTo(270);
    EXPECT_EQ(calls.take(), Texts{"resetSelection()"});
}

TEST_F(LocalizationTrigger, OnlyTheLossOfTheTriggerModelIsSilent)
{
    auto *area = rectangleOver({0.25, 0.5, 1, 3});
    Recorder heard(controls);
    delete rig.som;
    // The controls stay valid here: valid(true) is announced along with the settings, not as a
    // loss.
    EXPECT_EQ(heard.takeLine(), "availableChannels() triggerChannel() areaOfInterest() valid(true)");

    delete host;
    // With the trigger model gone, edits, deletion and new areas all do nothing, and no signal
    // tells of it.
    area->setXTo(270);
    area->deleteRectangle();
    controls->setAreaOfInterest(90, 1, 90, 2);
    EXPECT_FALSE(controls->valid());
    EXPECT_EQ(heard.take(), Texts());

    delete rig.root;
    EXPECT_TRUE(heard.takeLine().endsWith("areaOfInterest() valid(false)"));
    EXPECT_TRUE(controls->availableChannels().isEmpty());
    EXPECT_FALSE(own(controls->triggerChannel())->valid());
}

TEST_F(LocalizationTrigger, AnEditFromInsideItsOwnSignalChangesTheWidthOnce)
{
    auto *area = rectangleOver({-0.25, 0.25, 0, 1});
    // One recorder is connected before the editing handler and one after it. With plain nested
    // signals the later one would hear 1e-20 before 0.
    Recorder earlier(area);
    const auto edit = QObject::connect(area, &AutomationRectangle::xToChanged, [&] { area->setXTo(1e-20); });
    Recorder later(area);
    // The area runs from -90 to 90 degrees, so moving its end to 0 takes the width from 180 to 90.
    // Adding 1e-20 to 90 is lost in a double, so the width is not announced again, though the edge
    // itself must keep the tiny value.
    area->setXTo(0);
    QObject::disconnect(edit);
    // Every receiver hears the edit from inside after the one that it replaces.
    EXPECT_EQ(earlier.takeLine(), "xTo(0) width(90) xTo(1e-20)");
    EXPECT_EQ(later.takeLine(), "xTo(0) width(90) xTo(1e-20)");
    EXPECT_EQ(hostArea(), Gate(-0.25, 1e-20 / 360, 0, 1));
}

TEST_F(LocalizationTrigger, AnAreaDestroyedOnHearingOfItsDeletionIsGoneForTheNextSignal)
{
    QPointer area = rectangleOver({0.25, 0.5, 1, 3});
    area->setParent(nullptr);
    // Whichever signal comes first destroys the rectangle in the middle of deleteRectangle(),
    // which must still reset the selection exactly once. The second connection has the rectangle
    // as its context, so Qt drops it along with the object.
    QObject::connect(area, &AutomationRectangle::validChanged, [&] { delete area; });
    QObject::connect(controls, &PDLocalizationControls::areaOfInterestChanged, area, [&] { delete area.data(); });
    area->deleteRectangle();
    EXPECT_FALSE(area);
    EXPECT_EQ(calls.take(), Texts{"resetSelection()"});
}

TEST_F(LocalizationTrigger, AnAreaThatCanReachNoSelectionSaysSo)
{
    auto *area = rectangleOver({0.25, 0.5, 1, 3});
    Recorder heard(area);
    // Unlike the controls, which lose the trigger model in silence, a rectangle announces every
    // edge and size as 0 and then valid(false). Later edits leave it at 0.
    delete host;
    EXPECT_EQ(heard.takeLine(), "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false)");
    area->setXTo(270);
    EXPECT_FALSE(area->valid());
    EXPECT_EQ(area->xTo(), 0.0);
    EXPECT_EQ(heard.take(), Texts());
}

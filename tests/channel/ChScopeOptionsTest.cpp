/*
 * Checks ChScopeOptions and the two objects it hands out, the snapshot and the area of interest.
 * The area is a rectangle view of the host's trigger selection: edits go to the selection, and
 * every area on that selection follows its changes. Phases are fractions of a turn at the host and
 * degrees in the rectangle. Many tests edit, delete or destroy an area from inside one of its own
 * signals, and then check that area, host and later receivers agree on the final state.
 */
#include <binding/AutomationRectangle.h>
#include <channel/ChScopeOptions.h>
#include <channel/ChScopeSnapshot.h>
#include <support/HostTest.h>

using binding::Gate;

class ScopeOptions : public HostTest
{
protected:
    // The order matches the arguments of Gate, with x in degrees rather than turns.
    static QString edgesOf(const AutomationRectangle *area)
    {
        return text(QVariantList{area->xFrom(), area->xTo(), area->yFrom(), area->yTo()});
    }

    standin::ChannelParts &host = rig.parts(1);
    som::IScopeChannel *input = rig.node(1)->scopeChannel();
    model::PDScopeTriggerSelectionModel *selection = host.scopeTrigger;
    ChScopeOptions *scope = own(channel(1)->scope());
};

TEST_F(ScopeOptions, SettingsReachTheHost)
{
    checkSettings(scope, input,
                  {{"triggerMode", 3, "setTriggerMode(3)"},
                   {"triggerSlope", 4, "setTriggerSlope(4)"},
                   {"averagingMode", 7, "setAveragingCount(7)"},
                   {"triggerThreshold", 0.5, "setTriggerThreshold(0.5)"},
                   {"preTriggerTime", 2e-6, "setPreTriggerTime(2e-06 s)"}});
    checkSettings(scope, host.properties, {{"enabled", false, "setScopeChannelEnabled(false)"}});
}

TEST_F(ScopeOptions, OnlySupportedModesAndSlopesAreTaken)
{
    using Slope = som::IScopeChannel::TriggerSlope;
    EXPECT_EQ(text(scope->supportedAveragingModes()), "[1, 4, 16]");
    // These rows also narrow what is supported, which is why the two writes after them are
    // refused. Changing the filter's bandwidth is enough to have the trigger modes announced anew.
    checkReadings(scope,
                  {{"supportedTriggerModes", [&] { host.filter->bandwidthBecomes(2e6); }, "[0, 1, 2]"},
                   {"supportedTriggerSlopes", [&] { input->supportedTriggerSlopesBecomes({Slope(5)}); }, "[5]"}});
    scope->setTriggerMode(ChScopeOptions::ScopeTriggerMode_PDEvent);
    scope->setTriggerSlope(ChScopeOptions::ScopeTriggerSlope_FallingEdge);
    EXPECT_EQ(calls.take(), Texts());
}

TEST_F(ScopeOptions, ASnapshotFollowsThisChannelsScope)
{
    auto *snapshot = own(scope->snapshot());
    snapshot->setEnabled(true);
    emit host.scopeDiagram->pdScope()->plottableChanged({{{{1.0, 2.0}, 0.0, 1.0}}}, {});
    EXPECT_EQ(text(snapshot->scopeData()), "[1, 2]");

    // The scope itself outlives its diagram; only a snapshot taken afterwards is invalid.
    delete host.scopeDiagram;
    EXPECT_TRUE(scope->valid());
    EXPECT_FALSE(own(scope->snapshot())->valid());
}

TEST_F(ScopeOptions, AnEditWithoutASelectionStartsOne)
{
    auto *area = own(scope->areaOfInterest());
    EXPECT_FALSE(area->valid());
    // With no selection the edit creates one: 90 / 360 = 0.25 for the edge written, and -1 for the
    // other three. The -1 of xFrom then reads as -360 degrees.
    area->setXTo(90);
    EXPECT_EQ(calls.take(), Texts{"setSelection([-1, 0.25, -1, -1])"});
    EXPECT_EQ(edgesOf(area), "[-360, 90, -1, -1]");

    area->deleteRectangle();
    EXPECT_EQ(calls.take(), Texts{"resetSelection()"});
    EXPECT_FALSE(area->valid());
    // The rectangle still holds 90 from before, but the write must not be skipped as a repeat,
    // since there is no selection any more.
    area->setXTo(90);
    EXPECT_EQ(edgesOf(area), "[-360, 90, -1, -1]") << "The value that the rectangle still had";
}

TEST_F(ScopeOptions, AnEditLeavesTheOtherEdgesExactlyAsTheyAre)
{
    // Neither phase survives the trip to degrees and back.
    selection->selectionBecomes(Gate(0.03, 0.12, 1, 2));
    auto *area = own(scope->areaOfInterest());
    // The area works on after the scope that handed it out is gone.
    delete scope;
    EXPECT_EQ(edgesOf(area), "[10.8, 43.2, 1, 2]");
    area->setYFrom(1.5);
    EXPECT_EQ(calls.count(), 1);
    // The comparison is exact, so the untouched edges must come from the host's gate and not from
    // the rectangle's degrees.
    EXPECT_TRUE(selection->selection() == Gate(0.03, 0.12, 1.5, 2));
}

TEST_F(ScopeOptions, OnlyAClientsEditsReachTheHost)
{
    auto *area = own(scope->areaOfInterest());
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    EXPECT_EQ(edgesOf(area), "[90, 180, 1, 2]");
    selection->selectionBecomes(boost::none);
    EXPECT_FALSE(area->valid());

    selection->selectionBecomes(Gate(0.5, 0.75, 3, 4));
    // Deleting through a second rectangle clears the selection they share, so the first one
    // becomes invalid as well.
    own(scope->areaOfInterest())->deleteRectangle();
    EXPECT_FALSE(area->valid());
    // The three host changes above are covered too: an area that echoed them back would leave more
    // calls here.
    EXPECT_EQ(calls.take(), Texts{"resetSelection()"});
}

TEST_F(ScopeOptions, AnAreaEndsUpShowingTheHostWhateverItsListenersDo)
{
    auto *area = own(scope->areaOfInterest());
    // This listener edits while the area is still taking over the new gate. The edit must build on
    // the host's gate, so x comes from the host and only yTo becomes 9.
    const auto edit = QObject::connect(area, &AutomationRectangle::xToChanged, [&] { area->setYTo(9); });
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    EXPECT_TRUE(selection->selection() == Gate(0.25, 0.5, 1, 9));
    EXPECT_EQ(edgesOf(area), "[90, 180, 1, 9]");
    QObject::disconnect(edit);

    auto *other = own(scope->areaOfInterest());
    // The deletion below makes this area invalid, and its listener answers with an edit. That
    // starts a new selection with only yTo set, which the first area must show too.
    QObject::connect(other, &AutomationRectangle::validChanged, [&] { other->setYTo(5); });
    area->deleteRectangle();
    EXPECT_EQ(edgesOf(area), "[-360, -360, -1, 5]");
}

TEST_F(ScopeOptions, AnAreaTakesAnEditOnHearingThatItIsBack)
{
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    auto *area = own(scope->areaOfInterest());
    // The listener runs twice, one call inside the other: the deletion reports false, the host
    // then sets a new gate, and that reports true, upon which yTo changes from 4 to 9.
    QObject::connect(area, &AutomationRectangle::validChanged, [&](bool valid) {
        if (valid)
            area->setYTo(9);
        else
            selection->selectionBecomes(Gate(0.5, 0.75, 3, 4));
    });
    area->deleteRectangle();
    EXPECT_TRUE(selection->selection() == Gate(0.5, 0.75, 3, 9));
    EXPECT_EQ(edgesOf(area), "[180, 270, 3, 9]");
}

// Back before anyone has heard that it went, it tells only its new edges.
TEST_F(ScopeOptions, AnAreaThatTheHostBringsBackAtOnceStaysValidForItsReceivers)
{
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    auto *area = own(scope->areaOfInterest());
    QObject::connect(selection, &model::PDScopeTriggerSelectionModel::selectionChanged, area, [&] {
        // The check ends the recursion: setting the new gate emits the same signal again, this
        // time with a selection present.
        if (!selection->selection())
            selection->selectionBecomes(Gate(0.5, 0.75, 3, 4));
    });
    Recorder heard(area);
    area->deleteRectangle();
    EXPECT_TRUE(selection->selection() == Gate(0.5, 0.75, 3, 4));
    EXPECT_EQ(edgesOf(area), "[180, 270, 3, 4]");
    // Width and height are missing because they stay the same: 180 - 90 and 270 - 180 are both 90,
    // and both heights are 1.
    EXPECT_EQ(heard.takeLine(), "deleteInitiated() xFrom(180) xTo(270) yFrom(3) yTo(4)");
}

TEST_F(ScopeOptions, AnEdgeWrittenFromInsideItsOwnSignalReachesTheLaterReceiversLastWhateverElseIsEdited)
{
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    auto *area = own(scope->areaOfInterest());
    bool once = false;
    QObject::connect(area, &AutomationRectangle::xToChanged, [&] {
        // The flag is set before the edits, because setXTo(200) enters this listener again and
        // would otherwise repeat them without end.
        if (!std::exchange(once, true)) {
            area->setXTo(200);
            area->setYTo(9);
        }
    });
    // Connected after the listener, the recorder could hear the inner 200 before the outer 190.
    // The last xTo signal it gets must still be the value in force.
    Recorder later(area);
    area->setXTo(190);
    EXPECT_EQ(edgesOf(area), "[90, 200, 1, 9]");
    EXPECT_EQ(later.take().filter("xTo").last(), "xToChanged(200)");
}

TEST_F(ScopeOptions, AnAreaTakesANewSelectionEdgeByEdge)
{
    Recorder heard(own(scope->areaOfInterest()));
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    // Sizes are recomputed after each edge, so they pass through negative values: with xFrom at 90
    // and xTo still 0 the width is -90, and it becomes 90 once xTo is 180.
    EXPECT_EQ(heard.takeLine(),
              "valid(true) xFrom(90) width(-90) xTo(180) width(90) yFrom(1) height(-1) yTo(2) height(1)");
}

// No event loop runs here, so the leak check sees whatever a rectangle leaves behind.
TEST_F(ScopeOptions, AnAreaMayBeDestroyedOnHearingThatTheSelectionIsGone)
{
    const auto doomedArea = [&] {
        // The selection comes first so that the area starts out valid; the first validChanged it
        // sends is then the loss, which deletes it.
        selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
        auto *area = scope->areaOfInterest();
        QObject::connect(area, &AutomationRectangle::validChanged, [area] { delete area; });
        return QPointer(area);
    };
    auto area = doomedArea();
    selection->selectionBecomes(boost::none);
    EXPECT_FALSE(area);
    // Here the area is destroyed while its own deleteRectangle() is still running.
    doomedArea()->deleteRectangle();
    EXPECT_EQ(calls.take(), Texts{"resetSelection()"});

    area = doomedArea();
    delete selection;
    EXPECT_FALSE(area);
}

TEST_F(ScopeOptions, TheLossOfTheSelectionIsAnnouncedOnlyByTheArea)
{
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    auto *area = own(scope->areaOfInterest());
    Recorder heard(scope);
    Recorder heardOfArea(area);
    delete selection;
    EXPECT_EQ(heard.take(), Texts());
    EXPECT_EQ(heardOfArea.take().last(), "validChanged(false)");
    // With the selection gone there is nothing to edit, so the write is dropped without a signal.
    area->setXFrom(1);
    EXPECT_EQ(heardOfArea.take(), Texts());
    EXPECT_FALSE(own(scope->areaOfInterest())->valid());

    delete input;
    // Losing the input starts the scope's own cascade. The neutral averagingMode is 0, unlike the
    // -1 of the trigger mode and slope.
    EXPECT_EQ(heard.takeLine(),
              "supportedTriggerModes() triggerMode(-1) supportedTriggerSlopes() triggerSlope(-1) "
              "averagingMode(0) triggerThreshold(nan) preTriggerTime(nan) enabled(false) valid(false)");
}

TEST_F(ScopeOptions, AnAreaAnnouncesOnlyWhatChanged)
{
    selection->selectionBecomes(Gate(0, 0.25, 0, 1));
    auto *area = own(scope->areaOfInterest());
    Recorder heard(area);
    selection->selectionBecomes(boost::none);
    // xFrom and yFrom are 0 already, so the zeros sent on a loss leave them out.
    EXPECT_EQ(heard.takeLine(), "xTo(0) yTo(0) width(0) height(0) valid(false)");
    selection->selectionBecomes(Gate(1e-15, 0.25, 0, 1));
    // The zeros are only announced, and the rectangle keeps its old edges. On its return only
    // xFrom differs from them: 1e-15 * 360 = 3.6e-13, which counts as a change from 0 however
    // small it is.
    EXPECT_EQ(heard.takeLine(), "valid(true) xFrom(3.6e-13)");
}

TEST_F(ScopeOptions, AnAreaThatComesBackDuringItsZerosEndsWithWhatItShows)
{
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    auto *area = own(scope->areaOfInterest());
    Recorder heard(area);
    // The host brings the selection back in the middle of the zeros. The area first finishes them
    // and reports valid(false), then reports valid(true) and the new edges, so the last signals
    // match what it shows.
    QObject::connect(area, &AutomationRectangle::xToChanged, [&](double x) {
        if (x == 0)
            selection->selectionBecomes(Gate(0.5, 0.75, 3, 5));
    });
    selection->selectionBecomes(boost::none);
    EXPECT_EQ(heard.takeLine(), "xFrom(0) xTo(0) yFrom(0) yTo(0) width(0) height(0) valid(false) valid(true) "
                                "xFrom(180) xTo(270) yFrom(3) height(2) yTo(5)");
    EXPECT_EQ(edgesOf(area), "[180, 270, 3, 5]");
}

TEST_F(ScopeOptions, AnAreaCutOffFromItsListenersRequestsNothing)
{
    auto *area = own(scope->areaOfInterest());
    // Requests travel to the host through the rectangle's own signals, so cutting all its
    // connections stops those as well.
    area->disconnect();
    area->setXTo(90);
    area->deleteRectangle();
    EXPECT_EQ(calls.take(), Texts());
}

TEST_F(ScopeOptions, AnAreaDestroyedOnHearingOfItsDeletionIsGoneForTheHostsNextSignal)
{
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    QPointer area = scope->areaOfInterest();
    QObject::connect(area, &AutomationRectangle::validChanged, [&] { delete area; });
    // With the area as its context, this connection ends when the area is destroyed. The QPointer
    // is null by then, and deleting null does nothing.
    QObject::connect(selection, &model::PDScopeTriggerSelectionModel::selectionChanged, area,
                     [&] { delete area.data(); });
    area->deleteRectangle();
    EXPECT_FALSE(area);
    EXPECT_EQ(calls.take(), Texts{"resetSelection()"});
}

TEST_F(ScopeOptions, AnAreaDeletedOnHearingThatItIsValidEndsInvalidForTheLaterReceivers)
{
    auto *area = own(scope->areaOfInterest());
    // The flag limits the deletion to the first validChanged(true), so a later one would not
    // delete again.
    QObject::connect(area, &AutomationRectangle::validChanged, [area, once = false](bool valid) mutable {
        if (valid && !std::exchange(once, true))
            area->deleteRectangle();
    });
    Recorder later(area);
    selection->selectionBecomes(Gate(0.25, 0.5, 1, 2));
    EXPECT_FALSE(area->valid());
    EXPECT_FALSE(selection->selection());
    const Texts heard = later.take();
    // The recorder is connected behind the deleting listener, so a false sent from inside the true
    // could overtake it. The last one heard must be false.
    EXPECT_EQ(heard.filter("valid").last(), "validChanged(false)");
    EXPECT_EQ(heard.last(), "deleteInitiated()");
}

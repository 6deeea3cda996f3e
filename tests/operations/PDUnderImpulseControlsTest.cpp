/*
 * Tests measuring under impulse from the client's side, against the rig's host model. The fixture
 * sets the first part's filter and then asks the session for the controls. A test acts on these
 * and looks at what came out: the calls the host received, the signals that a Recorder caught, and
 * the warnings in messages. The controls replace their controller when a channel changes, so the
 * newest one has to be looked up again after such a change.
 */
#include <channel/ChScopeSnapshot.h>
#include <operations/PDUnderImpulseControls.h>
#include <operations/PDUnderImpulseResult.h>
#include <qelcore/Impulse.h>
#include <support/HostTest.h>

using HostPipe = qalvex::algo::pd::PDPipe;
using Pipe = PDUnderImpulseControls::PDPipe;

class ImpulseMeasurement : public HostTest
{
protected:
    ImpulseMeasurement()
    {
        // The filter is set before the controls exist, because they take their first pipe from it:
        // the first test sees setPipe(2) without having chosen a filter itself.
        rig.parts(0).filter->pdPipeBecomes(HostPipe::AuxII);
        controls = own(session()->pdUnderImpulse());
    }

    /// The newest one.
    model::PDUnderImpulseController *controller() const
    {
        // A replaced controller stays a child until the event loop deletes it, so several can be
        // present at once. Children are listed in the order in which they were added.
        return controls->findChildren<model::PDUnderImpulseController *>().last();
    }

    Messages messages;
    PDUnderImpulseControls *controls;
};

TEST_F(ImpulseMeasurement, StartsOnTheActiveChannelWithItsPipe)
{
    EXPECT_EQ(calls.take(controller()), (Texts{"setPdEventsRecordingDuration(0.08 s)", "setPipe(2)"}));
    EXPECT_EQ(own(controls->pdEventChannel())->name(), "L1");
    EXPECT_EQ(own(controls->scopeChannel())->name(), "L1");

    // With no primary channel group there is no channel to start on, so controls made from now on
    // are not valid.
    rig.root->standardModel().primaryChannelGroupBecomes(nullptr);
    EXPECT_FALSE(own(session()->pdUnderImpulse())->valid());
}

TEST_F(ImpulseMeasurement, SettingsReachTheControllerAndOnlyTheDurationDoesSoTwice)
{
    checkSettings(
        controls, controller(),
        {{"pdEventsRecordingDuration", 0.5, "setPdEventsRecordingDuration(0.5 s)"}, {"pdFilter", 1, "setPipe(1)"}});
    // Both values are already in place from checkSettings. Setting them again sends the duration
    // once more but not the filter, and neither is announced.
    Recorder heard(controls);
    controls->setPdEventsRecordingDuration(0.5);
    controls->setPdFilter(Pipe::AuxI);
    EXPECT_EQ(calls.take(), Texts{"setPdEventsRecordingDuration(0.5 s)"});
    EXPECT_EQ(heard.take(), Texts());
}

TEST_F(ImpulseMeasurement, TheControllerFollowsAFilterSetFromInsideTheSignal)
{
    // The handler asks for TBand while the call for AuxI is still under way. The controller must
    // end with TBand, so the outer call may not write its older value afterwards.
    QObject::connect(controls, &PDUnderImpulseControls::pdFilterChanged, [&] { controls->setPdFilter(Pipe::TBand); });
    controls->setPdFilter(Pipe::AuxI);
    EXPECT_EQ(controller()->pipe(), HostPipe::TBand);
}

TEST_F(ImpulseMeasurement, EveryNewControllerGetsTheChannelsTheDurationAndTheFilter)
{
    controls->setPdEventsRecordingDuration(2);
    // The guarded pointer shows two things later: whether the controller is still the same one,
    // and when the old one is really deleted.
    const QPointer first(controller());
    Recorder heard(controls);
    controls->setScopeChannel(channel(0));
    controls->setPdEventChannel(channel(0));
    EXPECT_EQ(controller(), first);

    // A different scope channel brings a new controller, but the filter belongs to the event
    // channel and stays as it was.
    controls->setScopeChannel(channel(2));
    EXPECT_EQ(controller()->pipe(), HostPipe::AuxII);
    // The second part gets the same pipe as the first, so moving the event channel there changes
    // no filter value, and the line below holds no pdFilter signal.
    rig.parts(1).filter->pdPipeBecomes(HostPipe::AuxII);
    controls->setPdEventChannel(channel(1));
    EXPECT_EQ(heard.takeLine(), "scopeChannel() pdEventChannel()");
    EXPECT_EQ(controller()->pipe(), HostPipe::AuxII);
    EXPECT_EQ(controller()->pdEventsRecordingDuration().asSeconds(), 2);
    EXPECT_EQ(controller()->pdEventChannel(), rig.node(1)->pdEventChannelNode()->pdEventChannel());
    EXPECT_EQ(controller()->scopeChannel(), rig.node(2)->scopeChannel());
    EXPECT_EQ(own(controls->pdEventChannel())->name(), "L2");
    EXPECT_EQ(own(controls->scopeChannel())->name(), "L3");

    // The third part's filter was never touched. Its pipe fM differs from AuxII, and so the filter
    // is announced along with the channel.
    controls->setPdEventChannel(channel(2));
    EXPECT_EQ(heard.takeLine(), "pdEventChannel() pdFilter(0)");
    EXPECT_EQ(controller()->pipe(), HostPipe::fM);

    // The first controller outlives its replacement until the event loop runs.
    EXPECT_TRUE(first);
    runEventLoop();
    EXPECT_FALSE(first);
    // One warning for each of the five calls that set a channel, including the first two, which
    // changed nothing.
    EXPECT_EQ(messages.takeWarnings().size(), 5);
}

TEST_F(ImpulseMeasurement, WithoutAChannelNothingRuns)
{
    Recorder heard(controls);
    controls->setPdEventChannel(nullptr);
    EXPECT_EQ(heard.takeLine(), "valid(false) pdEventChannel() pdFilter(0)");
    calls.take();
    controls->start();
    controls->stop();
    EXPECT_EQ(calls.take(), Texts());
    EXPECT_EQ(controls->pdUnderImpulseResultItem(), nullptr);

    auto *chosen = channel(1);
    controls->setScopeChannel(chosen);
    // The first warning comes from the event channel set to null, the second from stop() without a
    // controller, the third from the scope channel. The call to start() left none.
    EXPECT_EQ(messages.takeWarnings(),
              (Texts{"setting pd event channel to QelChannel 0x0 (type <nullptr>)",
                     "stopping controller: 0x0, is running: no",
                     QString::asprintf("setting scope channel to QelChannel %p (type QelChannel)",
                                       static_cast<void *>(chosen))}));
    controls->setPdEventChannel(chosen);
    // The scope channel alone is not enough: the controls become valid once the event channel is
    // back too, and say so before they announce that channel.
    EXPECT_EQ(heard.takeLine(), "scopeChannel() valid(true) pdEventChannel()");
    messages.takeWarnings();
}

TEST_F(ImpulseMeasurement, ARunDeliversAResultThatSurvivesAChangeOfChannel)
{
    Recorder heard(controls);
    controls->start();
    EXPECT_TRUE(controls->running());
    ASSERT_TRUE(heard.waitFor("pdUnderImpulseResultItemChanged"));
    controls->stop();
    EXPECT_EQ(heard.takeLine(), "running(true) pdUnderImpulseResultItem() running(false)");

    controls->setScopeChannel(channel(1));
    EXPECT_EQ(own(controls->pdUnderImpulseResultItem())->pdEventsNum(), 2U);
    // The first warning is the one from stop(), which met a controller that was still running.
    EXPECT_TRUE(messages.takeWarnings().value(0).endsWith(", is running: yes"));
}

TEST_F(ImpulseMeasurement, AResultIsACopyOfTheHostsRecord)
{
    emit controller()->resultReceived(
        {0.5, 0.25, Timestamp(100), {1, 2}, Timespan::fromSeconds(3), {{Timestamp(110), 4}, {Timestamp(120), 5}}});
    // The first result is kept while an empty one takes its place, so the checks below would fail
    // if it still looked at the host's record.
    const auto *result = own(controls->pdUnderImpulseResultItem());
    emit controller()->resultReceived({});
    EXPECT_TRUE(own(controls->pdUnderImpulseResultItem())->pdEvents().isEmpty());

    EXPECT_EQ(result->pdEventsRecordingDuration(), 3);
    EXPECT_EQ(text(result->pdEvents()), "[[110, 4], [120, 5]]");
    // Index 1 is the last of the two events. Index 2 lies past the end and reads as zeros.
    EXPECT_EQ(text(QVariantList{result->pdEventTime(1), result->pdEventCharge(1), result->pdEventTime(2),
                                result->pdEventCharge(2)}),
              "[120, 5, 0, 0]");
    const auto *trace = own(result->scopeSnapshot());
    EXPECT_EQ(text(QVariantList{trace->scopeResolution(), trace->scopeTriggerTimeOffset(), trace->scopeDataTime(),
                                trace->scopeData()}),
              "[0.5, 0.25, 100, [1, 2]]");

    // The text above looks the same for other number types, so the types are checked on their own.
    const QVariantList event = result->pdEvents()[0].toList();
    EXPECT_EQ(event[0].userType(), QMetaType::ULongLong);
    EXPECT_EQ(event[1].userType(), QMetaType::Float);
    EXPECT_EQ(trace->scopeData()[0].userType(), QMetaType::Float);
}

TEST_F(ImpulseMeasurement, WithoutARootModelChannelsAreOnlyStored)
{
    PDUnderImpulseControls rootless(rig.som, nullptr, nullptr);
    // The filter moves off 0 before the Recorder listens, so that its return to 0 with the new
    // event channel can be heard.
    rootless.setPdFilter(Pipe::TBand);
    Recorder heard(&rootless);
    rootless.setPdEventChannel(channel(0));
    rootless.setScopeChannel(channel(0));
    EXPECT_EQ(heard.takeLine(), "pdEventChannel() pdFilter(0) scopeChannel()");
    EXPECT_FALSE(rootless.valid());
    messages.takeWarnings();
}

TEST_F(ImpulseMeasurement, ARunCanBeStoppedAfterTheModelsAreGone)
{
    controls->start();
    Recorder heard(controls);
    // Losing the models during a run is not announced. The later stop() has no host left to call,
    // but must still end the run and say so.
    delete rig.root;
    delete rig.som;
    EXPECT_FALSE(controls->valid());
    EXPECT_FALSE(own(controls->pdEventChannel())->valid());
    EXPECT_FALSE(own(controls->scopeChannel())->valid());
    controls->stop();
    EXPECT_EQ(heard.takeLine(), "running(false)");
    messages.takeWarnings();
}

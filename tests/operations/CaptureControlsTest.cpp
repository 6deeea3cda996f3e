/*
 * Checks the PRPD and HQ capture controls as two views of one recording timer. Calls on either
 * object go to the host, whose recorded calls are compared as text, and changes in the host come
 * back as signals that a Recorder per object collects. The tests also remove a sink, the standard
 * model or the timer alone, since each loss is met differently.
 */
#include <operations/HQCaptureControls.h>
#include <operations/PRPDCaptureControls.h>
#include <support/HostTest.h>

class CaptureControls : public HostTest
{
protected:
    qalvex::algo::pd::PRPDRecordingTimer *timer = rig.root->standardModel().prpdRecordingTimer();
    PRPDCaptureControls *prpd = own(session()->prpdCapture());
    HQCaptureControls *hq = own(session()->hqCapture());
    Recorder prpdHeard{prpd};
    Recorder hqHeard{hq};
};

TEST_F(CaptureControls, SettingsReachTheHost)
{
    // The flag arrives inverted: timedCaptureEnabled true must reach the timer as
    // setRecordForever(false).
    checkSettings(
        prpd, timer,
        {{"timedCaptureEnabled", true, "setRecordForever(false)"}, {"captureTime", 60, "setRecordingTime(60 s)"}});
    checkSettings(
        hq, timer,
        {{"timedCaptureEnabled", false, "setRecordForever(true)"}, {"captureTime", 0.5, "setRecordingTime(0.5 s)"}});
}

TEST_F(CaptureControls, BothDriveTheSameCapture)
{
    // Each start or stop goes through one object and must show in the other, so both recorders end
    // up with the same four changes.
    prpd->startCapture();
    EXPECT_TRUE(hq->hqRecording());
    hq->stopCapture();
    hq->startCapture();
    EXPECT_TRUE(prpd->prpdRecording());
    prpd->stopCapture();
    EXPECT_EQ(prpdHeard.takeLine(),
              "prpdRecording(true) prpdRecording(false) prpdRecording(true) prpdRecording(false)");
    EXPECT_EQ(hqHeard.takeLine(), "hqRecording(true) hqRecording(false) hqRecording(true) hqRecording(false)");
}

TEST_F(CaptureControls, ClearingReachesEverySinkThatIsLeft)
{
    delete rig.parts(1).sink;
    const Texts twoSinks{"clearPRPD(true, true)", "clearPRPD(true, true)"};
    prpd->clearPrpd();
    EXPECT_EQ(calls.take(), twoSinks);
    hq->clearHq();
    EXPECT_EQ(calls.take(), twoSinks);
}

TEST_F(CaptureControls, TheElapsedTimeIsThrottledAndNeverRepeated)
{
    // Three values arrive in one burst: 1 is announced at once, 2 is overtaken within the throttle
    // interval and 3 follows when the interval ends. The getters do not wait for that and read 3
    // immediately.
    for (const double seconds : {1, 2, 3})
        timer->timeElapsedBecomes(Timespan::fromSeconds(seconds));
    EXPECT_EQ(prpd->recordingOngoingFor(), 3);
    EXPECT_EQ(hq->recordingOngoingFor(), 3);
    ASSERT_TRUE(hqHeard.waitFor("recordingOngoingForChanged(3)"));
    EXPECT_EQ(prpdHeard.takeLine(), "recordingOngoingFor(1) recordingOngoingFor(3)");

    // A newcomer has reported nothing yet, so its report shows that the others' turn has passed.
    Recorder newcomerHeard(own(session()->hqCapture()));
    // The last value that prpd announced is 3. Since 4 gives way to 3 again before its turn comes,
    // there is nothing new to announce.
    timer->timeElapsedBecomes(Timespan::fromSeconds(4));
    timer->timeElapsedBecomes(Timespan::fromSeconds(3));
    ASSERT_TRUE(newcomerHeard.waitFor("recordingOngoingForChanged(3)"));
    EXPECT_EQ(prpdHeard.take(), Texts());
}

TEST_F(CaptureControls, AnnounceTheLossOfTheStandardModel)
{
    // After the loss, numbers read NaN and flags false, and valid comes last.
    delete &rig.root->standardModel();
    const QString rest = "recordingOngoingFor(nan) timedCaptureEnabled(false) captureTime(nan) valid(false)";
    EXPECT_EQ(prpdHeard.takeLine(), "prpdRecording(false) " + rest);
    EXPECT_EQ(hqHeard.takeLine(), "hqRecording(false) " + rest);
}

TEST_F(CaptureControls, WithoutTheTimerTheyAreSilentlyInvalidAndClearNothing)
{
    // Unlike the loss of the whole model, this one sends no signal, so only asking valid() reveals
    // it. Clearing then makes no call, although the test has removed no sink.
    delete timer;
    EXPECT_FALSE(prpd->valid());
    EXPECT_FALSE(own(session()->hqCapture())->valid());
    prpd->clearPrpd();
    EXPECT_EQ(calls.take(), Texts());
    EXPECT_EQ(prpdHeard.take(), Texts());
}

#include <channel/ChACOptions.h>
#include <core/SyncSource.h>
#include <support/HostTest.h>

class ACOptions : public HostTest
{
protected:
    standin::ChannelParts &host = rig.parts(1);
    model::StandardModel &standard = rig.root->standardModel();
    ChACOptions *ac = own(channel(1)->ac());
};

TEST_F(ACOptions, SettingsReachTheHost)
{
    // A row holds the property, the value written to it and the call that the host object should
    // receive.
    checkSettings(ac, host.acCalibration, {{"acCalibrationFactor", 2.5, "calibrate(2.5)"}});
    checkSettings(ac, host.overview, {{"dominantVoltageStandard", 2, "setDominantVoltageStd(2)"}});
    checkSettings(ac, host.properties,
                  {{"enabled", false, "setACChannelEnabled(false)"}, {"enabled", true, "setACChannelEnabled(true)"}});
}

TEST_F(ACOptions, ReadingsFollowTheHost)
{
    auto &values = *host.acValues;
    // Set first, but the date appears only once the calibrated flag is set. 86,400 seconds in
    // nanoseconds make one day after the epoch.
    host.acCalibration->lastCalibratedOnBecomes(Timestamp(86400'000'000'000));
    checkReadings(ac, {{"acFrequency", [&] { values.acFrequencyBecomes(1); }, 1},
                       {"vRms", [&] { values.vRmsBecomes(2); }, 2},
                       {"vPkBySqrt2", [&] { values.vPeakBecomes(3); }, 3},
                       {"vDc", [&] { values.vDcBecomes(4); }, 4},
                       {"iRms", [&] { values.iRmsBecomes(5); }, 5},
                       {"iPkBySqrt2", [&] { values.iPeakBecomes(6); }, 6},
                       {"iDc", [&] { values.iDcBecomes(7); }, 7},
                       {"lastCalibrationDate", [&] { host.acCalibration->calibratedBecomes(true); },
                        "1970-01-02T00:00:00.000Z"}});
}

TEST_F(ACOptions, AnInputThatIsOffHasNoValuesAndTakesNoCalibration)
{
    Recorder heard(ac);
    ac->setACCalibrationFactor(2);
    // The pending batch has to be drained, or it would be taken for the one that switching off
    // causes.
    ASSERT_TRUE(heard.waitFor("iDcChanged")) << "The batch that construction left pending";
    heard.take();
    calls.take();

    host.properties->acChannelEnabledBecomes(false);
    ASSERT_TRUE(heard.waitFor("iDcChanged"));
    // The place of the enabled signal relative to the batch is not fixed, so it is cut out before
    // comparing.
    EXPECT_EQ(heard.takeLine().remove("enabled(false)").trimmed(),
              "acFrequency(nan) vRms(nan) vPkBySqrt2(nan) vDc(nan) iRms(nan) iPkBySqrt2(nan) iDc(nan)");
    EXPECT_TRUE(ac->valid());
    EXPECT_FALSE(ac->lastCalibrationDate().isValid());

    // While the input is off none of these four requests reaches the host, although the object
    // remains valid.
    ac->setACCalibrationFactor(3);
    ac->calibrateTestVoltageTo(1);
    ac->setDominantVoltageStandard(ChACOptions::DominantVoltageStd(3));
    ac->setDominantVoltageStandard(ChACOptions::DominantVoltageStd_Unknown);
    EXPECT_EQ(calls.take(), Texts());
}

TEST_F(ACOptions, CalibrationScalesTheFactorByTheDominantVoltage)
{
    host.acValues->vRmsBecomes(10e3);
    host.acValues->vPeakBecomes(4);
    host.acValues->vDcBecomes(2);
    // The new factor is the old one times target over dominant voltage: 2 * 12e3 / 10e3 = 2.4.
    // Targets are first limited to 1e-18 up to 1e18, so 2e18 gives 2 * 1e18 / 4 = 5e17 and -5
    // gives 2 * 1e-18 / 2 = 1e-18. A nan target or an unknown standard makes no call.
    const struct
    {
        int standard;
        double target;
        Texts calls;
    } cases[] = {
        {0, 12e3, {"calibrate(2.4)"}},
        {1, 2e18, {"calibrate(5e+17)"}},
        {2, -5, {"calibrate(1e-18)"}},
        {0, noValue, {}},
        {3, 1, {}},
    };
    for (const auto &row : cases) {
        host.overview->dominantVoltageStdBecomes(model::config::DominantVoltageStd(row.standard));
        // Set anew for each row, so that no row builds on the factor left by another.
        host.acValues->calibrationFactorBecomes(2);
        ac->calibrateTestVoltageTo(row.target);
        EXPECT_EQ(calls.take(), row.calls);
    }
}

TEST_F(ACOptions, FollowsAReplacedTableau)
{
    Recorder heard(ac);
    standard.acValuesTableauBecomes(rig.parts(0), nullptr);
    EXPECT_EQ(heard.take(), Texts()) << "Another channel's";

    auto *old = host.acValues.data();
    // Without a tableau the input counts as disabled, but the object stays valid.
    standard.acValuesTableauBecomes(host, nullptr);
    EXPECT_FALSE(ac->enabled());
    EXPECT_EQ(heard.take().last(), "validChanged(true)");

    standard.acValuesTableauBecomes(host, new model::AcChannelValuesTableau(&host));
    EXPECT_TRUE(heard.take().contains("enabledChanged(true)"));
    // The replaced tableau is still alive here and must no longer be heard; only the 4 from the
    // new one may arrive.
    old->calibrationFactorBecomes(3);
    delete old;
    host.acValues->calibrationFactorBecomes(4);
    EXPECT_EQ(heard.take(), Texts{"acCalibrationFactorChanged(4)"});

    // Deleted without a signal from the model, which has to have the same effect as a tableau
    // taken away.
    delete host.acValues;
    EXPECT_TRUE(heard.take().contains("enabledChanged(false)"));
}

TEST_F(ACOptions, FollowsAReplacedControllerSilently)
{
    Recorder heard(ac);
    auto *old = host.acCalibration.data();
    standard.acCalibrationControllerBecomes(host, host.makeAcCalibration());
    // The old controller goes while the new one is in place, which must not be taken for a loss.
    delete old;
    EXPECT_EQ(heard.take(), Texts());

    ac->setACCalibrationFactor(2);
    // The request goes to the new controller, and its answer is heard from there.
    EXPECT_EQ(calls.take(host.acCalibration), Texts{"calibrate(2)"});
    EXPECT_EQ(heard.takeNames(), (Texts{"acCalibrationFactor", "lastCalibrationDate"}));

    delete host.acCalibration;
    EXPECT_TRUE(heard.take().contains("enabledChanged(false)"));
}

TEST_F(ACOptions, TheSyncSourceIsThatOfItsInputWhileThereIsOne)
{
    EXPECT_EQ(own(ac->channelSyncSource())->syncSourceId(), "V input for L2");
    delete rig.node(1)->acSyncSource();
    EXPECT_FALSE(own(ac->channelSyncSource())->valid());

    // The node is moved out of the system object model, so as to outlive it.
    auto *other = own(channel(2)->ac());
    own(rig.node(2));
    delete rig.som;
    ASSERT_TRUE(other->valid());
    EXPECT_FALSE(own(other->channelSyncSource())->valid());
}

TEST_F(ACOptions, ALossIsAnnounced)
{
    ac->setACCalibrationFactor(2);
    Recorder heard(ac);
    // One missing host object is enough to turn every property neutral; validity is announced
    // last.
    delete host.overview;
    // The change of `enabled` may put a throttled batch in front.
    const QString line = heard.takeLine();
    EXPECT_EQ(line.mid(line.indexOf("enabled")),
              "enabled(false) acFrequency(nan) vRms(nan) vPkBySqrt2(nan) vDc(nan) iRms(nan) iPkBySqrt2(nan) iDc(nan) "
              "acCalibrationFactor(nan) lastCalibrationDate() valid(false)");
}

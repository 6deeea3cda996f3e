/*
 * Checks that ChRIVOptions passes its settings to the filter, the calibration and a dwell time
 * selection at the rig's root, and that it reports their state. Readings and calibration need the
 * measurement to be on, so those tests enable it at the host first. Live values are announced
 * together, and a loss is announced as a cascade or, for the filter, not at all.
 */
#include <channel/ChRIVOptions.h>
#include <support/HostTest.h>

class RIVOptions : public HostTest
{
protected:
    standin::ChannelParts &host = rig.parts(1);
    ChRIVOptions *riv = own(channel(1)->riv());
};

TEST_F(RIVOptions, SettingsReachTheHost)
{
    checkSettings(riv, host.filter,
                  {{"fRiv", 500e3, "setRivCenterFrequency(500000)"},
                   {"rivBandwidth", 4500, "setRivBandwidth(4500)"},
                   {"rivEnabled", true, "setRivEnabled(true)"}});
    checkSettings(riv, host.rivCalibration, {{"rivCalibrationFactor", 2.5, "calibrate(2.5)"}});
    // The dwell time is kept per address in one object at the root, so the expected call must name
    // this channel's node.
    const QString address = standin::describe(rig.node(1)->address());
    checkSettings(riv, rig.root->rivChannelSelection(),
                  {{"dwellTime", 0.25, "setDwellTimeFor(0.25 s, " + address + ')'}});
}

TEST_F(RIVOptions, ReadingsFollowTheHost)
{
    auto &values = *host.rivValues;
    EXPECT_TRUE(std::isnan(riv->vRivRms())) << "The measurement is off";
    host.filter->rivEnabledBecomes(true);
    // Setting the date alone is not enough: the last row below reads it only after the calibration
    // counts as done.
    host.rivCalibration->lastCalibratedOnBecomes(Timestamp(86400'000'000'000));
    checkReadings(riv, {{"vRivRms", [&] { values.rmsVoltageBecomes(1); }, 1},
                        {"vRivPkBySqrt2", [&] { values.peakVoltageBecomes(2); }, 2},
                        {"vRivQuasiPeak", [&] { values.quasiPeakVoltageBecomes(3); }, 3},
                        {"filterFillRatio", [&] { values.filterFillRatioBecomes(4); }, 4},
                        {"rivPulseRate", [&] { values.rivPulseRateBecomes(5); }, 5},
                        {"supportedBandwidths", [&] { host.filter->availableRivBandwidthsBecomes({6}); }, "[6]"},
                        {"lastCalibrationDate", [&] { host.rivCalibration->calibratedBecomes(true); },
                         "1970-01-02T00:00:00.000Z"}});
}

TEST_F(RIVOptions, CalibrationNeedsTheMeasurementAndATarget)
{
    // The first call is dropped because the measurement is off, the second because its target has
    // no value.
    host.rivValues->rmsVoltageBecomes(0.5);
    riv->calibrateRivTo(1);
    host.filter->rivEnabledBecomes(true);
    riv->calibrateRivTo(noValue);
    EXPECT_EQ(calls.take(), Texts());

    riv->calibrateRivTo(250);
    // A target of 0 counts as 1e-6, so the factor of 200 becomes 200 * 1e-6 / 0.5 = 0.0004. With a
    // voltage of 0 there is nothing to divide by, and the same factor is sent again.
    riv->calibrateRivTo(0);
    host.rivValues->rmsVoltageBecomes(0);
    riv->calibrateRivTo(1);
    EXPECT_EQ(calls.take(), (Texts{"calibrate(200)", "calibrate(0.0004)", "calibrate(0.0004)"}));
}

TEST_F(RIVOptions, ARefusedDwellTimeIsAnsweredWithTheOneInForce)
{
    Recorder heard(riv);
    riv->setDwellTime(1);
    EXPECT_EQ(heard.take(), Texts());
    riv->setDwellTime(2.0000000001);
    EXPECT_EQ(heard.take(), Texts{"dwellTimeChanged(2)"}) << "Rounded by the host, and announced once";

    // The value in force has not changed, but it is announced all the same, so that a client
    // showing 3 returns to 2.
    calls.refuse("setDwellTimeFor");
    riv->setDwellTime(3);
    EXPECT_EQ(heard.take(), Texts{"dwellTimeChanged(2)"});
}

TEST_F(RIVOptions, LiveValuesComeAsOneBatchAndALossAsACascade)
{
    riv->setRivCalibrationFactor(2);
    Recorder heard(riv);
    // A new centre frequency announces the live values along with fRiv, in a fixed order.
    host.filter->rivCenterFrequencyBecomes(1);
    EXPECT_EQ(heard.takeNames(),
              (Texts{"vRivRms", "fRiv", "vRivPkBySqrt2", "vRivQuasiPeak", "filterFillRatio", "rivPulseRate"}));

    delete host.filter;
    EXPECT_FALSE(riv->valid());
    EXPECT_EQ(heard.take(), Texts()) << "The filter's loss is not announced";

    // The cascade hangs on the live values: only their loss brings the neutral values that the
    // filter's loss left unannounced.
    delete host.rivValues;
    EXPECT_EQ(heard.takeLine(), "rivEnabled(false) vRivRms(nan) rivBandwidth(nan) fRiv(nan) rivCalibrationFactor(nan) "
                                "supportedBandwidths() vRivPkBySqrt2(nan) vRivQuasiPeak(nan) dwellTime(nan) "
                                "filterFillRatio(nan) rivPulseRate(nan) lastCalibrationDate() valid(false)");
}

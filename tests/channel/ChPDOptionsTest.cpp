/*
 * Checks ChPDOptions against the host objects behind one channel: filter, live values, overview,
 * charge diagram, validators and event channel. Settings are followed to the host call they cause,
 * and host changes to the reading or signal they produce. One flag, mVPDEnabled, splits the class
 * in two: it selects whether charges or voltages are read and announced, and which of the two
 * calibrations is accepted. The remaining tests cover dropped writes, repeated values and the
 * cascade that follows a loss.
 */
#include <channel/ChPDOptions.h>
#include <support/HostTest.h>

class PDOptions : public HostTest
{
protected:
    standin::ChannelParts &host = rig.parts(1);
    som::IPDEventChannel *input = rig.node(1)->pdEventChannelNode()->pdEventChannel();
    ChPDOptions *pd = own(channel(1)->pd());
};

TEST_F(PDOptions, SettingsReachTheHost)
{
    // Each row leaves its setting in force for the next. Bandwidth and centre frequency therefore
    // come before tdiEnabled: with the integration on, the host expects no writes to them.
    checkSettings(pd, host.filter,
                  {{"centerFrequency", 400e3, "setCenterFrequency(400000)"},
                   {"bandwidth", 160e3, "setBandwidth(160000)"},
                   {"chargeCalibrationFactor", 2.5, "calibrateCharge(2.5)"},
                   {"tdiEnabled", true, "setIsTimeDomainIntegrationEnabled(true)"},
                   {"tdiT1", 0.25, "setT1(0.25)"},
                   {"tdiT2", 0.75, "setT2(0.75)"},
                   {"legacyHighBandwidthModeEnabled", true, "setLegacyHighBandwidth(true)"},
                   {"filterPreset", 3, "setPdFilterPreset(3)"},
                   {"bypassingPDFilters", true, "setIsPeakVoltageModeEnabled(true)"},
                   {"mVPDEnabled", true, "setMVPdEnabled(true)"},
                   {"pdNormalizationFactor", 3.5, "calibratePdVoltage(3.5)"}});
    // Both times are plain seconds for the client and reach the host as time spans.
    checkSettings(pd, host.misc, {{"tRef", 0.5, "setTRef(0.5 s)"}, {"deadTime", 0.002, "setPdDeadTime(0.002 s)"}});
    checkSettings(pd, host.overview,
                  {{"dominantChargeStandard", 2, "setDominantChargeStd(2)"},
                   {"dominantPDVoltageStandard", 1, "setDominantPdVoltageStd(1)"}});
    // The flag maps to the mode in reverse: true sends 0 and false sends 1.
    checkSettings(pd, host.chargeDiagram,
                  {{"pdDetectionThresholdManualOverride", true, "setPDThresholdMode(0, 2)"},
                   {"pdDetectionThresholdManualOverride", false, "setPDThresholdMode(1, 2)"},
                   {"manualPDDetectionThreshold", 0.004, "setPDThreshold(0.004, 2)"}});
}

TEST_F(PDOptions, ReadingsFollowTheHost)
{
    auto &values = *host.pdValues;
    // Most readings pass through unchanged, but some are converted. A filter current of 4 reads as
    // 200, a factor of 50. The IEC verdict keeps its number up to 14, while 15 reads as -1. The
    // IEEE verdict is shifted down by one, so 6 reads as 5, and both 0 and 7 give -1.
    checkReadings(
        pd,
        {{"qIec", [&] { values.qIecBecomes(1); }, 1},
         {"fQIec", [&] { values.fQIecBecomes(2); }, 2},
         {"totalRate", [&] { values.totalRateBecomes(3); }, 3},
         {"minimumCharge", [&] { values.minimumChargeBecomes(4); }, 4},
         {"maximumCharge", [&] { values.maximumChargeBecomes(5); }, 5},
         {"averageCharge", [&] { values.averageChargeBecomes(6); }, 6},
         {"qIecAverageCharge", [&] { values.qIecAverageChargeBecomes(7); }, 7},
         {"quadraticRate", [&] { values.quadraticRateBecomes(8); }, 8},
         {"dischargePower", [&] { values.dischargePowerBecomes(9); }, 9},
         {"dischargeCurrent", [&] { values.dischargeCurrentBecomes(10); }, 10},
         {"pdDetectionThreshold", [&] { values.chargeDetectionThresholdBecomes(11); }, 11},
         {"pdFilterRMSVoltage", [&] { qobject_cast<som::CicPDEventChannel *>(input)->cicRMSInAmpereBecomes(4); }, 200},
         {"intrinsicDeadTime", [&] { input->pdFilterDeadTimeFromBWBecomes(Timespan::fromSeconds(12)); }, 12},
         {"supportedBandwidths",
          [&] {
              // The descending order is deliberate input: the list must come back as the host gave
              // it, unsorted.
              host.filter->availableBandwidthsBecomes({2, 1});
          },
          "[2, 1]"},
         {"availableFilterPresets", [&] { host.filter->availablePdFilterPresetsBecomes({som::PDFilterPresetMode(9)}); },
          "[9]"},
         {"settingsIEC60270Compliance", [&] { host.iecValidator->verdictBecomes(14); }, 14},
         {"settingsIEC60270Compliance", [&] { host.iecValidator->verdictBecomes(15); }, -1},
         {"settingsIEEEC57_113Compliance", [&] { host.ieeeValidator->verdictBecomes(0); }, -1},
         {"settingsIEEEC57_113Compliance", [&] { host.ieeeValidator->verdictBecomes(6); }, 5},
         {"settingsIEEEC57_113Compliance", [&] { host.ieeeValidator->verdictBecomes(7); }, -1}});
    EXPECT_TRUE(std::isnan(own(channel(2)->pd())->pdFilterRMSVoltage())) << "A zorin reports no filter current";
}

TEST_F(PDOptions, TheModeDecidesWhichLiveValuesAreReadAndAnnounced)
{
    Recorder heard(pd);
    // One changed value announces all ten charge readings, and at once. The voltage readings stay
    // out and read NaN, because the charge mode is on.
    host.pdValues->maximumChargeBecomes(5);
    EXPECT_EQ(heard.takeNames(), (Texts{"totalRate", "qIec", "fQIec", "minimumCharge", "maximumCharge", "averageCharge",
                                        "qIecAverageCharge", "quadraticRate", "dischargePower", "dischargeCurrent"}));
    EXPECT_TRUE(std::isnan(pd->peakPDVoltage()));

    // In the voltage mode the same host values feed other readings: the maximum of 5 becomes
    // peakPDVoltage and the average becomes pdVoltage. These signals arrive later than the mode's
    // own, and the average of 1 is never heard because 2 replaces it first.
    host.filter->mVPdEnabledBecomes(true);
    host.pdValues->averageChargeBecomes(1);
    host.pdValues->averageChargeBecomes(2);
    EXPECT_EQ(heard.takeNames(), Texts{"mVPDEnabled"});
    ASSERT_TRUE(heard.waitFor("pdVoltageChanged"));
    EXPECT_EQ(heard.take(), (Texts{"totalRateChanged(0)", "peakPDVoltageChanged(5)", "pdVoltageChanged(2)"}));
    EXPECT_TRUE(std::isnan(pd->maximumCharge()));
}

TEST_F(PDOptions, WritesOutsideTheirConditionsAreIgnored)
{
    // With the integration on, bandwidth and centre frequency are refused. The unsuitable preset
    // and standards, a voltage calibration in charge mode and a target without a value are dropped
    // as well.
    host.filter->isTimeDomainIntegrationEnabledBecomes(true);
    pd->setBandwidth(1);
    pd->setCenterFrequency(1);
    pd->setFilterPreset(ChPDOptions::PDFilterPreset_NEG_SUP_74k);
    pd->setDominantChargeStandard(ChPDOptions::DominantChargeStd(3));
    pd->setDominantChargeStandard(ChPDOptions::DominantChargeStd_Unknown);
    pd->setDominantPDVoltageStandard(ChPDOptions::DominantPDVoltageStd(2));
    pd->normalizePDVoltageTo(1);
    pd->calibrateChargeTo(noValue);

    // In the voltage mode the roles swap: now the charge calibration is dropped, while the voltage
    // one still needs a real target.
    host.filter->mVPdEnabledBecomes(true);
    pd->calibrateChargeTo(1e-12);
    pd->normalizePDVoltageTo(noValue);

    // A gating channel refuses both calibrations, each tried here in the mode that would otherwise
    // allow it.
    input->isGatingChannelBecomes(true);
    pd->normalizePDVoltageTo(1);
    host.filter->mVPdEnabledBecomes(false);
    pd->calibrateChargeTo(1e-12);
    // One check at the end covers every write above, so a single call from any of them fails the
    // test.
    EXPECT_EQ(calls.take(), Texts());
}

TEST_F(PDOptions, CalibrationScalesTheFactorByTheDominantValue)
{
    // The new factor is the old one times target over dominant value: 3 * 1e-12 / 2e-12 = 1.5. A
    // factor of 0 counts as 1 and gives 0.5. A target of 0 counts as 1e-15, which gives 0.0005,
    // and an infinite one still gives a finite factor. Where the dominant value is 0, as for
    // charge standard 1, the factor stays at 7.
    host.pdValues->qIecBecomes(2e-12);
    host.pdValues->averageChargeBecomes(0.5);
    host.pdValues->maximumChargeBecomes(0.01);
    const struct
    {
        bool millivolts;
        int standard;
        double factor;
        double target;
        const char *call;
    } cases[] = {
        {false, 0, 3, 1e-12, "calibrateCharge(1.5)"},   {false, 0, 0, 1e-12, "calibrateCharge(0.5)"},
        {false, 0, 1, 0, "calibrateCharge(0.0005)"},    {false, 1, 7, 1e-12, "calibrateCharge(7)"},
        {false, 2, 1, infinity, "calibrateCharge(10)"}, {true, 0, 2, 500, "calibratePdVoltage(400)"},
        {true, 1, 1, -1, "calibratePdVoltage(0.0001)"},
    };
    for (const auto &row : cases) {
        // The mode must be set before the calibration, which is dropped in the wrong mode. These
        // host changes are not recorded as calls, so only the calibration shows up below.
        host.filter->mVPdEnabledBecomes(row.millivolts);
        if (row.millivolts) {
            host.overview->dominantPdVoltageStdBecomes(model::config::DominantPdVoltageStd(row.standard));
            host.filter->pdVoltageCalibrationFactorBecomes(row.factor);
            pd->normalizePDVoltageTo(row.target);
        } else {
            host.overview->dominantChargeStdBecomes(model::config::DominantChargeStd(row.standard));
            host.filter->chargeCalibrationFactorBecomes(row.factor);
            pd->calibrateChargeTo(row.target);
        }
        EXPECT_EQ(calls.take(), Texts{row.call});
    }
}

TEST_F(PDOptions, RepeatedValuesAndDatesAreAnnouncedOnce)
{
    Recorder heard(pd);
    // The second bandwidth differs from the first by a relative 1e-13 and counts as a repeat; the
    // third differs by 1e-11 and is announced.
    for (const double bandwidth : {1e6, 1e6 * (1 + 1e-13), 1e6 * (1 + 1e-11)})
        host.filter->bandwidthBecomes(bandwidth);
    // Emitted by hand with the values already in force, these two signals must not reach the
    // client.
    emit host.filter->isTimeDomainIntegrationEnabledChanged(false);
    emit host.misc->pdDeadTimeChanged({});
    EXPECT_EQ(heard.take(), (Texts{"bandwidthChanged(1000000)", "bandwidthChanged(1000000.00001)"}));

    const auto calibration = host.filter->pdCalibrationController();
    // The timestamp counts nanoseconds, so this is exactly one day after the epoch. Three host
    // signals follow one another here, but the date is announced once.
    calibration->lastCalibratedOnBecomes(Timestamp(86400'000'000'000));
    calibration->calibratedBecomes(true);
    emit calibration->calibratedChanged(true);
    EXPECT_EQ(heard.take(), Texts{"lastCalibrationDateChanged(1970-01-02T00:00:00.000Z)"});
}

TEST_F(PDOptions, ALossIsAnnouncedWithNeutralValuesAheadOfTheValidity)
{
    pd->setChargeCalibrationFactor(2);
    Recorder heard(pd);
    delete host.iecValidator;
    EXPECT_FALSE(pd->valid());
    EXPECT_EQ(heard.take(), Texts()) << "A validator's loss is not announced";

    // Losing the overview starts the cascade for the whole object, including values that came from
    // other host objects. Numbers turn to NaN, choices to -1, flags to false and lists to empty;
    // valid(false) comes last, so that a receiver who hears it has already been given the neutral
    // values.
    delete host.overview;
    EXPECT_EQ(heard.takeLine(),
              "qIec(nan) fQIec(nan) totalRate(nan) minimumCharge(nan) maximumCharge(nan) averageCharge(nan) "
              "qIecAverageCharge(nan) peakPDVoltage(nan) pdVoltage(nan) quadraticRate(nan) dischargePower(nan) "
              "dischargeCurrent(nan) pdDetectionThreshold(nan) centerFrequency(nan) bandwidth(nan) "
              "supportedBandwidths() chargeCalibrationFactor(nan) pdNormalizationFactor(nan) "
              "dominantPDVoltageStandard(-1) tdiEnabled(false) tdiT1(nan) tdiT2(nan) availableFilterPresets() "
              "filterPreset(-1) tRef(nan) deadTime(nan) intrinsicDeadTime(nan) settingsIEC60270Compliance(-1) "
              "settingsIEEEC57_113Compliance(-1) mVPDEnabled(false) lastCalibrationDate() valid(false)");
}

/*
 * Checks that ChPDLocalizationOptions hands settings and actions to the host's localization
 * controller and brings its results back. Results that change in quick succession are gathered and
 * announced together, whereas the loss of the controller is announced at once.
 */
#include <channel/ChPDLocalizationOptions.h>
#include <support/HostTest.h>

class PDLocalizationOptions : public HostTest
{
protected:
    model::PDLocalizationController *host = rig.parts(1).localization;
    ChPDLocalizationOptions *localization = own(channel(1)->pdLocalization());
};

TEST_F(PDLocalizationOptions, SettingsReachTheHost)
{
    checkSettings(localization, host,
                  {{"correlationDepth", 1, "setCorrelationDepth(1)"},
                   {"cableLength", 12.5, "setCableLength(12.5, true)"},
                   {"propagationSpeed", 3, "setPropagationSpeed(3, true)"},
                   {"ditheringEnabled", true, "setDitheringEnabled(true)"}});
}

TEST_F(PDLocalizationOptions, ActionsReachTheHostWhileItOffersThem)
{
    localization->startLocalization();
    localization->stopLocalization();
    localization->resetMeasurements();
    // Starting and stopping share one host setter and differ only in its argument.
    EXPECT_EQ(calls.take(host), (Texts{"setLocalizing(true)", "setLocalizing(false)", "clearDiagram()"}));

    // Both calibrations are requested in each round, but the host offers only one of them, so
    // exactly one call may arrive.
    for (const bool length : {true, false}) {
        host->cableLenCalibrationEnabledBecomes(length);
        host->propSpeedCalibrationEnabledBecomes(!length);
        localization->calibrateCableLength();
        localization->calibratePropagationSpeed();
        EXPECT_EQ(calls.take(), Texts{length ? "calibrateCableLen()" : "calibratePropSpeed()"});
    }
}

TEST_F(PDLocalizationOptions, ABurstOfResultsComesAsOneBatch)
{
    // These two readings are set before the recorder exists, yet the batch below reports them as
    // well, since it carries all five results.
    checkReadings(localization, {{"localizationTime", [&] { host->rPointTimeBecomes(1); }, 1},
                                 {"maxSignalPropagationTime", [&] { host->maxSignalPropTimeBecomes(5); }, 5}});
    Recorder heard(localization);
    host->rPointTimeUncertaintyBecomes(2);
    host->rPointDistanceUncertaintyBecomes(4);
    // The 9 is replaced by 3 before the batch goes out, so only 3 is heard.
    host->rPointDistanceBecomes(9);
    host->rPointDistanceBecomes(3);
    // The wait is for the batch's last signal, which ensures that the four before it have been
    // recorded.
    ASSERT_TRUE(heard.waitFor("maxSignalPropagationTime"));
    EXPECT_EQ(heard.takeLine(), "localizationTime(1) timeUncertainity(2) distanceFromSource(3) distanceUncertainity(4) "
                                "maxSignalPropagationTime(5)");
}

TEST_F(PDLocalizationOptions, ALossIsAnnounced)
{
    Recorder heard(localization);
    delete host;
    // Results go first and settings next; valid(false) closes the cascade.
    EXPECT_EQ(heard.takeLine(),
              "localizationTime(nan) timeUncertainity(nan) distanceFromSource(nan) distanceUncertainity(nan) "
              "maxSignalPropagationTime(nan) correlationDepth(nan) cableLength(nan) propagationSpeed(nan) "
              "ditheringEnabled(false) valid(false)");
}

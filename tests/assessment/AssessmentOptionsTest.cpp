/*
 * Checks the options object that leads to the assessment tests: its own settings and resets, the
 * lookup of tests by index, and the stability log that is addressed by bus, position and channel
 * number. The last two cases delete host objects, first one and then several in turn, to show what
 * is announced and that later calls do no harm.
 */
#include <assessment/AssessmentOptions.h>
#include <assessment/InceptionExtinctionTest.h>
#include <assessment/PassFailTest.h>
#include <support/HostTest.h>

class AssessmentSettings : public HostTest
{
protected:
    model::StandardModel &host = rig.root->standardModel();
    AssessmentOptions *options = own(session()->assessment());
};

TEST_F(AssessmentSettings, SettingsAndResetsReachTheHost)
{
    // One script object serves two host objects, so its settings are checked in two groups.
    checkSettings(options, rig.root->standardsDisplayConfiguration(),
                  {{"indicateIECCompliance", true, "setIecComplianceVisible(true)"},
                   {"indicateIEEECompliance", true, "setIeeeComplianceVisible(true)"}});
    checkSettings(options, host.assessmentStabilityCriteria(),
                  {{"voltageStabilityCriteriaEnabled", true, "setEnabled(true)"},
                   {"stabilityVoltTolerance", 0.5, "setVoltageTolerance(0.5)"},
                   {"stabilityAssessmentTime", 7, "setAssessmentTime(7)"},
                   {"stabilitySuppressionTime", 3, "setSuppressionTime(3)"}});
    options->resetPassFailAssessments();
    options->resetInceptionExtinctionAssessments();
    EXPECT_EQ(calls.take(), (Texts{"resetPassFailTests()", "resetIncExtTests()"}));
}

TEST_F(AssessmentSettings, TestsComeInTheOrderOfTheirLevelsAndAnyOtherIndexHasNone)
{
    for (const int index : {0, 1}) {
        own<PassFailTest>(options->passFailTests()).at(index)->setLevelEnabled(true);
        // Taking the calls of a single level proves that the entry at this index reached the level
        // at the same index.
        EXPECT_EQ(calls.take(host.passFailValidatorLevels()[index]), Texts{"setEnabled(true)"});
        own<InceptionExtinctionTest>(options->inceptionExtinctionTests()).at(index)->setLevelEnabled(true);
        EXPECT_EQ(calls.take(host.inceptExtinctAssessorLevels()[index]), Texts{"setEnabled(true)"});
    }
    // For -1 and 2 there is still an object to call, which reads as disabled.
    for (const int index : {-1, 0, 1, 2}) {
        EXPECT_EQ(own(options->passFailTestAtIndex(index))->levelEnabled(), index == 0 || index == 1);
        EXPECT_EQ(own(options->inceptionExtinctionTestAtIndex(index))->levelEnabled(), index == 0 || index == 1);
    }
    // The list keeps its length of two when a level is gone.
    delete host.passFailValidatorLevels()[0];
    EXPECT_EQ(own<PassFailTest>(options->passFailTests()).size(), 2);
}

TEST_F(AssessmentSettings, StabilityLoggingFindsTheChannelOrSendsAnEmptyAddress)
{
    // At the place of the unit that has only "L3".
    rig.addUnit({.serialNumber = {qalvex::devices::DeviceType::Talvik, "TA1"}, .position = 2, .replayed = true},
                {"R1", "R2"});
    const auto address = [&](int channel) { return standin::describe(rig.node(channel)->address()); };
    // Bus, position, channel number and the address expected. Position 2 holds two units: number 1
    // finds the first one's channel, and number 2, which that unit lacks, is found on the replayed
    // unit. Bus 2 and a third channel at position 1 do not exist.
    const std::tuple<int, int, int, QString> cases[] = {
        {1, 1, 2, address(1)}, {1, 2, 1, address(2)}, {1, 2, 2, address(4)}, {2, 1, 1, ""}, {1, 1, 3, ""}};
    // Drops what was recorded so far, so that the first case sees just its own call.
    calls.take();
    for (const auto &[bus, position, number, expected] : cases) {
        options->enableStabilityLoggingByTopology(true, bus, position, number, 7, "log.csv");
        // The call goes out even when no channel is found, and the 7 moves behind the address.
        EXPECT_EQ(calls.take(), Texts{"logStabilityToFile(true, log.csv, " + expected + ", 7)"});
    }
}

TEST_F(AssessmentSettings, ALossIsAnnouncedAndSparesEarlierTests)
{
    auto *earlier = own(options->passFailTestAtIndex(0));
    // Switched on first, so that the false announced below is an effect of the loss.
    options->setIndicateIECCompliance(true);
    Recorder heard(options);
    // Losing this one object makes the options invalid as a whole: the display settings fall back
    // too, although their host object still exists. valid(false) comes last.
    delete host.assessmentStabilityCriteria();
    EXPECT_EQ(heard.takeLine(),
              "indicateIECCompliance(false) indicateIEEECompliance(false) voltageStabilityCriteriaEnabled(false) "
              "stabilityVoltTolerance(nan) stabilityAssessmentTime(nan) stabilitySuppressionTime(nan) valid(false)");

    calls.take();
    earlier->setLevelEnabled(true);
    options->setIndicateIEEECompliance(true);
    options->resetPassFailAssessments();
    // The test fetched earlier still reaches its level, while the setting and the reset are
    // dropped. A test fetched now reads as disabled, even though that level has just been enabled.
    EXPECT_EQ(calls.take(), Texts{"setEnabled(true)"});
    EXPECT_FALSE(own(options->passFailTestAtIndex(0))->levelEnabled());
    EXPECT_TRUE(options->passFailTests().isEmpty());
}

TEST_F(AssessmentSettings, OutlivesTheModelsThatItUses)
{
    // Without this model no channel can be found, but the request to stop logging is still sent,
    // with an empty address.
    delete rig.som;
    options->enableStabilityLoggingByTopology(false, 1, 1, 1, 1, "log.csv");
    EXPECT_EQ(calls.take(), Texts{"logStabilityToFile(false, log.csv, , 1)"});

    delete rig.root->standardsDisplayConfiguration();
    delete rig.root->assessmentController();
    options->setIndicateIECCompliance(true);
    options->resetInceptionExtinctionAssessments();
    EXPECT_FALSE(options->indicateIECCompliance());

    // Deleted last, because the objects above are reached through it.
    delete rig.root;
    EXPECT_FALSE(options->valid());
    EXPECT_TRUE(options->inceptionExtinctionTests().isEmpty());
}

/*
 * Checks how a pass/fail test and an inception/extinction test deal with their host levels: which
 * writes get through, what is shown while a level is disabled, and what happens once it is
 * deleted. Writes are followed in calls, and the signals of a test object in a Recorder.
 */
#include <assessment/AssessmentOptions.h>
#include <assessment/InceptionExtinctionTest.h>
#include <assessment/PassFailTest.h>
#include <support/HostTest.h>

class AssessmentLevels : public HostTest
{
protected:
    // Index 1 here and in the two lookups below, so that a test object and its level belong
    // together. Members are initialised in the order of declaration, so options has to precede
    // both tests.
    standin::AssessmentLevel *passFailLevel = rig.root->standardModel().passFailValidatorLevels()[1];
    standin::AssessmentLevel *incExtLevel = rig.root->standardModel().inceptExtinctAssessorLevels()[1];
    AssessmentOptions *options = own(session()->assessment());
    PassFailTest *passFail = own(options->passFailTestAtIndex(1));
    InceptionExtinctionTest *incExt = own(options->inceptionExtinctionTestAtIndex(1));
};

TEST_F(AssessmentLevels, SettingsReachTheHost)
{
    checkSettings(passFail, passFailLevel,
                  {{"levelEnabled", true, "setEnabled(true)"},
                   {"pdThreshold", 2, "setPdThreshold(2)"},
                   {"mVPDThreshold", 3, "setmVPdThreshold(3)"},
                   {"voltageThresholdEnabled", true, "setVoltageThresholdEnabled(true)"},
                   {"voltageThreshold", 4, "setVoltageThreshold(4)"}});
    // What scripts call the lock-in voltage is the voltage threshold of the host level.
    checkSettings(incExt, incExtLevel,
                  {{"levelEnabled", true, "setEnabled(true)"},
                   {"pdThreshold", 5, "setPDThreshold(5)"},
                   {"mVPDThreshold", 6, "setmVPDThreshold(6)"},
                   {"lockInVoltageEnabled", true, "setVoltageThresholdEnabled(true)"},
                   {"lockInVoltage", 7, "setVoltageThreshold(7)"}});
}

TEST_F(AssessmentLevels, ADisabledPassFailLevelKeepsItsVoltageThreshold)
{
    passFail->setPDThreshold(1);
    passFail->setMilliVoltPDThreshold(2);
    passFail->setVoltageThreshold(3);
    EXPECT_EQ(text(passFail->voltageThreshold()), "nan");
    passFail->setVoltageThresholdEnabled(true);
    passFail->setVoltageThreshold(4);
    // The three writes at the top are absent. Enabling the voltage threshold gets through although
    // the level is disabled, and from then on so does its value.
    EXPECT_EQ(calls.take(), (Texts{"setVoltageThresholdEnabled(true)", "setVoltageThreshold(4)"}));

    passFail->setLevelEnabled(true);
    Recorder heard(passFail);
    passFail->setLevelEnabled(false);
    EXPECT_EQ(heard.takeLine(), "pdThreshold(nan) mVPDThreshold(nan) voltageThresholdEnabled(true) voltageThreshold(4) "
                                "levelEnabled(false)");
}

TEST_F(AssessmentLevels, ADisabledInceptionLevelHidesEverythingUntilItIsEnabled)
{
    Recorder heard(incExt);
    incExtLevel->voltageThresholdEnabledBecomes(true);
    incExtLevel->voltageThresholdBecomes(500);
    // The host holds true and 500 by now, yet the disabled level announces false and nan.
    EXPECT_EQ(heard.takeLine(), "lockInVoltageEnabled(false) lockInVoltage(nan)");
    incExt->setLockInVoltage(1);
    incExt->setLockInVoltageEnabled(false);
    EXPECT_EQ(calls.take(), Texts());

    incExtLevel->enabledBecomes(true);
    // The 500 was hidden and not lost, and levelEnabled is told after the values that it uncovers.
    EXPECT_EQ(
        heard.takeLine(),
        "pdThreshold(1e-11) mVPDThreshold(0.001) lockInVoltageEnabled(true) lockInVoltage(500) levelEnabled(true)");
}

TEST_F(AssessmentLevels, ALevelIsLostInSilence)
{
    // True beforehand, so that the false read below comes from the loss.
    passFail->setVoltageThresholdEnabled(true);
    Recorder heard(passFail);
    delete passFailLevel;
    passFail->setLevelEnabled(true);
    passFail->setVoltageThresholdEnabled(true);
    EXPECT_FALSE(passFail->voltageThresholdEnabled());
    EXPECT_EQ(heard.take(), Texts());
}

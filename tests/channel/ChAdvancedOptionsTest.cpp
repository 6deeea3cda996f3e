/*
 * Tests the advanced options of a channel, which gather gain, level and filter settings from three
 * host objects: the AC channel, the PD event channel and the miscellaneous model. Requests are
 * checked by the host calls they cause, readings by changing the host's values. Further tests
 * cover requests out of range, the rounding of the filter cutoff and the order of the signals.
 */
#include <channel/ChAdvancedOptions.h>
#include <support/HostTest.h>

class AdvancedOptions : public HostTest
{
protected:
    model::MiscChannelModel *misc = rig.parts(1).misc;
    som::IACChannel *ac = rig.node(1)->acChannel();
    som::IPDEventChannel *pd = rig.node(1)->pdEventChannelNode()->pdEventChannel();
    ChAdvancedOptions *advanced = own(channel(1)->advanced());
};

TEST_F(AdvancedOptions, SettingsReachTheHost)
{
    checkSettings(advanced, ac, {{"acAutoGainMode", 0, "setAcAutoGainMode(0)"}});
    checkSettings(advanced, pd, {{"pdAutoGainMode", 1, "setPdAutoGainMode(1)"}});
    // The cutoff is a frequency on this side and a code on the host's: 10e3 is sent as 1.
    checkSettings(advanced, misc,
                  {{"triggerOutPortsEnabled", true, "setFOTriggerOutEnabled(true)"},
                   {"lowpassFilterEnabled", true, "setPdInputFilterEnabled(true)"},
                   {"lowpassFilterCutoff", 10e3, "setPdInputFilterCutOff(1)"}});
}

TEST_F(AdvancedOptions, ReadingsFollowTheHost)
{
    // The rows build on each other. A gain is looked up by index, so AC index 2 reads 100, while 3
    // and PD index -1 lie outside the ranges and read nan. The ranges are replaced last, as the
    // lookups above depend on them.
    checkReadings(advanced, {{"acLevel", [&] { ac->acLevelBecomes(1); }, 1},
                             {"pdLevel", [&] { pd->pdLevelInVoltsBecomes(2); }, 2},
                             {"acAutoGainSettled", [&] { ac->autoGainSettledBecomes(false); }, false},
                             {"pdAutoGainSettled", [&] { pd->autoGainSettledBecomes(false); }, false},
                             {"acGain", [&] { advanced->setACGainIndex(2); }, 100},
                             {"acGain", [&] { ac->acGainIndexBecomes(3); }, noValue},
                             {"pdGain", [&] { advanced->setPDGainIndex(3); }, 64},
                             {"pdGain", [&] { pd->pdGainIndexBecomes(-1); }, noValue},
                             {"supportedACGains", [&] { ac->acGainRangesBecomes({3}); }, "[3]"},
                             {"supportedPDGains", [&] { pd->pdGainRangesBecomes({4}); }, "[4]"}});
}

TEST_F(AdvancedOptions, IndicesAndModesOutOfRangeAreIgnored)
{
    // Raises the lower bound, so that PD index 0 is refused although it is not negative; 4 lies
    // just past the end.
    pd->minPdGainIndexBecomes(1);
    advanced->setPDGainIndex(0);
    advanced->setPDGainIndex(4);
    advanced->setACGainIndex(-1);
    advanced->setACGainIndex(3);
    // One below and one above the range of modes.
    for (const int mode : {-1, 3}) {
        advanced->setACAutoGainMode(ChAdvancedOptions::ACAutoGainModes(mode));
        advanced->setPDAutoGainMode(ChAdvancedOptions::PDAutoGainModes(mode));
    }
    EXPECT_EQ(calls.take(), Texts());
}

TEST_F(AdvancedOptions, ACutoffIsRoundedUpToOneOnOffer)
{
    EXPECT_EQ(text(advanced->supportedLowpassFilterCutoffs()), "[1000000, 100000, 10000]");
    // 50e3 goes up to the next cutoff offered, 5e6 is held at the highest, and nan takes the
    // lowest. As 5e6 comes before it, the nan is seen to have an effect of its own.
    for (const auto &[asked, taken] : {std::pair{50e3, 100e3}, {10e3, 10e3}, {5e6, 1e6}, {noValue, 10e3}}) {
        advanced->setLowpassFilterCutoff(asked);
        EXPECT_EQ(advanced->lowpassFilterCutoff(), taken) << asked;
    }

    calls.take();
    // With an empty offer the two requests that follow cause exactly one host call between them.
    misc->pdInputFilterCutOffAvailableBecomes({});
    advanced->setLowpassFilterCutoff(50e3);
    advanced->setLowpassFilterCutoff(1e6);
    EXPECT_EQ(calls.take(), Texts{"setPdInputFilterCutOff(3)"});
}

TEST_F(AdvancedOptions, LevelsComeAsAPairAndALossAsACascade)
{
    Recorder heard(advanced);
    pd->pdLevelInVoltsBecomes(1);
    // A change of either level announces both, so the AC level comes along with the value it had.
    EXPECT_EQ(heard.takeLine(), "acLevel(0.4) pdLevel(1)");

    // Losing this one object neutralises the AC and PD values too, though their own channels still
    // exist.
    delete misc;
    EXPECT_EQ(heard.takeLine(),
              "acLevel(nan) acGain(nan) acAutoGainMode(-1) acAutoGainSettled(false) supportedACGains() "
              "pdLevel(nan) pdGain(nan) pdAutoGainMode(-1) pdAutoGainSettled(false) supportedPDGains() valid(false)");
}

/*
 * Checks which host calls the test generator options of a channel make, which settings make none,
 * and how the wrapper turns invalid with its host.
 */
#include <channel/ChTestGeneratorOptions.h>
#include <support/HostTest.h>

class TestGeneratorOptions : public HostTest
{
protected:
    model::MiscChannelModel *host = rig.parts(1).misc;
    ChTestGeneratorOptions *generator = own(channel(1)->testGenerator());
};

TEST_F(TestGeneratorOptions, SettingsReachTheHost)
{
    // The numbers differ between interface and host: frequency 0 is passed on as 2, while 1 stays
    // 1.
    checkSettings(generator, host,
                  {{"enabled", true, "setTestGeneratorEnabled(true)"},
                   {"frequency", 0, "setTestGeneratorFrequency(2)"},
                   {"frequency", 1, "setTestGeneratorFrequency(1)"}});
    checkReadings(generator, {{"frequency", [&] { host->testGeneratorFrequencyBecomes({}); }, -1}});
}

TEST_F(TestGeneratorOptions, AnUnknownFrequencyAndSwitchingDuringAReplayAreIgnored)
{
    // The two values next to the accepted 0 and 1, one on either side.
    for (const int frequency : {-1, 2})
        generator->setFrequency(ChTestGeneratorOptions::TestGeneratorFrequency(frequency));
    rig.root->standardModel().inReplayModeBecomes(true);
    generator->setEnabled(true);
    EXPECT_EQ(calls.take(), Texts());
}

TEST_F(TestGeneratorOptions, IsSilentlyNotValidWithoutItsHost)
{
    EXPECT_FALSE(ChTestGeneratorOptions(rig.root, nullptr, nullptr).valid());
    Recorder heard(generator);
    delete rig.root;
    EXPECT_FALSE(generator->valid());
    EXPECT_EQ(heard.take(), Texts());
}

/*
 * Drives ChLOMBEOptions from both sides: writes to it must appear as calls on the host's filter or
 * three-band object, and changes or losses there must come back as readings and signals.
 */
#include <channel/ChLOMBEOptions.h>
#include <support/HostTest.h>

using qalvex::algo::pd::PDPipe;

class LOMBEOptions : public HostTest
{
protected:
    standin::ChannelParts &host = rig.parts(1);
    ChLOMBEOptions *lombe = own(channel(1)->lombe());
};

TEST_F(LOMBEOptions, SettingsReachTheHost)
{
    // lombeEnabled stands before combinedFilterEnabled, whose setter makes no host call while the
    // three bands are off.
    checkSettings(lombe, host.filter,
                  {{"fm", 1, "setCenterFrequency(1)"},
                   {"faux1", 2, "setLeftAuxFrequency(2)"},
                   {"faux2", 3, "setRightAuxFrequency(3)"},
                   {"bandwidth", 4, "setBandwidth(4)"},
                   {"lombeEnabled", true, "setIs3BandEnabled(true)"},
                   {"combinedFilterEnabled", true, "setPdPipe(3)"},
                   {"combinedFilterEnabled", false, "setPdPipe(0)"}});
    checkSettings(lombe, host.lombe, {{"triggerThreshold", 5, "setTriggerThreshold(5)"}});
    checkReadings(lombe, {{"supportedBandwidths", [&] { host.filter->availableBandwidthsBecomes({6}); }, "[6]"}});
}

TEST_F(LOMBEOptions, TheCombinedFilterNeedsTheThreeBands)
{
    lombe->setLombeEnabled(false);
    lombe->setCombinedFilterEnabled(true);
    EXPECT_EQ(calls.take(), Texts());
    // The pipe alone is not enough: the combined filter reads false until the three bands are on
    // too.
    host.filter->pdPipeBecomes(PDPipe::TBand);
    EXPECT_FALSE(lombe->combinedFilterEnabled());

    Recorder heard(lombe);
    rig.parts(0).filter->pdPipeBecomes(PDPipe::TBand);
    host.filter->is3BandEnabledBecomes(true);
    EXPECT_EQ(heard.takeLine(), "faux1(2000000) faux2(8000000) combinedFilterEnabled(true) lombeEnabled(true)");
}

TEST_F(LOMBEOptions, ALossIsAnnouncedExceptTheControllers)
{
    Recorder heard(lombe);
    // This loss makes valid() false at once, but silently, and later pipe changes go unheard.
    delete host.lombe;
    host.filter->pdPipeBecomes(PDPipe::TBand);
    EXPECT_FALSE(lombe->valid());
    EXPECT_EQ(heard.take(), Texts());

    delete host.filter;
    // The filter's loss repeats its first four values within the full cascade, which ends with
    // valid(false).
    EXPECT_EQ(heard.takeLine(),
              "faux1(nan) faux2(nan) combinedFilterEnabled(false) lombeEnabled(false) fm(nan) faux1(nan) "
              "faux2(nan) bandwidth(nan) supportedBandwidths() combinedFilterEnabled(false) triggerThreshold(nan) "
              "valid(false)");
}

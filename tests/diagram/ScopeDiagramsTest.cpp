/*
 * Drives the scope and FFT diagram options of channel 1 and compares the calls that reach the
 * host, the signals heard and the channels read back. Channels 0, 1 and 2 are named L1, L2 and L3,
 * and the host knows the first and the last as 1.1.1 and 1.2. The later tests take away channels,
 * the topology or the options themselves while a selection stands or is being applied.
 */
#include <diagram/ChScopeDiagramOptions.h>
#include <diagram/ChScopeFFTDiagramOptions.h>
#include <support/HostTest.h>

class ScopeDiagrams : public HostTest
{
protected:
    QVariant entry(int index) { return QVariant::fromValue(channel(index)); }
    Texts visible() { return namesOf(scope->additionalScopeChannelsVisible()); }

    standin::ChannelParts &host = rig.parts(1);
    ChScopeDiagramOptions *scope = own(channel(1)->scopeDiagram());
    ChScopeFFTDiagramOptions *fft = own(channel(1)->scopeFFTDiagram());
};

TEST_F(ScopeDiagrams, SettingsAndSnapshotsReachTheHost)
{
    checkSettings(scope, host.scopeDiagram, {{"displayTriggerIndicators", true, "setShowTriggerIndication(true)"}});
    checkSettings(fft, host.fftDiagram,
                  {{"displayTriggerIndicators", true, "setShowTriggerIndication(true)"},
                   {"windowType", 0, "setFFTWindowType(0)"},
                   {"windowType", 6, "setFFTWindowType(6)"}});
    fft->takeFFTSnapshot();
    fft->clearFFTSnapshots();
    EXPECT_EQ(calls.take(host.fftDiagram), (Texts{"takeFFTSnapshot()", "clearFFTSnapshots()"}));
}

TEST_F(ScopeDiagrams, AnUnknownWindowIsNotWrittenAndReadsAsUnknown)
{
    // 7 lies just past the highest window accepted above, and -1 is what an unknown window reads
    // as, so that reading cannot be written back.
    fft->setProperty("windowType", 7);
    fft->setProperty("windowType", -1);
    EXPECT_EQ(calls.take(), Texts());
    const auto unknownWindow = [&] { host.fftDiagram->fftWindowTypeBecomes(model::config::FFTWindowType{7}); };
    checkReadings(fft, {{"windowType", unknownWindow, -1}});
}

TEST_F(ScopeDiagrams, AListSelectsItsValidChannelsAndDeselectsTheRest)
{
    Recorder heard(scope);
    // The order given is kept, L3 before L1, and each newly selected channel is announced by
    // itself.
    scope->setAdditionalScopeChannelsVisible({entry(2), entry(0)});
    EXPECT_EQ(visible(), (Texts{"L3", "L1"}));
    EXPECT_EQ(heard.take(),
              (Texts{"additionalScopeChannelsVisibleChanged()", "additionalScopeChannelsVisibleChanged()"}));

    calls.take();
    // A number, a name, an empty variant, an object of another class and an unbound channel are
    // passed over, even though "L3" names a channel. Channel 0 counts both as a QelChannel and as
    // a plain QObject pointer.
    scope->setAdditionalScopeChannelsVisible({5, "L3", QVariant(), QVariant::fromValue(fft),
                                              QVariant::fromValue(unboundChannel()), entry(0),
                                              QVariant::fromValue<QObject *>(channel(0))});
    // A channel listed twice is written twice. The deselection of 1.2, selected before and no
    // longer listed, comes after the selections.
    EXPECT_EQ(calls.take(), (Texts{"setChannelSelected(1.1.1, true)", "setChannelSelected(1.1.1, true)",
                                   "setChannelSelected(1.2, false)"}));

    scope->setAdditionalScopeChannelsVisible({});
    EXPECT_EQ(visible(), Texts());
}

TEST_F(ScopeDiagrams, ASelectedChannelThatCannotBeFoundIsLeftOut)
{
    scope->setAdditionalScopeChannelsVisible({entry(0), entry(2)});
    rig.som->removeChannelGroup(rig.node(0));
    EXPECT_EQ(visible(), Texts{"L3"});
    delete rig.som;
    // The options do not depend on the topology, but without it no selected channel can be looked
    // up.
    EXPECT_TRUE(scope->valid());
    EXPECT_EQ(visible(), Texts());
}

TEST_F(ScopeDiagrams, AClientMayDestroyItsObjectsWhileTheListIsBeingApplied)
{
    QelChannel *last = channel(2);
    // The first selection already triggers this, with the second entry still to come.
    QObject::connect(scope, &ChScopeDiagramOptions::additionalScopeChannelsVisibleChanged, [&] {
        delete last;
        delete scope;
    });
    scope->setAdditionalScopeChannelsVisible({entry(0), QVariant::fromValue(last)});
    // 1.2 is selected although its client object and the options died before its turn, so the
    // setter must use neither after its first signal.
    EXPECT_EQ(standin::describe(host.scopeDiagram->selectedChannels()), "[1.1.1, 1.2]");
}

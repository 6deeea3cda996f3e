#include <diagram/ChQVDiagramOptions.h>
#include <support/HostTest.h>

class QVDiagram : public HostTest
{
protected:
    /// Of all numbers on offer and around them, those that reach the host, which here keeps what it has.
    QString accepted(const char *property)
    {
        // Refused calls are still recorded but change nothing, so the numbers tried earlier in the
        // loop cannot influence the later ones.
        calls.refuse("setChargeQuantity");
        calls.refuse("setVoltageQuantity");
        for (int number = -1; number <= 16; ++number)
            diagram->setProperty(property, number);
        // Stripping letters and parentheses leaves the numbers: "setVoltageQuantity(13)
        // setVoltageQuantity(14)" becomes "13 14".
        return calls.take().join(' ').remove(QRegExp("[A-Za-z()]"));
    }

    standin::ChannelParts &host = rig.parts(1);
    ChQVDiagramOptions *diagram = own(channel(1)->qvDiagram());
};

TEST_F(QVDiagram, OnlyTheQuantitiesOfTheMeasurementModeReachTheHost)
{
    checkSettings(diagram, host.qvDiagram,
                  {{"pdQuantity", 4, "setChargeQuantity(4)"}, {"voltageQuantity", 15, "setVoltageQuantity(15)"}});

    Recorder heard(diagram);
    EXPECT_EQ(accepted("voltageQuantity"), "13 14 15");
    diagram->setPDQuantity(ChQVDiagramOptions::PDQty_PeakVoltage);
    EXPECT_EQ(heard.takeLine(), "pdQuantity(4)");

    EXPECT_EQ(accepted("pdQuantity"), "0 3 4 5 6");
    host.filter->mVPdEnabledBecomes(true);
    EXPECT_EQ(accepted("pdQuantity"), "10 11");

    // Empties the recorder, so that the last check hears only what the loss of the filter causes.
    heard.take();
    delete host.filter;
    EXPECT_TRUE(diagram->valid());
    EXPECT_EQ(accepted("pdQuantity"), "");
    EXPECT_EQ(heard.take(), Texts());
}

TEST_F(QVDiagram, ActionsNameTheChannelButAllChannelsShareTheCaptureFlag)
{
    checkReadings(own(channel(2)->qvDiagram()), {{"capturing", [&] { diagram->startCapture(); }, true},
                                                 {"capturing", [&] { diagram->stopCapture(); }, false}});
    diagram->clearDiagram();
    EXPECT_EQ(calls.take(), (Texts{"setRecording(1.1.2, true)", "setRecording(1.1.2, false)", "clearDiagram(1.1.2)"}));
}

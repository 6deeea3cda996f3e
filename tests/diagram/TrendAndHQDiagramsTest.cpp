/*
 * Checks how the trend and HQ options turn host enums into plain properties and back. Both suites
 * are aliases of the same fixture, which gives each diagram its own name in the results.
 */
#include <diagram/ChHQDiagramOptions.h>
#include <diagram/ChTrendDiagramOptions.h>
#include <support/HostTest.h>

using TrendDiagram = HostTest;
using HQDiagram = HostTest;

TEST_F(TrendDiagram, AQuantityIsTakenIgnoredOrAnsweredWithTheHostsOwn)
{
    auto *diagram = own(channel(1)->trendDiagram());
    Recorder heard(diagram);
    checkSettings(diagram, rig.parts(1).trendDiagram,
                  {{"trendQuantity", 22, "setSelectedQuantity(22)"}, {"trendQuantity", 0, "setSelectedQuantity(0)"}});
    // 0 and 22 are accepted above, so these are the nearest values outside; neither reaches the
    // host or is announced.
    diagram->setProperty("trendQuantity", 23);
    diagram->setProperty("trendQuantity", -1);
    EXPECT_EQ(calls.take(), Texts());
    EXPECT_EQ(heard.takeLine(), "trendQuantity(22) trendQuantity(0)");

    // The host may hold a quantity that a client could not write, and it reads as it is.
    rig.parts(1).trendDiagram->selectedQuantityBecomes(qalvex::staging::MeasuredQuantity::Type{40});
    heard.take();
    calls.refuse("setSelectedQuantity");
    // After the refusal the host's 40 is announced, so that a client showing 5 can go back.
    diagram->setProperty("trendQuantity", 5);
    EXPECT_EQ(heard.takeLine(), "trendQuantity(40)");
}

TEST_F(HQDiagram, OnlyTheLogarithmicModeReadsAsLogScale)
{
    auto *diagram = own(channel(1)->hqDiagram());
    const auto config = rig.parts(1).hqDiagram;
    checkSettings(diagram, config,
                  {{"logscaleYAxis", true, "setScaleMode(1)"}, {"logscaleYAxis", false, "setScaleMode(0)"}});
    // The reading compares with mode 1, so another mode that is not zero reads as false.
    config->scaleModeBecomes(model::config::ScaleMode{2});
    EXPECT_FALSE(diagram->logscaleYAxis());
}

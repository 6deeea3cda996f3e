/*
 * Checks that a scope snapshot passes traces on only while it is enabled, and what it reads
 * without a scope.
 */
#include <channel/ChScopeSnapshot.h>
#include <support/HostTest.h>

using ScopeSnapshot = HostTest;

TEST_F(ScopeSnapshot, ALiveOneTakesTracesOnlyWhileEnabledAndOutlivesItsScope)
{
    const auto scope = rig.parts(1).scopeDiagram->pdScope();
    ChScopeSnapshot snapshot(rig.parts(1).scopeDiagram, nullptr);
    Recorder heard(&snapshot);
    const qalvex::backend::PlotCurve curve{{1, 2}, -0.5, 0.25};

    emit scope->plottableChanged({{curve}}, Timestamp(6));
    snapshot.setEnabled(true);
    // Setting the same value again must not bring a second enabled(true).
    snapshot.setEnabled(true);
    emit scope->plottableChanged({{curve, {}}}, Timestamp(7));
    // An empty plottable clears the points but keeps the 0.25 and 0.5 of the curve before.
    emit scope->plottableChanged({}, Timestamp(8));
    // Losing the scope repeats the data of time 8, and valid stays true.
    delete scope;
    EXPECT_EQ(heard.takeLine(), "enabled(true) scopeData(0.25, 0.5, 7, [1, 2]) scopeData(0.25, 0.5, 8, []) "
                                "scopeData(0.25, 0.5, 8, []) valid(true)");
}

TEST_F(ScopeSnapshot, OneWithoutAScopeKeepsTheFlagButReadsAsDisabled)
{
    ChScopeSnapshot snapshot(nullptr, nullptr);
    Recorder heard(&snapshot);
    snapshot.setEnabled(true);
    EXPECT_EQ(heard.takeLine(), "enabled(true)");
    EXPECT_FALSE(snapshot.valid() || snapshot.enabled());
    EXPECT_TRUE(std::isnan(snapshot.scopeTriggerTimeOffset()));
}

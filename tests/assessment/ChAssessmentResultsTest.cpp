/*
 * Drives a channel's assessment results from the host's side and checks the four lists they
 * publish and the signals that go with them. The fixture enables the first two levels and selects
 * an AC source before it creates the results object. judge() then sends a pass/fail and an
 * inception/extinction verdict for the channel's node, and lists() renders all four lists as one
 * string. The tests vary the enabled levels, the verdict numbers, the sync source, the voltages
 * and the lifetime of the host's objects.
 */
#include <assessment/ChAssessmentResults.h>
#include <support/HostTest.h>

using SyncType = model::SyncSourceConfig::Type;

class ChannelVerdicts : public HostTest
{
protected:
    ChannelVerdicts()
    {
        for (const int index : {0, 1})
            enable(index, true);
        syncTo(SyncType::AcInput);
        results = own(channel(1)->assessmentResults());
    }

    // Takes a zero-based index, whereas judge() takes the level number: index 0 is level 1. Both
    // kinds of level are switched together.
    void enable(int index, bool enabled)
    {
        standard.passFailValidatorLevels()[index]->enabledBecomes(enabled);
        standard.inceptExtinctAssessorLevels()[index]->enabledBecomes(enabled);
    }

    void syncTo(SyncType type) { standard.syncSourceSelection()->activeConfigBecomes(model::SyncSourceConfig(type)); }

    void judge(int level, int verdict, int state, double inception = noValue, double extinction = noValue)
    {
        using namespace qalvex::assessment;
        const auto address = rig.node(1)->address();
        host->passFailResultBecomes(address, level, PassFailSink::PassFailResult(verdict));
        host->incExtResultBecomes(address, level,
                                  {InceptionExtinctionSink::InceptionExtinctionState(state), inception, extinction});
    }

    QString lists() const
    {
        return Texts{text(results->passFailResults()), text(results->inceptionExtinctionStates()),
                     text(results->inceptionVoltages()), text(results->extinctionVoltages())}
            .join(' ');
    }

    model::StandardModel &standard = rig.root->standardModel();
    model::assessment::AssessmentController *host = rig.root->assessmentController();
    ChAssessmentResults *results;
};

TEST_F(ChannelVerdicts, EachEnabledLevelHasAnElementWithOrWithoutAResult)
{
    // Belongs to another channel's node, so level 1 below must still read 0 and nan.
    host->passFailResultBecomes(rig.node(0)->address(), 1, qalvex::assessment::PassFailSink::Pass);
    judge(2, 2, 4, 900, 700);
    EXPECT_EQ(lists(), "[0, 2] [0, 2] [nan, 900] [nan, 700]");
    EXPECT_EQ(results->passFailResults()[0].userType(), QMetaType::Int);
    EXPECT_EQ(results->inceptionExtinctionStates()[0].userType(), QMetaType::Int);

    enable(0, false);
    EXPECT_EQ(lists(), "[2] [2] [900] [700]");
    // The pass/fail list and the other three follow separate level objects, so dropping one leaves
    // states and voltages in place.
    delete standard.passFailValidatorLevels()[1];
    EXPECT_EQ(lists(), "[] [2] [900] [700]");
}

TEST_F(ChannelVerdicts, TheHostsValuesAreMappedAndUnknownOnesLeftOut)
{
    enable(1, false);
    Texts verdicts;
    Texts states;
    // Runs one step past both ends. Verdicts 0 to 9 keep their number, while states are
    // renumbered: 1 becomes 8, 2 becomes 1, and 9 already yields no element.
    for (int value = -1; value <= 10; ++value) {
        judge(1, value, value);
        verdicts << text(results->passFailResults());
        states << text(results->inceptionExtinctionStates());
    }
    EXPECT_EQ(verdicts.join(""), "[][0][1][2][3][4][5][6][7][8][9][]");
    EXPECT_EQ(states.join(""), "[][0][8][1][9][2][3][4][5][6][][]");
}

TEST_F(ChannelVerdicts, VerdictsNeedAMeasuredVoltage)
{
    judge(1, 1, 2, 900, 700);
    // Unknown numbers drop the element from the verdict lists, but the voltage lists keep a nan
    // for the level.
    judge(2, 99, 99);
    syncTo(SyncType::NoSource);
    EXPECT_EQ(lists(), "[1] [1] [900, nan] [700, nan]");

    // Without a measured voltage 9 and 7 stand in for the verdicts of both levels, even the one
    // with an unknown number; the voltages stay as they were.
    const QString unmeasured = "[9, 9] [7, 7] [900, nan] [700, nan]";
    for (const auto type : {SyncType::Line, SyncType::InternalTrigger, SyncType::Undefined}) {
        syncTo(type);
        EXPECT_EQ(lists(), unmeasured);
    }
    syncTo(SyncType::AcInput);
    delete standard.syncSourceSelection();
    EXPECT_EQ(lists(), unmeasured);
}

TEST_F(ChannelVerdicts, OnlyAListThatChangedIsAnnounced)
{
    Recorder heard(results);
    // Each row is compared with the one before, starting from nan. A step of 1e-10 on 1000 is
    // noise, one of 1e-6 is a change, and equal infinities or a repeated nan stay silent.
    const std::pair<double, bool> voltages[] = {{noValue, false},    {1000, true},     {1000.0000000001, false},
                                                {1000.000001, true}, {infinity, true}, {infinity, false},
                                                {-infinity, true},   {0, true},        {0, false},
                                                {noValue, true}};
    for (const auto &[voltage, announced] : voltages) {
        judge(1, 0, 0, voltage);
        EXPECT_EQ(heard.takeLine(), announced ? "inceptionVoltages()" : "") << voltage;
    }
    judge(2, 1, 0, noValue, 5);
    EXPECT_EQ(heard.takeLine(), "passFailResults() extinctionVoltages()");

    enable(1, false);
    emit host->assessmentResultsChanged();
    EXPECT_EQ(heard.takeLine(),
              "passFailResults() inceptionExtinctionStates() inceptionVoltages() extinctionVoltages()");
}

TEST_F(ChannelVerdicts, EachLossIsAnnouncedAndEmptiesTheLists)
{
    Recorder heard(results);
    // The object is already invalid and empty after the first deletion, yet each further loss
    // gives the same three signals.
    for (QObject *lost : QObjectList{rig.node(1)->pdEventChannelNode()->pdEventChannel(), host, &standard}) {
        delete lost;
        EXPECT_EQ(heard.takeLine(), "passFailResults() inceptionExtinctionStates() valid(false)");
        EXPECT_EQ(lists(), "[] [] [] []");
    }
}

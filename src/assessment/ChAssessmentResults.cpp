/*
 * Turns the host's per-level assessment results for one channel into plain lists. Each getter
 * collects the entries of the enabled levels, then maps them to the enums' numbers or picks out a
 * voltage. The getters cache nothing: they ask the host's objects on each call, and give empty
 * lists while this object is not valid. The constructor subscribes each list to the host's results
 * signal, and each subscription remembers the list it last saw.
 */
#include "ChAssessmentResults.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using qalvex::som::SOMAddress;
using HostVerdict = qalvex::assessment::PassFailSink::PassFailResult;
using IncExtResult = qalvex::assessment::InceptionExtinctionSink::InceptionExtinctionResult;
using Self = ChAssessmentResults;
using State = Self::InceptionExtinctionState;

namespace {

/// Indexed by the host's state, which has the preliminary ones in between.
constexpr std::array states{
    State::InceptionExtinction_WaitingForInception,  State::InceptionExtinction_PreliminaryInceptionOccurred,
    State::InceptionExtinction_InceptionOccurred,    State::InceptionExtinction_PreliminaryExtinctionOccurred,
    State::InceptionExtinction_ExtinctionOccurred,   State::InceptionExtinction_ChargeNotCalibrated,
    State::InceptionExtinction_VoltageNotCalibrated, State::InceptionExtinction_VoltageUnstable,
    State::InceptionExtinction_NoPDMeasured,
};

/// A level without a result gets the default one.
template <class Levels, class Results>
auto entriesOf(const Levels &levels, const Results &results, const SOMAddress &address)
{
    using Result = typename Results::mapped_type::second_type;
    std::vector<Result> entries;
    int number = 0;
    for (const auto &level : levels) {
        // The number counts null and disabled levels too, because the host's results are keyed by
        // the level's position from 1. With levels off, on, on, the lookups use 1, 2, 3 and the
        // entries returned are those of 2 and 3.
        const auto found = results.find({address, ++number});
        if (level && level->enabled())
            entries.push_back(found != results.end() ? found->second.second : Result{});
    }
    return entries;
}

bool sameNumber(const QVariant &a, const QVariant &b) { return binding::alike(a.toDouble(), b.toDouble()); }

} // namespace

ChAssessmentResults::ChAssessmentResults(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_standard(root ? &root->standardModel() : nullptr)
    , m_channel(binding::pdChannelOf(node))
    , m_controller(root ? root->assessmentController() : nullptr)
    , m_address(node ? node->address() : SOMAddress())
{
    // The list empties when validity is lost, so clients hear of it without waiting for new
    // results. Qt drops the bool that the second signal does not take.
    connect(this, &Self::validChanged, this, &Self::passFailResultsChanged);
    connect(this, &Self::validChanged, this, &Self::inceptionExtinctionStatesChanged);
    m_connections << binding::announceLossOf(this, m_standard, m_channel, m_controller);
    if (m_controller) {
        announceChangesOf(&Self::passFailResults, &Self::passFailResultsChanged);
        announceChangesOf(&Self::inceptionExtinctionStates, &Self::inceptionExtinctionStatesChanged);
        announceChangesOf(&Self::inceptionVoltages, &Self::inceptionVoltagesChanged);
        announceChangesOf(&Self::extinctionVoltages, &Self::extinctionVoltagesChanged);
    }
    emit validChanged(valid());
}

// Has to happen here: QObject's own destructor disconnects only after the members that the
// callbacks read are gone.
ChAssessmentResults::~ChAssessmentResults() { binding::cutOff(this, m_connections); }

// The return type is deduced, so this definition has to stay above its callers.
auto Self::passFailEntries() const
{
    return valid() ? entriesOf(m_standard->passFailValidatorLevels(), m_controller->passFailResults(), m_address)
                   : std::vector<HostVerdict>();
}

auto Self::incExtEntries() const
{
    return valid() ? entriesOf(m_standard->inceptExtinctAssessorLevels(), m_controller->incExtResults(), m_address)
                   : std::vector<IncExtResult>();
}

// The QPointers turn null by themselves when the host deletes an object.
bool Self::valid() const { return m_standard && m_channel && m_controller; }

QVariantList Self::passFailResults() const
{
    using enum PassFailResult;
    const bool measured = voltageMeasured();
    QVariantList list;
    for (const HostVerdict entry : passFailEntries()) {
        // Without a voltage each enabled level reads 9, whatever the host says. Otherwise the cast
        // relies on the host numbering its verdicts like the enum.
        const auto verdict = measured ? static_cast<PassFailResult>(entry) : PassFail_NoVoltageMeasured;
        if (binding::inRange(verdict, PassFail_Unknown, PassFail_NoVoltageMeasured))
            list << static_cast<int>(verdict);
    }
    return list;
}

// The host's number is an index here, not the value: host 1 gives 8, host 2 gives 1, host 4 gives
// 2. A negative number becomes a huge size_t and is left out like one past the end.
QVariantList Self::inceptionExtinctionStates() const
{
    const bool measured = voltageMeasured();
    QVariantList list;
    for (const IncExtResult &entry : incExtEntries()) {
        if (!measured)
            list << static_cast<int>(State::InceptionExtinction_NoVoltageMeasured);
        else if (const auto index = static_cast<size_t>(entry.state); index < states.size())
            list << static_cast<int>(states[index]);
    }
    return list;
}

// Does not ask whether a voltage is measured, so the host's numbers still show while the states
// read 7.
QVariantList Self::inceptionVoltages() const
{
    return binding::toVariantList(incExtEntries(), &IncExtResult::inceptionVoltage);
}

QVariantList Self::extinctionVoltages() const
{
    return binding::toVariantList(incExtEntries(), &IncExtResult::extinctionVoltage);
}

bool Self::voltageMeasured() const
{
    const auto selection = m_standard ? m_standard->syncSourceSelection() : nullptr;
    if (!selection)
        return false;
    const auto type = selection->activeConfig().type();
    return type == SyncSourceConfig::Type::AcInput || type == SyncSourceConfig::Type::NoSource;
}

// The host has a single signal for the results of all channels.
void Self::announceChangesOf(QVariantList (Self::*list)() const, void (Self::*changed)())
{
    m_connections << connect(m_controller, &assessment::AssessmentController::assessmentResultsChanged, this,
                             [=, this, last = (this->*list)()]() mutable {
                                 if (const QVariantList now = (this->*list)();
                                     !std::ranges::equal(last, now, sameNumber)) {
                                     // Stored ahead of the signal, so that results brought on by a
                                     // receiver are compared with this list and not with the older
                                     // one.
                                     last = now;
                                     emit(this->*changed)();
                                 }
                             });
}

#include "moc_ChAssessmentResults.cpp"

/*
 * Forwards assessment settings between callers and the host's root model, keeping no copy of any
 * value. Reads and writes go to the stability criteria, the display configuration or the
 * assessment controller, and change signals of the first two are passed on as signals of this
 * object. All of it depends on valid: without the model, reads give false, noValue or an empty
 * list, and writes and resets do nothing. A change of validity announces the settings again.
 */
#include "AssessmentOptions.h"

#include <assessment/InceptionExtinctionTest.h>
#include <assessment/PassFailTest.h>
#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using namespace qalvex::som;
using binding::noValue;
using Criteria = assessment::AssessmentStabilityCriteria;
using Display = StandardsDisplayConfiguration;
using Self = AssessmentOptions;

namespace {

template <class Test, class Levels>
QVariantList testsFor(const Levels &levels)
{
    // Created without a parent, so no QObject deletes the test on behalf of the caller.
    return binding::toVariantList(levels, [](const auto &level) { return new Test(level, nullptr); });
}

template <class Levels>
typename Levels::value_type levelAt(const Levels &levels, int index)
{
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    // With two levels, 1 gives the second, while 2 and -1 give null.
    return static_cast<size_t>(index) < levels.size() ? levels[index] : nullptr;
}

SOMAddress channelAddress(const SOM *som, binding::BusPosition place, int channelNumber)
{
    // A unit without this channel number is passed over and the search goes on with the next one
    // at the same place.
    for (const auto *unit : binding::unitsAt(som, place)) {
        if (const auto group = unit->channelGroupNode(channelNumber))
            return group->address();
    }
    return {};
}

} // namespace

AssessmentOptions::AssessmentOptions(const SOM *som, RootModel *root, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_som(som)
    , m_criteria(root ? root->standardModel().assessmentStabilityCriteria() : nullptr)
{
    // Connected before anything can emit validChanged, so that the emit at the end of this
    // constructor already reaches announceAll.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    if (valid()) {
        m_connections
            << binding::announceLossOf(this, m_criteria)
            << connect(m_criteria, &Criteria::enabledChanged, this, &Self::voltageStabilityCriteriaEnabledChanged)
            << connect(m_criteria, &Criteria::voltageToleranceChanged, this, &Self::stabilityVoltToleranceChanged)
            << connect(m_criteria, &Criteria::assessmentTimeChanged, this, &Self::stabilityAssessmentTimeChanged)
            << connect(m_criteria, &Criteria::suppressionTimeChanged, this, &Self::stabilitySuppressionTimeChanged);
    }
    // Asked separately from valid, because the root model may have no display configuration even
    // when the criteria exist.
    if (display()) {
        m_connections << connect(display(), &Display::iecComplianceVisibleChanged, this,
                                 &Self::indicateIECComplianceChanged)
                      << connect(display(), &Display::ieeeComplianceVisibleChanged, this,
                                 &Self::indicateIEEEComplianceChanged);
    }
    emit validChanged(valid());
}

// Runs in the destructor body, while m_connections and the other members still exist.
AssessmentOptions::~AssessmentOptions() { binding::cutOff(this, m_connections); }

// Both pointers are weak and are set only in the constructor, so validity can be lost but does not
// come back.
bool Self::valid() const { return m_root && m_criteria; }
bool Self::indicateIECCompliance() const { return display() && display()->iecComplianceVisible(); }
bool Self::indicateIEEECompliance() const { return display() && display()->ieeeComplianceVisible(); }
bool Self::voltageStabilityCriteriaEnabled() const { return valid() && m_criteria->enabled(); }
double Self::stabilityVoltTolerance() const { return valid() ? m_criteria->voltageTolerance() : noValue; }
double Self::stabilityAssessmentTime() const { return valid() ? m_criteria->assessmentTime() : noValue; }
double Self::stabilitySuppressionTime() const { return valid() ? m_criteria->suppressionTime() : noValue; }

QVariantList Self::passFailTests() const
{
    // An object that is not valid gives an empty list here, whereas passFailTestAtIndex still
    // gives a test, one without a level.
    return valid() ? testsFor<PassFailTest>(m_root->standardModel().passFailValidatorLevels()) : QVariantList();
}

QVariantList Self::inceptionExtinctionTests() const
{
    return valid() ? testsFor<InceptionExtinctionTest>(m_root->standardModel().inceptExtinctAssessorLevels())
                   : QVariantList();
}

void Self::setIndicateIECCompliance(bool indicateIECCompliance)
{
    // Emits nothing itself. The change signal comes from the display configuration through the
    // connection made in the constructor.
    if (display())
        display()->setIecComplianceVisible(indicateIECCompliance);
}

void Self::setIndicateIEEECompliance(bool indicateIEEECompliance)
{
    if (display())
        display()->setIeeeComplianceVisible(indicateIEEECompliance);
}

void Self::setVoltageStabilityCriteriaEnabled(bool value)
{
    // As with the display settings, listeners hear of the change from the criteria and not from
    // this setter.
    if (valid())
        m_criteria->setEnabled(value);
}

void Self::setStabilityVoltTolerance(double value)
{
    if (valid())
        m_criteria->setVoltageTolerance(value);
}

void Self::setStabilityAssessmentTime(double value)
{
    if (valid())
        m_criteria->setAssessmentTime(value);
}

void Self::setStabilitySuppressionTime(double value)
{
    if (valid())
        m_criteria->setSuppressionTime(value);
}

void Self::resetPassFailAssessments()
{
    if (controller())
        controller()->resetPassFailTests();
}

void Self::resetInceptionExtinctionAssessments()
{
    if (controller())
        controller()->resetIncExtTests();
}

PassFailTest *Self::passFailTestAtIndex(int index)
{
    // An object that is not valid and an index out of range both end in a null level, so the
    // caller gets a test object either way.
    const auto level = valid() ? levelAt(m_root->standardModel().passFailValidatorLevels(), index) : nullptr;
    return new PassFailTest(level, nullptr);
}

InceptionExtinctionTest *Self::inceptionExtinctionTestAtIndex(int index)
{
    const auto level = valid() ? levelAt(m_root->standardModel().inceptExtinctAssessorLevels(), index) : nullptr;
    return new InceptionExtinctionTest(level, nullptr);
}

void Self::enableStabilityLoggingByTopology(bool enable, int bus, int position, int channelNumber, int level,
                                            const QString &fileName)
{
    // The place is turned into an address anew on each call, and switching logging off takes the
    // same path as switching it on.
    if (controller())
        controller()->logStabilityToFile(enable, fileName, channelAddress(m_som, {bus, position}, channelNumber),
                                         level);
}

// Tests valid and not just the root, so losing the criteria also cuts off the display settings
// while the root may live on.
Display *Self::display() const { return valid() ? m_root->standardsDisplayConfiguration() : nullptr; }

assessment::AssessmentController *Self::controller() const
{
    return valid() ? m_root->assessmentController() : nullptr;
}

void Self::announceAll()
{
    // Pairs each signal with the getter for its value. After a loss these getters give false or
    // noValue, which is how listeners learn that old values no longer hold. A new setting with a
    // change signal needs a line here too.
    binding::inTurn(this)
        .tell(&Self::indicateIECComplianceChanged, &Self::indicateIECCompliance)
        .tell(&Self::indicateIEEEComplianceChanged, &Self::indicateIEEECompliance)
        .tell(&Self::voltageStabilityCriteriaEnabledChanged, &Self::voltageStabilityCriteriaEnabled)
        .tell(&Self::stabilityVoltToleranceChanged, &Self::stabilityVoltTolerance)
        .tell(&Self::stabilityAssessmentTimeChanged, &Self::stabilityAssessmentTime)
        .tell(&Self::stabilitySuppressionTimeChanged, &Self::stabilitySuppressionTime);
}

#include "moc_AssessmentOptions.cpp"

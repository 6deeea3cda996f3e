/*
 * Holds the settings of the assessments and a store of their results. The level classes share
 * their values through AssessmentLevel, while the controller keeps two maps, one for pass/fail and
 * one for inception/extinction. Results come in through passFailResultBecomes() and
 * incExtResultBecomes(), which stamp them with the current time and signal; the reset methods
 * empty one map each once accept() agrees. Both maps report through the same signal, so a listener
 * has to read both to learn what changed.
 */
#pragma once

#include <basekit/HostObject.h>
#include <basekit/Time.h>
#include <pulsekit/Assessment.h>
#include <topokit/SOMAddress.h>

#include <map>

namespace standin {

// The thresholds are only readings here; the derived levels add the setters under their own names.
class AssessmentLevel : public HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, enabled, setEnabled, false)
    HOST_READING(double, pdThreshold, 10e-12)
    HOST_READING(double, mVpdThreshold, 1e-3)
    HOST_VALUE(bool, voltageThresholdEnabled, setVoltageThresholdEnabled, false)
    HOST_VALUE(double, voltageThreshold, setVoltageThreshold, 1e3)
};

} // namespace standin

namespace qalvex::brisel::model {

class PassFailValidatorLevel : public standin::AssessmentLevel
{
    Q_OBJECT
public:
    using AssessmentLevel::AssessmentLevel;
    HOST_SETTER(double, pdThreshold, setPdThreshold)
    HOST_SETTER(double, mVpdThreshold, setmVPdThreshold)
};

// Differs from PassFailValidatorLevel in the spelling of its setters, setPDThreshold against
// setPdThreshold, which matters to code that finds them by name.
class InceptionExtinctionAssessorLevel : public standin::AssessmentLevel
{
    Q_OBJECT
public:
    using AssessmentLevel::AssessmentLevel;
    HOST_SETTER(double, pdThreshold, setPDThreshold)
    HOST_SETTER(double, mVpdThreshold, setmVPDThreshold)
};

class StandardsDisplayConfiguration : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, iecComplianceVisible, setIecComplianceVisible, false)
    HOST_VALUE(bool, ieeeComplianceVisible, setIeeeComplianceVisible, false)
};

namespace assessment {

class AssessmentStabilityCriteria : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, enabled, setEnabled, false)
    HOST_VALUE(double, voltageTolerance, setVoltageTolerance, 0.01)
    HOST_VALUE(double, assessmentTime, setAssessmentTime, 5.0)
    HOST_VALUE(double, suppressionTime, setSuppressionTime, 1.0)
};

/// Keeps the verdicts that it is given. It computes none.
class AssessmentController : public standin::HostObject
{
    Q_OBJECT
public:
    using PassFailResult = qalvex::assessment::PassFailSink::PassFailResult;
    using IncExtResult = qalvex::assessment::InceptionExtinctionSink::InceptionExtinctionResult;
    /// By channel address and level number, which starts at 1.
    template <class Result>
    using Results = std::map<std::pair<som::SOMAddress, int>, std::pair<utilities::Timestamp, Result>>;

    using HostObject::HostObject;

    // A copy of the map, so a caller may walk it while new results arrive.
    Results<PassFailResult> passFailResults() const { return m_passFail; }
    Results<IncExtResult> incExtResults() const { return m_incExt; }

    void resetPassFailTests()
    {
        if (accept("resetPassFailTests"))
            clear(m_passFail);
    }

    void resetIncExtTests()
    {
        if (accept("resetIncExtTests"))
            clear(m_incExt);
    }

    void logStabilityToFile(bool enable, const QString &fileName, const som::SOMAddress &address, int level)
    {
        accept("logStabilityToFile", enable, fileName, address, level);
    }

    void passFailResultBecomes(const som::SOMAddress &address, int level, PassFailResult result)
    {
        // Replaces an earlier result for the same address and level; levels 1 and 2 of one address
        // are separate entries.
        m_passFail[{address, level}] = {utilities::Timestamp::now(), result};
        // Emitted even for an unchanged result, as its time is stamped anew.
        emit assessmentResultsChanged();
    }

    void incExtResultBecomes(const som::SOMAddress &address, int level, const IncExtResult &result)
    {
        m_incExt[{address, level}] = {utilities::Timestamp::now(), result};
        emit assessmentResultsChanged();
    }

signals:
    void assessmentResultsChanged();

private:
    template <class Result>
    void clear(Results<Result> &results)
    {
        results.clear();
        // Sent even if the map was empty already.
        emit assessmentResultsChanged();
    }

    Results<PassFailResult> m_passFail;
    Results<IncExtResult> m_incExt;
};

} // namespace assessment

} // namespace qalvex::brisel::model

/*
 * Defines plain outcome types for pass/fail and inception/extinction tests, with no logic of their
 * own.
 */
#pragma once

#include <limits>

namespace qalvex::assessment {

struct PassFailSink
{
    enum PassFailResult : int {
        Unknown,
        Pass,
        Fail,
        ChargeNotCalibrated,
        VoltageNotCalibrated,
        VoltageBelowThreshold,
        VoltageUnstable,
        NoMeasurement,
        NoPDMeasured,
        NoVoltageMeasured,
    };
};

struct InceptionExtinctionSink
{
    // The numbers do not match those of PassFailResult: ChargeNotCalibrated is 5 here and 3 there,
    // so never cast one to the other.
    enum InceptionExtinctionState : int {
        WaitingForInception,
        PreliminaryInceptionOccurred,
        InceptionOccurred,
        PreliminaryExtinctionOccurred,
        ExtinctionOccurred,
        ChargeNotCalibrated,
        VoltageNotCalibrated,
        VoltageUnstable,
        NoPDMeasured,
    };

    struct InceptionExtinctionResult
    {
        InceptionExtinctionState state = WaitingForInception;
        // NaN marks a figure that has not been set. Test with std::isnan, as NaN equals nothing,
        // itself included.
        double inceptionVoltage = std::numeric_limits<double>::quiet_NaN();
        double extinctionVoltage = std::numeric_limits<double>::quiet_NaN();
        double charge = std::numeric_limits<double>::quiet_NaN();
        bool voltageStable = true;
    };
};

} // namespace qalvex::assessment

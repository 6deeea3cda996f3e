#pragma once

#include <binding/HostTypes.h>

#include <QDateTime>

#include <optional>

namespace binding {

struct TargetRange
{
    double lowest;
    double highest;
};

/// The factor that makes the measured value read as the target, once that is clamped to the range. It is the factor
/// in force when nothing is measured. A NaN target is what any invalid object reads, and gives none.
std::optional<double> calibrationFactor(double measured, double target, TargetRange range, double factorInForce);

/// When the controller last calibrated, whether or not that calibration still holds.
QDateTime calibrationDate(const qalvex::brisel::model::CalibrationController &controller);

} // namespace binding

/*
 * Computes a calibration factor from a reading and its target, and gives a controller's
 * calibration date as a `QDateTime`.
 */
#include "Calibration.h"

#include <algorithm>
#include <cmath>

namespace binding {

std::optional<double> calibrationFactor(double measured, double target, TargetRange range, double factorInForce)
{
    if (std::isnan(target))
        return std::nullopt;
    if (measured == 0.0 || std::isnan(measured))
        return factorInForce;
    const double correction = std::clamp(target, range.lowest, range.highest) / measured;
    // Zero would stay zero when multiplied, so the correction then stands alone. Otherwise a
    // reading of 2, a target of 3 and a factor of 4 give 1.5 * 4 = 6.
    return factorInForce == 0.0 ? correction : correction * factorInForce;
}

QDateTime calibrationDate(const qalvex::brisel::model::CalibrationController &controller)
{
    double remainder = 0.0;
    return controller.lastCalibratedOn().toDateTime(remainder);
}

} // namespace binding

#pragma once

#include <binding/Wiring.h>
#include <qelcore/ChannelModels.h>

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

/// Runs the handler whenever the date of the calibration in force may have changed. A null controller is passed over.
template <class Wrapper>
Connections followCalibrationDate(const qalvex::brisel::model::CalibrationController *controller, Wrapper *wrapper,
                                  void (Wrapper::*handler)())
{
    using Controller = qalvex::brisel::model::CalibrationController;
    Connections connections;
    if (controller) {
        connections << QObject::connect(controller, &Controller::lastCalibratedOnChanged, wrapper, handler)
                    << QObject::connect(controller, &Controller::calibratedChanged, wrapper, handler);
    }
    return connections;
}

/// Announces the wrapper's date unless it is the one last announced.
template <class Wrapper>
void announceCalibrationDate(Wrapper *wrapper, QDateTime &last)
{
    if (const QDateTime date = wrapper->lastCalibrationDate(); remember(last, date))
        emit wrapper->lastCalibrationDateChanged(date);
}

} // namespace binding

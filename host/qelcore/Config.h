/*
 * Names the choices that the models, diagrams and exporters offer as settings, and numbers the
 * measured quantities that diagrams can select.
 */
#pragma once

namespace qalvex::brisel::model {

// Current means the mode in force, not an electrical current: ChargeDiagramModel resolves it to
// the limits of its present mode.
enum class PDMeasurementMode : int { Charge, PDVoltage, Current };
enum class PDThresholdMode : int { Manual, Automatic };

namespace config {

enum class DominantChargeStd : int { IecWeighted, IecAverage, Maximum };
enum class DominantPdVoltageStd : int { Average, Peak };
enum class DominantVoltageStd : int { Rms, PeakDivSqrt2, Dc };
enum class PdInputFilterCutOff : int { None, At10kHz, At100kHz, At1MHz };
enum class PulseTestGenFreq : int { None, At25kHz, At2500Hz };
enum class SensorType : int { None, CouplingCapacitor, Hfct, Vt, RogowskiCoil };
enum class FFTWindowType : int { Blackman, Hamming, Hann, Kaiser, Rectangular, Sine, Triangular };
enum class ScaleMode : int { Linear, Logarithmic };
enum class ScreenshotsSize : int { Small, Medium, Large };
enum class DecimationPolicy : int { Average, Min, Max, Median, SingleSample };
enum class ColumnSeparator : int { Tab, SemiColon, Comma, Pipe, Tilde, Caret };
enum class DecimalSeparator : int { Period, Comma };
enum class TimeFormat : int { Default, ExcelCompatible, Iso8601, Linear };
enum class CsvErrorCode : int { NoError, FileCreationError };

} // namespace config

} // namespace qalvex::brisel::model

namespace qalvex::staging {

// Type has a fixed underlying int, so it can hold a number that has no enumerator, such as 5,
// without undefined behaviour. Code that switches on it must expect unnamed values.
struct MeasuredQuantity
{
    /// Numbered from 0 to 22; only those that the stand-in itself needs have a name.
    enum Type : int { QIec = 0, AcVoltageRms = 13 };
};

} // namespace qalvex::staging

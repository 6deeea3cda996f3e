#pragma once

// Declares the host's classes that wrappers take or hold, so that a client of one wrapper does not compile the host.

namespace qalvex::som {
class AcquisitionUnitNode;
class ChannelGroupNode;
class IACChannel;
class IAuxChannel;
class IPDEventChannel;
class IRIVChannel;
class IScopeChannel;
class ISyncSource;
class PDEventChannelNode;
class SOM;
} // namespace qalvex::som

namespace qalvex::algo::pd {
class IEC60270Validator;
class IEEEC57113Validator;
class PhaseAmplitudeGating;
} // namespace qalvex::algo::pd

namespace qalvex::brisel::viewmodel {
class RootViewModel;
class WindowViewModel;
} // namespace qalvex::brisel::viewmodel

namespace qalvex::brisel::model {
class ACCalibrationController;
class AcChannelValuesTableau;
class ACMeasurementSetupController;
class CalibrationController;
class ChannelGroupPropertiesItem;
class CsvController;
class DCExportController;
class DCMeasurement;
class InceptionExtinctionAssessorLevel;
class LOMBEController;
class MeasurementOverviewModel;
class MiscChannelModel;
class PassFailValidatorLevel;
class PdEventChannelValuesTableau;
class PDFilterModel;
class PDLocalizationController;
class PDLocTriggerSelectionModel;
class PDScopeTriggerSelectionModel;
class PDUnderImpulseController;
class RIVCalibrationController;
class RIVChannelSelection;
class RivChannelValuesTableau;
class RootModel;
class ScreenshotHandle;
class StandardModel;
class StandardsDisplayConfiguration;
class VIRDAController;
class VIRDAControllerBase;

namespace assessment {
class AssessmentController;
class AssessmentStabilityCriteria;
} // namespace assessment

namespace diagram {
class ChargeDiagramModel;
class DCDiagramChannelConfig;
class DCDiagramConfig;
class HQDiagramChannelConfig;
class PDFFTDiagramChannelConfig;
class PDScopeDiagramChannelConfig;
class PRPDDiagramChannelConfig;
class QVDiagramChannelConfig;
class TrendDiagramChannelConfig;
class VIRDAConfiguration;
} // namespace diagram

namespace profile {
class ProfileFolder;
}

namespace qv {
class QVController;
}

namespace recording {
class PDDatasetController;
class ReplayController;
} // namespace recording

namespace reporting {
class XMLExportController;
}

namespace trending {
class TrendingController;
}
} // namespace qalvex::brisel::model

/*
 * Exposes one channel as Qt properties, which tie the getter, the change signal and, where there
 * is one, the setter of a value together so that they can be found by name at run time. The enums
 * belong to that interface, since their numbers are exchanged with the host or used as indexes.
 * Host objects are held in QPointers and may vanish at any time, which valid() reports and the
 * getters allow for. The private follow methods link the host's signals, and the announce methods
 * send those of this class.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/CallThrottler.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>

/// The partial-discharge side of one channel: live values, filter, dead times, calibration and compliance.
/// The live values are announced together, at most once per 0.3 s; a read always gives the latest.
class SCRIPTBRIDGE_EXPORT ChPDOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{743a63e4-5129-4307-adf2-57eec6059312}")
    Q_CLASSINFO("InterfaceID", "{7e6d3c55-9fe7-4de5-9051-8083986c285d}")
    Q_CLASSINFO("EventsID", "{4b824972-f42e-458c-b457-cc869f990537}")
    Q_CLASSINFO("CoClassAlias", "ChPDOptions")
    Q_CLASSINFO("ToSuperClass", "ChPDOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// The charge values, in coulombs and the units derived from it, read NaN in mV-PD mode.
    Q_PROPERTY(double qIec READ qIec NOTIFY qIecChanged)
    Q_PROPERTY(double fQIec READ fQIec NOTIFY fQIecChanged)
    Q_PROPERTY(double totalRate READ totalRate NOTIFY totalRateChanged)
    /// NaN on an instrument that does not report the current in its filter.
    Q_PROPERTY(double pdFilterRMSVoltage READ pdFilterRMSVoltage NOTIFY pdFilterRMSVoltageChanged)
    /// The charge that `calibrateChargeTo` goes by.
    Q_PROPERTY(DominantChargeStd dominantChargeStandard READ dominantChargeStandard WRITE setDominantChargeStandard
                   NOTIFY dominantChargeStandardChanged)
    /// A write is ignored on a gating channel and in mV-PD mode.
    Q_PROPERTY(double chargeCalibrationFactor READ chargeCalibrationFactor WRITE setChargeCalibrationFactor NOTIFY
                   chargeCalibrationFactorChanged)
    Q_PROPERTY(double minimumCharge READ minimumCharge NOTIFY minimumChargeChanged)
    Q_PROPERTY(double maximumCharge READ maximumCharge NOTIFY maximumChargeChanged)
    Q_PROPERTY(double averageCharge READ averageCharge NOTIFY averageChargeChanged)
    Q_PROPERTY(double qIecAverageCharge READ qIecAverageCharge NOTIFY qIecAverageChargeChanged)
    /// The two PD voltages, in volts, read NaN outside mV-PD mode.
    Q_PROPERTY(double peakPDVoltage READ peakPDVoltage NOTIFY peakPDVoltageChanged)
    Q_PROPERTY(double pdVoltage READ pdVoltage NOTIFY pdVoltageChanged)
    Q_PROPERTY(double quadraticRate READ quadraticRate NOTIFY quadraticRateChanged)
    Q_PROPERTY(double dischargePower READ dischargePower NOTIFY dischargePowerChanged)
    Q_PROPERTY(double dischargeCurrent READ dischargeCurrent NOTIFY dischargeCurrentChanged)
    Q_PROPERTY(double pdDetectionThreshold READ pdDetectionThreshold NOTIFY pdDetectionThresholdChanged)
    /// In hertz. Writes to this and to the bandwidth are ignored while time-domain integration (TDI) is on.
    Q_PROPERTY(double centerFrequency READ centerFrequency WRITE setCenterFrequency NOTIFY centerFrequencyChanged)
    Q_PROPERTY(QVariantList supportedBandwidths READ supportedBandwidths NOTIFY supportedBandwidthsChanged)
    Q_PROPERTY(double bandwidth READ bandwidth WRITE setBandwidth NOTIFY bandwidthChanged)
    Q_PROPERTY(bool tdiEnabled READ tdiEnabled WRITE setTdiEnabled NOTIFY tdiEnabledChanged)
    Q_PROPERTY(double tdiT1 READ tdiT1 WRITE setTdiT1 NOTIFY tdiT1Changed)
    Q_PROPERTY(double tdiT2 READ tdiT2 WRITE setTdiT2 NOTIFY tdiT2Changed)
    Q_PROPERTY(bool legacyHighBandwidthModeEnabled READ legacyHighBandwidthModeEnabled WRITE
                   setLegacyHighBandwidthModeEnabled NOTIFY legacyHighBandwidthModeEnabledChanged)
    Q_PROPERTY(QVariantList availableFilterPresets READ availableFilterPresets NOTIFY availableFilterPresetsChanged)
    /// A preset that is not available is ignored.
    Q_PROPERTY(PDFilterPreset filterPreset READ filterPreset WRITE setFilterPreset NOTIFY filterPresetChanged)
    /// This and the two dead times are in seconds.
    Q_PROPERTY(double tRef READ tRef WRITE setTRef NOTIFY tRefChanged)
    Q_PROPERTY(double deadTime READ deadTime WRITE setDeadTime NOTIFY deadTimeChanged)
    Q_PROPERTY(double intrinsicDeadTime READ intrinsicDeadTime NOTIFY intrinsicDeadTimeChanged)
    Q_PROPERTY(bool pdDetectionThresholdManualOverride READ pdDetectionThresholdManualOverride WRITE
                   setPDDetectionThresholdManualOverride NOTIFY pdDetectionThresholdManualOverrideChanged)
    Q_PROPERTY(double manualPDDetectionThreshold READ manualPDDetectionThreshold WRITE setManualPDDetectionThreshold
                   NOTIFY manualPDDetectionThresholdChanged)
    Q_PROPERTY(IEC60270Compliance settingsIEC60270Compliance READ settingsIEC60270Compliance NOTIFY
                   settingsIEC60270ComplianceChanged)
    Q_PROPERTY(IEEEC57_113Compliance settingsIEEEC57_113Compliance READ settingsIEEEC57_113Compliance NOTIFY
                   settingsIEEEC57_113ComplianceChanged)
    /// Invalid while the charge is not calibrated.
    Q_PROPERTY(QDateTime lastCalibrationDate READ lastCalibrationDate NOTIFY lastCalibrationDateChanged)
    Q_PROPERTY(bool mVPDEnabled READ mVPDEnabled WRITE setMilliVoltPDEnabled NOTIFY mVPDEnabledChanged)
    Q_PROPERTY(
        bool bypassingPDFilters READ bypassingPDFilters WRITE setBypassingPDFilters NOTIFY bypassingPDFiltersChanged)
    /// The voltage that `normalizePDVoltageTo` goes by.
    Q_PROPERTY(DominantPDVoltageStd dominantPDVoltageStandard READ dominantPDVoltageStandard WRITE
                   setDominantPDVoltageStandard NOTIFY dominantPDVoltageStandardChanged)
    /// A write is ignored on a gating channel and outside mV-PD mode.
    Q_PROPERTY(double pdNormalizationFactor READ pdNormalizationFactor WRITE setPDNormalizationFactor NOTIFY
                   pdNormalizationFactorChanged)

public:
    // filterPreset() and setFilterPreset() cast between this enum and the host's preset type, so
    // the numbers must not be changed. They do not follow the size in the names: NEG_SUP_74k is 2,
    // but NEG_SUP_28k is 12. Sorting the list and renumbering it would select other presets.
    enum PDFilterPreset : int {
        // Read from an invalid channel. As a write it is turned down unless the host lists that
        // number among its available presets.
        PDFilterPreset_Unknown = -1,
        PDFilterPreset_NONE = 0,
        PDFilterPreset_MAXIMUM_IEC = 1,
        PDFilterPreset_NEG_SUP_74k = 2,
        PDFilterPreset_NEG_SUP_247k = 3,
        PDFilterPreset_NEG_SUP_494k = 4,
        PDFilterPreset_NEG_SUP_741k = 5,
        PDFilterPreset_NEG_SUP_988k = 6,
        PDFilterPreset_NEG_SUP_1_48M = 7,
        PDFilterPreset_NEG_SUP_2_47M = 8,
        PDFilterPreset_NEG_SUP_4_94M = 9,
        PDFilterPreset_NEG_SUP_12_35M = 10,
        PDFilterPreset_NEG_SUP_24_7M = 11,
        PDFilterPreset_NEG_SUP_28k = 12,
        PDFilterPreset_NEG_SUP_113k = 13,
        PDFilterPreset_NEG_SUP_454k = 14,
        PDFilterPreset_NEG_SUP_1_84M = 15,
    };
    // Q_ENUM makes the names known to the meta-object system, so that values can be turned into
    // text and back at run time.
    Q_ENUM(PDFilterPreset)

    enum DominantChargeStd : int {
        // Lies outside the range that the setter accepts, and makes calibrateChargeTo return
        // without doing anything.
        DominantChargeStd_Unknown = -1,
        // From here on the numbers serve as indexes into the list of readings in
        // calibrateChargeTo, so they have to start at 0 and leave no gap.
        DominantCharge_IEC_WTD = 0,
        DominantCharge_IEC_AVG = 1,
        // Stands for the maximum charge, not for the number of entries. It is also the upper bound
        // of the range checks, so a further standard would need a new bound and a fourth reading
        // in calibrateChargeTo.
        DominantCharge_MAX = 2,
    };
    Q_ENUM(DominantChargeStd)

    enum DominantPDVoltageStd : int {
        DominantPDVoltageStd_Unknown = -1,
        // Numbered from 0 for the same reason as the charge standards: normalizePDVoltageTo uses
        // the value as an index, 0 for pdVoltage and 1 for peakPDVoltage.
        DominantPDVoltageStd_VoltagePD = 0,
        DominantPDVoltageStd_VoltagePDPeak = 1,
    };
    Q_ENUM(DominantPDVoltageStd)

    enum class IEC60270Compliance : int {
        // Also the result for a verdict from the validator that this enum does not name.
        IEC60270_Compliance_Unknown = -1,
        IEC60270_NonCompliant_BandwidthTooLow = 0,
        IEC60270_NonCompliant_CenterFreqTooLow = 1,
        IEC60270_NonCompliant_CenterFreqTooHigh = 2,
        IEC60270_NonCompliant_BandwidthBetweenWideAndNarrow = 3,
        IEC60270_NonCompliant_LowerLimitFreqTooLow = 4,
        IEC60270_NonCompliant_LowerLimitFreqTooHigh = 5,
        IEC60270_NonCompliant_UpperLimitFreqTooHigh = 6,
        IEC60270_NonCompliant_BandwidthTooHigh = 7,
        IEC60270_NonCompliant_TooMuchGating = 8,
        IEC60270_NonCompliant_CalibrationMissing = 9,
        IEC60270_NonCompliant_DominantChargeNotIecConform = 10,
        IEC60270_NonCompliant_NotFrequencyDomain = 11,
        IEC60270_NonCompliant_LOmbeFilterHasGaps = 12,
        // Neither the first nor the last entry, so a caller has to compare with this very value. A
        // test such as "greater than 0" would take most of the non-compliant results for
        // compliant.
        IEC60270_Compliant = 13,
        // The highest verdict that settingsIEC60270Compliance() lets through. An entry added after
        // it is reported as Unknown until the bound there is raised.
        IEC60270_NonCompliant_NotChargeMeasurement = 14,
    };
    Q_ENUM(IEC60270Compliance)

    enum class IEEEC57_113Compliance : int {
        IEEEC57_113_Compliance_Unknown = -1,
        // The numbers here are one lower than those of the validator: its verdict 1 is this 0, and
        // its 6 is the last entry, 5.
        IEEEC57_113_NonCompliant_WrongBandwidth = 0,
        IEEEC57_113_NonCompliant_WrongCenterFrequency = 1,
        IEEEC57_113_NonCompliant_CalibrationMissing = 2,
        IEEEC57_113_NonCompliant_NotFrequencyDomain = 3,
        // The validator reports this as 5. Code that handles its raw verdicts must not compare
        // them with this enum directly.
        IEEEC57_113_Compliant = 4,
        IEEEC57_113_NonCompliant_NotChargeMeasurement = 5,
    };
    Q_ENUM(IEEEC57_113Compliance)

    ChPDOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    // Cuts the links to the host while the members they use still exist.
    ~ChPDOptions() override;

    // Worth reading before other values, as an invalid channel answers with NaN, false, an empty
    // list or an Unknown entry instead of an error.
    bool valid() const;
    double qIec() const;
    double fQIec() const;
    // Available in both modes, unlike the charges and the voltages.
    double totalRate() const;
    double pdFilterRMSVoltage() const;
    DominantChargeStd dominantChargeStandard() const;
    double chargeCalibrationFactor() const;
    double minimumCharge() const;
    double maximumCharge() const;
    double averageCharge() const;
    double qIecAverageCharge() const;
    double peakPDVoltage() const;
    double pdVoltage() const;
    double quadraticRate() const;
    double dischargePower() const;
    double dischargeCurrent() const;
    // The threshold that the host reports with the live values. The one set by hand is read
    // through manualPDDetectionThreshold() and comes from the charge diagram.
    double pdDetectionThreshold() const;
    double centerFrequency() const;
    // Built from the filter's current list on each call, and empty for an invalid channel.
    QVariantList supportedBandwidths() const;
    double bandwidth() const;
    bool tdiEnabled() const;
    double tdiT1() const;
    double tdiT2() const;
    bool legacyHighBandwidthModeEnabled() const;
    QVariantList availableFilterPresets() const;
    PDFilterPreset filterPreset() const;
    double tRef() const;
    double deadTime() const;
    // Read-only: the channel supplies it, whereas deadTime() is a setting in the misc model.
    double intrinsicDeadTime() const;
    bool pdDetectionThresholdManualOverride() const;
    double manualPDDetectionThreshold() const;
    IEC60270Compliance settingsIEC60270Compliance() const;
    IEEEC57_113Compliance settingsIEEEC57_113Compliance() const;
    // An invalid QDateTime also results for an invalid channel or one without a calibration
    // controller.
    QDateTime lastCalibrationDate() const;
    bool mVPDEnabled() const;
    bool bypassingPDFilters() const;
    DominantPDVoltageStd dominantPDVoltageStandard() const;
    double pdNormalizationFactor() const;

public slots:
    void setCenterFrequency(double value);
    void setBandwidth(double value);
    void setDominantChargeStandard(DominantChargeStd value);
    void setChargeCalibrationFactor(double value);
    // Switching this on makes setCenterFrequency and setBandwidth ignore their calls, so a script
    // that sets all three has to write those two while it is off.
    void setTdiEnabled(bool value);
    void setTdiT1(double value);
    void setTdiT2(double value);
    void setLegacyHighBandwidthModeEnabled(bool enabled);
    void setFilterPreset(PDFilterPreset value);
    void setTRef(double value);
    void setDeadTime(double value);
    // True selects the manual mode, false the automatic one. The manual threshold is not written
    // in either case.
    void setPDDetectionThresholdManualOverride(bool value);
    void setManualPDDetectionThreshold(double value);
    /// Sets the factor so that the dominant charge reads as the value, clamped to 1 fC .. 0.1 C. NaN is ignored.
    void calibrateChargeTo(double value);
    /// Sets the factor so that the dominant PD voltage reads as the value, clamped to 1 uV .. 100 V. NaN is ignored.
    void normalizePDVoltageTo(double value);
    // Decides whether the charge getters or the two voltage getters give numbers, and which of the
    // two calibration factors can be written.
    void setMilliVoltPDEnabled(bool value);
    void setBypassingPDFilters(bool value);
    void setDominantPDVoltageStandard(DominantPDVoltageStd value);
    void setPDNormalizationFactor(double value);

signals:
    // Runs announceAll through a connection made in the constructor, so the signals of many single
    // properties are sent along with it.
    void validChanged(bool valid);
    // The signals for charges are held back while mV-PD mode is on and those for the two voltages
    // while it is off, except when validity changes: announceAll then sends both groups, with NaN
    // for the values that do not apply.
    void qIecChanged(double qIec);
    void fQIecChanged(double fQIec);
    void totalRateChanged(double totalRate);
    // Sent through a throttler of its own, apart from the other live values, and only on
    // instruments that report the filter current.
    void pdFilterRMSVoltageChanged(double pdFilterRMSVoltage);
    void dominantChargeStandardChanged(DominantChargeStd dominantChargeStandard);
    void chargeCalibrationFactorChanged(double chargeCalibrationFactor);
    void minimumChargeChanged(double minimumCharge);
    void maximumChargeChanged(double maximumCharge);
    void averageChargeChanged(double averageCharge);
    void qIecAverageChargeChanged(double qIecAverageCharge);
    void peakPDVoltageChanged(double peakPDVoltage);
    void pdVoltageChanged(double pdVoltage);
    void quadraticRateChanged(double quadraticRate);
    void dischargePowerChanged(double dischargePower);
    void dischargeCurrentChanged(double dischargeCurrent);
    void pdDetectionThresholdChanged(double pdDetectionThreshold);
    void centerFrequencyChanged(double centerFrequency);
    // Carries no list; a listener reads supportedBandwidths to get the new one.
    void supportedBandwidthsChanged();
    void bandwidthChanged(double bandwidth);
    void tdiEnabledChanged(bool value);
    void tdiT1Changed(double value);
    void tdiT2Changed(double value);
    void legacyHighBandwidthModeEnabledChanged(bool enabled);
    void availableFilterPresetsChanged();
    void filterPresetChanged(PDFilterPreset value);
    void tRefChanged(double value);
    void deadTimeChanged(double value);
    void intrinsicDeadTimeChanged(double value);
    void pdDetectionThresholdManualOverrideChanged(bool value);
    void manualPDDetectionThresholdChanged(double value);
    void settingsIEC60270ComplianceChanged(IEC60270Compliance compliant);
    void settingsIEEEC57_113ComplianceChanged(IEEEC57_113Compliance compliant);
    void lastCalibrationDateChanged(const QDateTime &lastCalibrationDate);
    void mVPDEnabledChanged(bool value);
    void bypassingPDFiltersChanged(bool value);
    void dominantPDVoltageStandardChanged(DominantPDVoltageStd value);
    void pdNormalizationFactorChanged(double value);

private slots:
    // Connected by its name in a string, so it has to remain a slot with this name and a parameter
    // of this type.
    void onCICRmsInAmpereChanged(double value);
    void onLastCalibrationDateChanged();

private:
    // Fills the pointers below and has to run before the follow methods, which skip whatever is
    // null.
    void findHostObjects(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node);
    void followDiagram();
    void followTableau();
    void followFilter();
    void followDeadTimesAndFilterCurrent();
    void followStandards();
    // The shared condition of the charge getters and of the charge calibration: a valid channel
    // that is not in mV-PD mode.
    bool measuresCharge() const;
    // The callback of m_valueThrottler, which sends the rate and then the group of values that
    // fits the mode.
    void announceLiveValues();
    void announceAll();

    // This and the next seven pointers do not own their objects. Each turns null by itself when
    // the host destroys the object, and a single null one makes the whole channel invalid.
    QPointer<qalvex::brisel::model::PdEventChannelValuesTableau> m_tableau;
    QPointer<qalvex::brisel::model::PDFilterModel> m_filter;
    QPointer<qalvex::brisel::model::MiscChannelModel> m_misc;
    QPointer<qalvex::som::IPDEventChannel> m_channel;
    QPointer<qalvex::brisel::model::MeasurementOverviewModel> m_overview;
    QPointer<qalvex::brisel::model::diagram::ChargeDiagramModel> m_diagram;
    QPointer<qalvex::algo::pd::IEC60270Validator> m_iecValidator;
    QPointer<qalvex::algo::pd::IEEEC57113Validator> m_ieeeValidator;
    // The double is there because the tableau's signals carry one. Its value is not used; the
    // callback reads the fields afresh.
    qalvex::utilities::CallThrottler<double> m_valueThrottler;
    // Here the argument does matter: it is the filter current in amperes, which the callback
    // converts to volts.
    qalvex::utilities::CallThrottler<double> m_cicThrottler;
    // Used only for announcing changes. lastCalibrationDate() does not return it but asks the
    // calibration controller.
    QDateTime m_lastCalibrationDate;
    // Collects the links to host objects as the follow methods make them, so that the destructor
    // can cut them together. A new link to a host object belongs in here too.
    binding::Connections m_connections;
};

// Lets a pointer to this class be stored in a QVariant, and thereby be handed on as a property
// value.
Q_DECLARE_METATYPE(ChPDOptions *)

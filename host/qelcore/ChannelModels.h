/*
 * Models the settings, readings and calibration of a measuring channel as host objects. Requests
 * such as calibrate() or clear() ask accept() first and change nothing if it refuses, whereas
 * apply(), countersBecome() and statsBecome() act without asking. Charge calibration spans two
 * objects: PDFilterModel keeps the factor, and the controller it owns keeps the calibrated flag
 * and the time. The AC setup controller holds its devices and coupling units and lends them out as
 * raw pointers.
 */
#pragma once

#include <pulsekit/PDEvents.h>
#include <qelcore/Config.h>
#include <topokit/AcSetup.h>
#include <topokit/Nodes.h>

#include <memory>
#include <vector>

namespace qalvex::brisel::model {

// Knows that and when a calibration took place, but not the factor, which only passes through as a
// signal.
class CalibrationController : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(bool, calibrated, false)
    HOST_READING(utilities::Timestamp, lastCalibratedOn, 0)

    void calibrate(double factor)
    {
        // A caller that has already asked accept() uses apply() directly, as calibrateCharge()
        // does.
        if (accept("calibrate", factor))
            apply(factor);
    }

    void apply(double factor)
    {
        // The factor leaves first, so a directly connected slot has it before lastCalibratedOn and
        // calibrated change.
        emit factorApplied(factor);
        lastCalibratedOnBecomes(utilities::Timestamp::now());
        // Comes last, so that whoever reacts to calibrated turning true finds the new time in
        // place.
        calibratedBecomes(true);
    }

signals:
    /// Carries the factor to the model that shows it.
    void factorApplied(double factor);
};

// This type and the two after it add no behaviour. As types of their own, they keep a PD
// controller from being passed where an AC one is expected.
class PDCalibrationController : public CalibrationController
{
    Q_OBJECT
public:
    using CalibrationController::CalibrationController;
};

class ACCalibrationController : public CalibrationController
{
    Q_OBJECT
public:
    using CalibrationController::CalibrationController;
};

class RIVCalibrationController : public CalibrationController
{
    Q_OBJECT
public:
    using CalibrationController::CalibrationController;
};

// A 0.0 may mean that nothing has been measured yet, since most readings begin there;
// chargeDetectionThreshold begins at 0.5e-12.
class PdEventChannelValuesTableau : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(double, qIec, 0.0)
    HOST_READING(double, fQIec, 0.0)
    HOST_READING(double, totalRate, 0.0)
    HOST_READING(double, minimumCharge, 0.0)
    HOST_READING(double, maximumCharge, 0.0)
    HOST_READING(double, averageCharge, 0.0)
    HOST_READING(double, qIecAverageCharge, 0.0)
    HOST_READING(double, quadraticRate, 0.0)
    HOST_READING(double, dischargePower, 0.0)
    HOST_READING(double, dischargeCurrent, 0.0)
    HOST_READING(double, chargeDetectionThreshold, 0.5e-12)
};

class AcChannelValuesTableau : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(double, acFrequency, 0.0)
    HOST_READING(double, vRms, 0.0)
    HOST_READING(double, vPeak, 0.0)
    HOST_READING(double, vDc, 0.0)
    HOST_READING(double, iRms, 0.0)
    HOST_READING(double, iPeak, 0.0)
    HOST_READING(double, iDc, 0.0)
    HOST_READING(double, calibrationFactor, 1.0)
};

// Kept as float, unlike the other tableaus: 0.1F widened to double does not equal 0.1, so compare
// with a tolerance.
class RivChannelValuesTableau : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(float, rmsVoltage, 0.0F)
    HOST_READING(float, peakVoltage, 0.0F)
    HOST_READING(float, quasiPeakVoltage, 0.0F)
    HOST_READING(float, filterFillRatio, 0.0F)
    HOST_READING(float, rivPulseRate, 0.0F)
};

class PDFilterModel : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(double, centerFrequency, setCenterFrequency, 250e3)
    HOST_VALUE(double, bandwidth, setBandwidth, 300e3)
    HOST_READING(QList<double>, availableBandwidths, 9e3, 100e3, 160e3, 300e3, 650e3, 1e6, 2e6)
    HOST_VALUE(bool, isTimeDomainIntegrationEnabled, setIsTimeDomainIntegrationEnabled, false)
    HOST_VALUE(double, t1, setT1, 100e-9)
    HOST_VALUE(double, t2, setT2, 900e-9)
    HOST_VALUE(bool, legacyHighBandwidth, setLegacyHighBandwidth, false)
    HOST_BARE_READING(QList<som::PDFilterPresetMode>, availablePdFilterPresets, som::PDFilterPresetMode(0),
                      som::PDFilterPresetMode(1), som::PDFilterPresetMode(3))
    HOST_VALUE(som::PDFilterPresetMode, pdFilterPreset, setPdFilterPreset, som::PDFilterPresetMode(0))
    HOST_VALUE(bool, mVPdEnabled, setMVPdEnabled, false)
    HOST_VALUE(bool, isPeakVoltageModeEnabled, setIsPeakVoltageModeEnabled, false)
    HOST_READING(double, chargeCalibrationFactor, 1.0)
    HOST_READING(double, pdVoltageCalibrationFactor, 1.0)
    HOST_SETTER(double, pdVoltageCalibrationFactor, calibratePdVoltage)

    HOST_VALUE(bool, rivEnabled, setRivEnabled, false)
    HOST_VALUE(double, rivCenterFrequency, setRivCenterFrequency, 1e6)
    HOST_VALUE(double, rivBandwidth, setRivBandwidth, 9e3)
    HOST_BARE_READING(QList<double>, availableRivBandwidths, 4.5e3, 9e3)

    HOST_VALUE(bool, is3BandEnabled, setIs3BandEnabled, false)
    HOST_READING_AS(double, configuredLeftAuxFrequency, leftAuxFrequencyChanged, 2e6)
    HOST_SETTER(double, configuredLeftAuxFrequency, setLeftAuxFrequency)
    HOST_READING_AS(double, configuredRightAuxFrequency, rightAuxFrequencyChanged, 8e6)
    HOST_SETTER(double, configuredRightAuxFrequency, setRightAuxFrequency)
    HOST_VALUE(algo::pd::PDPipe, pdPipe, setPdPipe, algo::pd::PDPipe::fM)

    QPointer<PDCalibrationController> pdCalibrationController() const { return m_calibration; }
    // Also false when the controller is gone.
    bool chargeCalibrated() const { return m_calibration && m_calibration->calibrated(); }

    // For example, an accepted calibrateCharge(2.0) stores 2.0 as chargeCalibrationFactor, and
    // then the controller sends factorApplied(2.0), notes the time and sets calibrated.
    void calibrateCharge(double factor)
    {
        if (!accept("calibrateCharge", factor))
            return;
        // Stored before the controller acts, so a slot that runs on calibrated turning true reads
        // the new factor.
        chargeCalibrationFactorBecomes(factor);
        // Uses apply() and not calibrate(), which would ask accept() a second time for the same
        // request.
        if (m_calibration)
            m_calibration->apply(factor);
    }

private:
    // Owned as a child of this model. The QPointer turns null if the controller is deleted
    // earlier, hence the checks above.
    QPointer<PDCalibrationController> m_calibration = new PDCalibrationController(this);
};

class MiscChannelModel : public standin::HostObject
{
    Q_OBJECT
public:
    using CutOff = config::PdInputFilterCutOff;

    using HostObject::HostObject;
    HOST_VALUE(utilities::Timespan, tRef, setTRef, utilities::Timespan::fromSeconds(1))
    HOST_VALUE(utilities::Timespan, pdDeadTime, setPdDeadTime, utilities::Timespan::fromSeconds(5e-6))
    HOST_VALUE(bool, foTriggerOutEnabled, setFOTriggerOutEnabled, false)
    HOST_VALUE(bool, pdInputFilterEnabled, setPdInputFilterEnabled, false)
    HOST_VALUE(CutOff, pdInputFilterCutOff, setPdInputFilterCutOff, CutOff::At1MHz)
    HOST_READING(QList<CutOff>, pdInputFilterCutOffAvailable, CutOff::At1MHz, CutOff::At100kHz, CutOff::At10kHz)
    HOST_VALUE(bool, testGeneratorEnabled, setTestGeneratorEnabled, false)
    HOST_VALUE(config::PulseTestGenFreq, testGeneratorFrequency, setTestGeneratorFrequency,
               config::PulseTestGenFreq::At25kHz)

    static double cutOffToDouble(CutOff cutOff) { return hertz().value(static_cast<int>(cutOff)); }
    // Matches exactly: 100e3 is at index 2 and gives CutOff(2). For a frequency not in the list,
    // such as 50e3, indexOf() returns -1, which max() lifts to 0, so the result is the entry for
    // 0.0 Hz.
    static CutOff doubleToCutOff(double frequency) { return CutOff(std::max(hertz().indexOf(frequency), 0)); }

private:
    // The position is the number of the CutOff enumerator, so both must keep the same order.
    // value() gives 0.0 for a number beyond the list.
    static QList<double> hertz() { return {0.0, 10e3, 100e3, 1e6}; }
};

class MeasurementOverviewModel : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(config::DominantChargeStd, dominantChargeStd, setDominantChargeStd,
               config::DominantChargeStd::IecWeighted)
    HOST_VALUE(config::DominantPdVoltageStd, dominantPdVoltageStd, setDominantPdVoltageStd,
               config::DominantPdVoltageStd::Average)
    HOST_VALUE(config::DominantVoltageStd, dominantVoltageStd, setDominantVoltageStd, config::DominantVoltageStd::Rms)
};

class ChannelGroupPropertiesItem : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, acChannelEnabled, setACChannelEnabled, true)
    HOST_VALUE(bool, scopeChannelEnabled, setScopeChannelEnabled, true)
};

class DCMeasurement : public standin::HostObject
{
    Q_OBJECT
public:
    // The node is only observed, not owned, and need not be the parent.
    DCMeasurement(som::ChannelGroupNode *node, QObject *parent)
        : HostObject(parent)
        , m_node(node)
    {}

    HOST_BARE_VALUE(bool, enabled, setEnabled, false)

    QPointer<som::ChannelGroupNode> cgNode() const { return m_node; }
    qulonglong counter1() const { return m_counter1; }
    qulonglong counter2() const { return m_counter2; }
    qulonglong totalNumberOfPDEvents() const { return m_events; }
    utilities::Timespan totalMeasurementDuration() const { return m_duration; }

    void clear()
    {
        if (!accept("clear"))
            return;
        // Clearing takes the same path as new data, so listeners get both signals and need no
        // special case for it.
        countersBecome(0, 0);
        statsBecome({}, 0);
    }

    void countersBecome(qulonglong counter1, qulonglong counter2)
    {
        // Both counters are stored before the signal, which carries no values: its listeners read
        // counter1() and counter2() and must not see one old and one new.
        m_counter1 = counter1;
        m_counter2 = counter2;
        emit countersUpdated();
    }

    void statsBecome(utilities::Timespan duration, qulonglong events)
    {
        m_duration = duration;
        m_events = events;
        emit statsChanged(duration, events);
    }

signals:
    void countersUpdated();
    void statsChanged(utilities::Timespan duration, qulonglong events);

private:
    // Turns null when the node is deleted, so check cgNode() before use.
    QPointer<som::ChannelGroupNode> m_node;
    qulonglong m_counter1 = 0;
    qulonglong m_counter2 = 0;
    qulonglong m_events = 0;
    utilities::Timespan m_duration;
};

// devices() and couplingUnits() lend raw pointers to elements held here by shared_ptr. Do not
// delete them, nor keep them past the next change signal.
class ACMeasurementSetupController : public standin::HostObject
{
    Q_OBJECT
public:
    using Setup = som::IAcMeasurementSetupModel;
    using OwnedElements = std::vector<std::shared_ptr<Setup::IAcSetupElement>>;

    using HostObject::HostObject;
    HOST_BARE_READING(bool, setupLocked, false)
    HOST_BARE_VALUE(bool, invert, setInvert, false)
    HOST_BARE_VALUE(double, phaseOffsetRad, setPhaseOffsetRad, 0.0)
    HOST_BARE_VALUE(config::SensorType, sensorType, setSensorType, config::SensorType::CouplingCapacitor)
    HOST_BARE_VALUE(int, device, setDevice, 0)
    HOST_BARE_VALUE(int, couplingUnit, setCouplingUnit, -1)
    HOST_BARE_VALUE(double, couplingCapacitance, setCouplingCapacitance, 1e-9)
    HOST_BARE_VALUE(double, hvCapacitance, setHvCapacitance, 2e-9)
    HOST_BARE_VALUE(double, ratio, setRatio, 1000.0)

    QList<Setup::IAcSetupElement *> devices() const { return borrow(m_devices); }
    QList<Setup::IAcSetupElement *> couplingUnits() const { return borrow(m_couplingUnits); }

    void devicesBecome(OwnedElements devices)
    {
        // Releases the former elements, which die here unless someone else shares them. Listeners
        // of the signal therefore fetch the list anew and leave old pointers alone.
        m_devices = std::move(devices);
        emit availableDevicesChanged();
    }

    void couplingUnitsBecome(OwnedElements units)
    {
        m_couplingUnits = std::move(units);
        emit availableCouplingUnitsChanged();
    }

signals:
    void availableDevicesChanged();
    void availableCouplingUnitsChanged();

private:
    static QList<Setup::IAcSetupElement *> borrow(const OwnedElements &elements)
    {
        // Keeps the order of the owners, so index 1 here is element 1 there. An empty vector gives
        // an empty list.
        QList<Setup::IAcSetupElement *> pointers;
        for (const auto &element : elements)
            pointers << element.get();
        return pointers;
    }

    // Present from the start, until devicesBecome() replaces the whole set; nothing is merged.
    OwnedElements m_devices{std::make_shared<standin::NamedSetupElement<Setup::ICapacitor>>("Capacitor"),
                            std::make_shared<standin::NamedSetupElement<Setup::IHFCT>>("HFCT"),
                            std::make_shared<Setup::ICustomVT>()};
    OwnedElements m_couplingUnits{std::make_shared<Setup::IInternalQuadripole>(),
                                  std::make_shared<standin::NamedSetupElement<>>("External quadripole")};
};

} // namespace qalvex::brisel::model

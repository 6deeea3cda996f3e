/*
 * Feeds made-up measurements to the channels of a rig on a timer. Each tick derives one factor
 * near 1 and passes it to the functions for the PD, AC and RIV values, so that these rise and fall
 * together, while the DC counts and the recording time grow step by step. The rig is held by
 * reference and read on every tick, so it must outlive this object.
 */
#include "LiveValues.h"

#include <cmath>

namespace standin {

using qalvex::utilities::Timespan;
using qalvex::utilities::Timestamp;

namespace {

constexpr int periodInMs = 20;

// Adds the nominal 0.02 s, not the time that really passed, so spans lag behind the clock when
// ticks come late.
Timespan oneTickLater(Timespan span) { return Timespan::fromSeconds(span.asSeconds() + periodInMs / 1000.0); }

void refreshPd(const ChannelParts &parts, double waver)
{
    const auto &filter = *parts.filter;
    // With waver and calibration factor at 1, the charge branch gives 8e-12, and so a minimum
    // charge of 1.6e-12 and a maximum of 9.6e-12.
    const double level = waver
                         * (filter.mVPdEnabled() ? 2e-3 * filter.pdVoltageCalibrationFactor()
                                                 : 8e-12 * filter.chargeCalibrationFactor());
    const double rate = 100 * waver;
    auto &values = *parts.pdValues;
    values.qIecBecomes(level);
    values.fQIecBecomes(rate / 2);
    values.totalRateBecomes(rate);
    values.minimumChargeBecomes(0.2 * level);
    values.maximumChargeBecomes(1.2 * level);
    values.averageChargeBecomes(0.7 * level);
    values.qIecAverageChargeBecomes(0.95 * level);
    values.quadraticRateBecomes(rate * level * level);
    values.dischargePowerBecomes(rate * level * 10e3);
    values.dischargeCurrentBecomes(rate * level);
    parts.node->pdEventChannelNode()->pdEventChannel()->pdLevelInVoltsBecomes(0.02 * waver);
}

void refreshAc(const ChannelParts &parts, double waver)
{
    auto &values = *parts.acValues;
    const double voltage = 10e3 * waver * values.calibrationFactor();
    // The waver is added here, not multiplied, which keeps the frequency between 49.995 and
    // 50.005.
    values.acFrequencyBecomes(50 + (waver - 1));
    values.vRmsBecomes(voltage);
    values.vPeakBecomes(1.01 * voltage);
    values.vDcBecomes(0.001 * voltage);
    values.iRmsBecomes(3e-7 * voltage);
    values.iPeakBecomes(3.03e-7 * voltage);
    values.iDcBecomes(3e-10 * voltage);
    parts.node->acChannel()->acLevelBecomes(0.4 * waver);
}

void refreshRiv(const ChannelParts &parts, double waver)
{
    const double factor = parts.node->pdEventChannelNode()->rivChannel()->calibrationFactor();
    const auto voltage = static_cast<float>(40e-6 * waver * factor);
    auto &values = *parts.rivValues;
    values.rmsVoltageBecomes(voltage);
    values.peakVoltageBecomes(1.5F * voltage);
    values.quasiPeakVoltageBecomes(1.2F * voltage);
    values.filterFillRatioBecomes(1.0F);
    values.rivPulseRateBecomes(static_cast<float>(100 * waver));
}

void refreshDc(model::DCMeasurement &dc)
{
    if (!dc.enabled())
        return;
    // Counts on from the total in the model itself, so there is no second count here to keep in
    // step.
    const qulonglong events = dc.totalNumberOfPDEvents() + 2;
    dc.statsBecome(oneTickLater(dc.totalMeasurementDuration()), events);
    // Whole-number division: 10 events give 5 and 1.
    dc.countersBecome(events / 2, events / 8);
}

} // namespace

LiveValues::LiveValues(const Rig &rig)
    : m_rig(rig)
{
    m_timer.callOnTimeout([this] { refresh(); });
    m_timer.start(periodInMs);
    // Fills in the values at once, without waiting for the first timeout.
    refresh();
}

void LiveValues::refresh()
{
    // The first tick takes the sine of 0 and so gives exactly 1; later ones stay between 0.995 and
    // 1.005.
    const double waver = 1 + 0.005 * std::sin(m_tick++);
    // The channels are looked up anew on each tick, so one added later is refreshed too.
    for (int channel = 0; channel < m_rig.som->channelGroups().size(); ++channel) {
        const ChannelParts &parts = m_rig.parts(channel);
        refreshPd(parts, waver);
        refreshAc(parts, waver);
        refreshRiv(parts, waver);
        refreshDc(*parts.dcMeasurement);
        const qalvex::backend::PlotCurve trace{{0.0, 0.02 * waver, -0.01 * waver, 0.0}, -8e-9, 8e-9};
        emit parts.scopeDiagram->pdScope()->plottableChanged({{trace}}, Timestamp::now());
    }

    if (const auto capture = m_rig.root->standardModel().prpdRecordingTimer(); capture->recording())
        capture->timeElapsedBecomes(oneTickLater(capture->timeElapsed()));
}

} // namespace standin

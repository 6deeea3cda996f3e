/*
 * Binds one channel group node to the host's RIV filter, channel, value table and calibration
 * controller and offers them as properties. The constructor looks the host objects up once, wires
 * their signals and then emits validChanged, which makes announceAll send the values. Getters read
 * the host at each call and fall back to noValue, false or an empty result when valid() fails.
 * Setters hand the value to the host, whose own signals bring the change back. The live values and
 * the centre frequency share one throttler, while the other changes are forwarded directly.
 */
#include "ChRIVOptions.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <channel/Calibration.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using qalvex::som::IRIVChannel;
using Filter = PDFilterModel;
using Tableau = RivChannelValuesTableau;
using Self = ChRIVOptions;

ChRIVOptions::ChRIVOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_node(node)
    , m_throttler([this](double) { announceLiveValues(); })
{
    // Has to run first: the wiring below and valid() both work on the pointers it fills.
    findHostObjects(root);

    // Connected before the emit at the end of the constructor, so that this first emit already
    // runs announceAll.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_standard, m_node, m_channel, m_tableau, m_calibration);
    if (m_channel) {
        m_connections << binding::reread(m_channel, &IRIVChannel::dwellTimeChanged, this, &Self::dwellTime,
                                         &Self::dwellTimeChanged);
    }
    m_connections << binding::followCalibrationDate(m_calibration, this, &Self::onLastCalibrationDateChanged);
    followMeasurement();
    emit validChanged(valid());
}

// The body runs while the members still exist, so the wiring is cut before the pointers and the
// throttler, whose callback holds a plain this, are destroyed.
ChRIVOptions::~ChRIVOptions() { binding::cutOff(this, m_connections); }

// Each lookup needs the one before it: the PD node gives the filter, the filter is a condition for
// the channel, and the channel is the key to the tableau and the calibration controller. Where the
// chain breaks, the remaining pointers stay null and valid() is false. A null root leaves all but
// m_node null.
void Self::findHostObjects(RootModel *root)
{
    if (!root)
        return;
    m_standard = &root->standardModel();
    m_selection = root->rivChannelSelection();
    if (auto *pdNode = binding::pdNodeOf(m_node)) {
        m_filter = m_standard->pdFilterModel(pdNode);
        m_channel = m_filter ? pdNode->rivChannel() : nullptr;
    }
    if (m_channel) {
        m_tableau = m_standard->rivChannelValuesTableau(m_channel);
        m_calibration = m_standard->rivCalibrationController(m_channel);
    }
}

void Self::followMeasurement()
{
    if (!m_filter || !m_channel || !m_tableau)
        return;
    // The list compiles only while the five signals have the same type, so a signal with other
    // arguments needs a connect of its own.
    for (const auto signal :
         {&Tableau::rmsVoltageChanged, &Tableau::peakVoltageChanged, &Tableau::quasiPeakVoltageChanged,
          &Tableau::filterFillRatioChanged, &Tableau::rivPulseRateChanged})
        m_connections << connect(m_tableau, signal, this, m_throttler);
    // The centre frequency goes to the throttler because announceLiveValues sends it along with
    // the live values.
    m_connections << connect(m_filter, &Filter::rivCenterFrequencyChanged, this, m_throttler)
                  << connect(m_filter, &Filter::rivEnabledChanged, this, &Self::rivEnabledChanged)
                  << connect(m_filter, &Filter::rivBandwidthChanged, this, &Self::rivBandwidthChanged)
                  << connect(m_filter, &Filter::availableRivBandwidthsChanged, this, &Self::supportedBandwidthsChanged)
                  << connect(m_channel, &IRIVChannel::calibrationFactorChanged, this,
                             &Self::rivCalibrationFactorChanged);
}

// The pointers are QPointers, which turn null when their object is destroyed, so the answer can
// change from one call to the next.
bool Self::valid() const
{
    return m_standard && m_filter && binding::pdNodeOf(m_node) && m_channel && m_tableau && m_calibration
           && m_selection;
}

// Includes valid(), which is why the live getters below can use m_tableau after this check alone.
bool Self::rivEnabled() const { return valid() && m_filter->rivEnabled(); }
double Self::fRiv() const { return valid() ? m_filter->rivCenterFrequency() : noValue; }
double Self::rivBandwidth() const { return valid() ? m_filter->rivBandwidth() : noValue; }
double Self::vRivRms() const { return rivEnabled() ? m_tableau->rmsVoltage() : noValue; }
double Self::vRivPkBySqrt2() const { return rivEnabled() ? m_tableau->peakVoltage() : noValue; }
double Self::vRivQuasiPeak() const { return rivEnabled() ? m_tableau->quasiPeakVoltage() : noValue; }
double Self::filterFillRatio() const { return rivEnabled() ? m_tableau->filterFillRatio() : noValue; }
double Self::rivPulseRate() const { return rivEnabled() ? m_tableau->rivPulseRate() : noValue; }
// Read from the channel but written through the calibration controller. It needs valid() only, so
// it stays readable while the measurement is off.
double Self::rivCalibrationFactor() const { return valid() ? m_channel->calibrationFactor() : noValue; }
double Self::dwellTime() const { return valid() ? m_channel->dwellTime().asSeconds() : noValue; }

QVariantList Self::supportedBandwidths() const
{
    return valid() ? binding::toVariantList(m_filter->availableRivBandwidths()) : QVariantList();
}

QDateTime Self::lastCalibrationDate() const
{
    return valid() && m_calibration->calibrated() ? binding::calibrationDate(*m_calibration) : QDateTime();
}

void Self::setRivEnabled(bool enabled)
{
    if (valid())
        m_filter->setRivEnabled(enabled);
}

void Self::setFRiv(double freq)
{
    if (valid())
        m_filter->setRivCenterFrequency(freq);
}

void Self::setRivBandwidth(double bandwidth)
{
    if (valid())
        m_filter->setRivBandwidth(bandwidth);
}

void Self::setRivCalibrationFactor(double factor)
{
    if (valid())
        m_calibration->calibrate(factor);
}

// Needs the measurement running, since vRivRms() would otherwise be NaN and give no basis for a
// factor.
void Self::calibrateRivTo(double value)
{
    if (!rivEnabled())
        return;
    // The helper gets the present reading together with the factor in force, and the limits for
    // the target: a value of 250 counts as 100. An empty result leaves the factor as it is.
    if (const auto factor = binding::calibrationFactor(vRivRms(), value, {1e-6, 100.0}, rivCalibrationFactor()))
        setRivCalibrationFactor(*factor);
}

void Self::setDwellTime(double dwellTime)
{
    if (!valid())
        return;
    // Has to be read before the write, as it is the only way to tell afterwards whether the host
    // kept its value.
    const double before = this->dwellTime();
    // With 1 s in force, writing 5 that the host refuses leaves now at 1, which differs from 5 and
    // equals before, so 1 is announced. If the host settles on 3 instead, now differs from before
    // and the host's own signal does the work. The steps capture locals by reference, so they must
    // run before this method returns.
    binding::inTurn(this)
        .then([&] {
            m_selection->setDwellTimeFor(qalvex::utilities::Timespan::fromSeconds(dwellTime), m_node->address());
        })
        .then([&] {
            // The host announces a change, but says nothing when it keeps its value.
            if (const double now = this->dwellTime(); now != dwellTime && now == before)
                emit dwellTimeChanged(now);
        });
}

void Self::onLastCalibrationDateChanged() { binding::announceCalibrationDate(this, m_lastCalibrationDate); }

// Runs from the throttler, whose argument is dropped because several signals share it. The getters
// are read here, so listeners get the values of this moment and not those of the signal that
// started the call.
void Self::announceLiveValues()
{
    binding::inTurn(this)
        .tell(&Self::vRivRmsChanged, &Self::vRivRms)
        .tell(&Self::fRivChanged, &Self::fRiv)
        .tell(&Self::vRivPkBySqrt2Changed, &Self::vRivPkBySqrt2)
        .tell(&Self::vRivQuasiPeakChanged, &Self::vRivQuasiPeak)
        .tell(&Self::filterFillRatioChanged, &Self::filterFillRatio)
        .tell(&Self::rivPulseRateChanged, &Self::rivPulseRate);
}

// Runs on validChanged in both directions. After a loss the getters give NaN, false or 0 entries,
// so listeners replace stale values. The calibration date goes through its own slot because that
// one also works with m_lastCalibrationDate.
void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::rivEnabledChanged, &Self::rivEnabled)
        .tell(&Self::vRivRmsChanged, &Self::vRivRms)
        .tell(&Self::rivBandwidthChanged, &Self::rivBandwidth)
        .tell(&Self::fRivChanged, &Self::fRiv)
        .tell(&Self::rivCalibrationFactorChanged, &Self::rivCalibrationFactor)
        .tell(&Self::supportedBandwidthsChanged)
        .tell(&Self::vRivPkBySqrt2Changed, &Self::vRivPkBySqrt2)
        .tell(&Self::vRivQuasiPeakChanged, &Self::vRivQuasiPeak)
        .tell(&Self::dwellTimeChanged, &Self::dwellTime)
        .tell(&Self::filterFillRatioChanged, &Self::filterFillRatio)
        .tell(&Self::rivPulseRateChanged, &Self::rivPulseRate)
        .then([this] { onLastCalibrationDateChanged(); });
}

#include "moc_ChRIVOptions.cpp"

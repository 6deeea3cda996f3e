/*
 * Presents the AC input of one channel to clients and hands their settings to the host's models.
 * Getters read the host on each call and fall back to NaN, false or another empty answer while an
 * object they need is missing. The constructor binds the input's tableau and calibration
 * controller, and the host's change signals bind them anew. The wrapper listens to its own
 * `validChanged`, which a lost host object or a newly bound tableau sets off, and then announces
 * the enabled state, the live values, the factor and the date.
 */
#include "ChACOptions.h"

#include <binding/Teardown.h>
#include <channel/Calibration.h>
#include <core/SyncSource.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using namespace qalvex::som;
using binding::noValue;
using Tableau = AcChannelValuesTableau;
using Self = ChACOptions;

namespace {

bool isKnown(Self::DominantVoltageStd standard)
{
    // The known standards run from 0 to 2 without a gap, so a range test is enough; the unknown
    // one, -1, lies below it.
    return binding::inRange(standard, Self::DominantVoltageStd_RMS, Self::DominantVoltageStd_DC);
}

IACSyncSource *syncSourceOf(const IACChannel *input, const SOM *som)
{
    if (!som)
        return nullptr;
    for (const auto &source : som->acSyncSources()) {
        if (source && source->acChannel() == input)
            return source;
    }
    return nullptr;
}

} // namespace

ChACOptions::ChACOptions(const SOM *som, RootModel *root, ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_som(som)
    , m_root(root)
    , m_node(node)
    , m_throttler([this](double) { announceLiveValues(); })
{
    // Connected before anything is bound, so that the emissions further down already reach
    // `announceAll`.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    // The live values read NaN while the input is disabled, so they change along with this state.
    // The throttler's argument is not used.
    connect(this, &Self::enabledChanged, this, [this] { m_throttler(0.0); });
    if (root && node) {
        const StandardModel &standard = root->standardModel();
        m_overview = standard.measurementOverview(node);
        m_properties = root->cgPropertiesModel().item(node);
        m_connections << connect(&standard, &IStandardModel::acValuesTableauChanged, this, &Self::bindTableau)
                      << connect(&standard, &IStandardModel::acCalibControllerChanged, this, &Self::bindCalibration);
        bindTableau(input());
        bindCalibration();
    }

    // Qt clears a `QPointer` before the object emits `destroyed`, so the getters already see the
    // loss when the handler runs.
    m_connections << binding::announceLossOf(this, som, node, m_properties, m_overview);
    if (m_properties) {
        m_connections << binding::reread(m_properties, &ChannelGroupPropertiesItem::acChannelEnabledChanged, this,
                                         &Self::enabled, &Self::enabledChanged);
    }
    if (m_overview) {
        m_connections << binding::reread(m_overview, &MeasurementOverviewModel::dominantVoltageStdChanged, this,
                                         &Self::dominantVoltageStandard, &Self::dominantVoltageStandardChanged);
    }
    // With everything bound, this runs `announceAll` once more, which records the current
    // calibration date as the last one announced. No client can be connected yet.
    emit validChanged(valid());
}

ChACOptions::~ChACOptions() { binding::cutOff(this, m_connections, m_tableauConnections, m_calibrationConnections); }

// The host reports tableau changes for any channel, and those of other channels are passed over
// here.
void Self::bindTableau(const QPointer<IACChannel> &channel)
{
    if (!m_root || !m_node || channel != input())
        return;
    // The old tableau may live on, and its signals would otherwise still be announced as those of
    // this input.
    m_tableauConnections.drop();
    m_tableau = channel ? m_root->standardModel().acChannelValuesTableau(channel) : nullptr;
    if (m_tableau) {
        // Validity does not depend on the tableau, but `enabled` does, and `validChanged` is what
        // makes `announceAll` run.
        m_tableauConnections.onLossOf({m_tableau}, this, binding::validityAnnouncer(this));
        for (const auto signal :
             {&Tableau::acFrequencyChanged, &Tableau::vRmsChanged, &Tableau::vPeakChanged, &Tableau::vDcChanged,
              &Tableau::iRmsChanged, &Tableau::iPeakChanged, &Tableau::iDcChanged})
            m_tableauConnections << connect(m_tableau, signal, this, m_throttler);
        m_tableauConnections << connect(m_tableau, &Tableau::calibrationFactorChanged, this,
                                        &Self::acCalibrationFactorChanged);
    }
    // Emitted even if validity stays the same, because a new tableau changes what the getters
    // read. It comes last, since a client may delete the wrapper in response.
    emit validChanged(valid());
}

void Self::bindCalibration()
{
    m_calibrationConnections.drop();
    m_calibration = m_root && input() ? m_root->standardModel().acCalibrationController(input()) : nullptr;
    m_calibrationConnections = binding::followCalibrationDate(m_calibration, this, &Self::onLastCalibrationDateChanged);
    // Must follow the assignment above, which replaces the whole list and would discard this
    // connection.
    m_calibrationConnections.onLossOf({m_calibration}, this, binding::validityAnnouncer(this));
}

IACChannel *Self::input() const { return m_node ? m_node->acChannel() : nullptr; }
// The tableau, the properties and the calibration controller are left to `enabled`, so a valid
// wrapper can still read NaN.
bool Self::valid() const { return m_root && input() && m_overview; }

// Also the guard for the getters and the setter that dereference the tableau or the calibration
// controller: when it is true, both exist.
bool Self::enabled() const
{
    return valid() && m_properties && m_properties->acChannelEnabled() && m_tableau && m_calibration;
}

double Self::acFrequency() const { return enabled() ? m_tableau->acFrequency() : noValue; }
double Self::vRms() const { return enabled() ? m_tableau->vRms() : noValue; }
double Self::vDc() const { return enabled() ? m_tableau->vDc() : noValue; }
double Self::iRms() const { return enabled() ? m_tableau->iRms() : noValue; }
double Self::iDc() const { return enabled() ? m_tableau->iDc() : noValue; }
double Self::acCalibrationFactor() const { return enabled() ? m_tableau->calibrationFactor() : noValue; }

// The tableau's peaks need no further factor.
double Self::vPkBySqrt2() const { return enabled() ? m_tableau->vPeak() : noValue; }
double Self::iPkBySqrt2() const { return enabled() ? m_tableau->iPeak() : noValue; }

Self::DominantVoltageStd Self::dominantVoltageStandard() const
{
    return valid() ? static_cast<DominantVoltageStd>(m_overview->dominantVoltageStd()) : DominantVoltageStd_Unknown;
}

SyncSource *Self::channelSyncSource() const
{
    // The search runs even for an invalid wrapper, since arguments are evaluated before the call;
    // `make` then puts null in place of its result.
    return binding::make<SyncSource>(valid(), syncSourceOf(input(), m_som), m_som, m_root);
}

QDateTime Self::lastCalibrationDate() const
{
    // The controller's date outlasts its calibration, hence the separate test of `calibrated`.
    return enabled() && m_calibration->calibrated() ? binding::calibrationDate(*m_calibration) : QDateTime();
}

void Self::setEnabled(bool enabled)
{
    if (valid() && m_properties)
        m_properties->setACChannelEnabled(enabled);
}

void Self::setACCalibrationFactor(double value)
{
    // The factor is written through the controller but read from the tableau, so a read right
    // after this gives what the tableau holds by then.
    if (enabled())
        m_calibration->calibrate(value);
}

void Self::setDominantVoltageStandard(DominantVoltageStd value)
{
    if (valid() && isKnown(value))
        m_overview->setDominantVoltageStd(static_cast<config::DominantVoltageStd>(value));
}

void Self::calibrateTestVoltageTo(double value)
{
    const DominantVoltageStd standard = dominantVoltageStandard();
    if (!isKnown(standard))
        return;
    // The standard is the index, so the order must match the enum: 1 picks the peak value. The
    // test above keeps -1 from being used as an index.
    const double measured = std::array{vRms(), vPkBySqrt2(), vDc()}[standard];
    // A reading of 10 V, a target of 20 V and a factor of 1.5 give 3. A target of zero or less is
    // raised to 1e-18. While the input is disabled, the reading and the factor are NaN, and the
    // setter drops the result.
    if (const auto factor = binding::calibrationFactor(measured, value, {1e-18, 1e18}, acCalibrationFactor()))
        setACCalibrationFactor(*factor);
}

void Self::onLastCalibrationDateChanged() { binding::announceCalibrationDate(this, m_lastCalibrationDate); }

void Self::announceLiveValues()
{
    binding::inTurn(this)
        .tell(&Self::acFrequencyChanged, &Self::acFrequency)
        .tell(&Self::vRmsChanged, &Self::vRms)
        .tell(&Self::vPkBySqrt2Changed, &Self::vPkBySqrt2)
        .tell(&Self::vDcChanged, &Self::vDc)
        .tell(&Self::iRmsChanged, &Self::iRms)
        .tell(&Self::iPkBySqrt2Changed, &Self::iPkBySqrt2)
        .tell(&Self::iDcChanged, &Self::iDc);
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::enabledChanged, &Self::enabled)
        .then([this] { announceLiveValues(); })
        .tell(&Self::acCalibrationFactorChanged, &Self::acCalibrationFactor)
        .then([this] { onLastCalibrationDateChanged(); });
}

#include "moc_ChACOptions.cpp"

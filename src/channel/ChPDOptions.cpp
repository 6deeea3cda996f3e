/*
 * Gathers the host objects behind one channel and offers them as a flat set of readable values,
 * guarded setters and change signals. The constructor looks the objects up once, links their
 * signals to this object and then emits validChanged, which runs announceAll. A getter first asks
 * valid() and then reads the host object directly, so reads do not depend on which signals have
 * arrived. A setter checks its conditions and passes the value on, leaving the announcement to the
 * host's own change signal. Live values take a longer path, through a throttler to
 * announceLiveValues, which picks the signals to send by the current mode.
 */
#include "ChPDOptions.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <channel/Calibration.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::inRange;
using binding::noValue;
using qalvex::algo::pd::IEC60270Validator;
using qalvex::algo::pd::IEEEC57113Validator;
using qalvex::som::IPDEventChannel;
using qalvex::utilities::Timespan;
using Diagram = diagram::ChargeDiagramModel;
using Filter = PDFilterModel;
using Overview = MeasurementOverviewModel;
using Tableau = PdEventChannelValuesTableau;
using Self = ChPDOptions;

namespace {

// Only some instruments report the current in their filter, so the property is known by name alone.
constexpr char filterCurrent[] = "cicRMSInAmpere";
// Volts per ampere: a filter current of 0.002 A is reported as 0.002 * 50 = 0.1 V. The change
// signal and pdFilterRMSVoltage() both multiply by it, so that they agree.
constexpr double inputImpedance = 50.0;

// indexOfProperty returns -1 for a name that the object's class does not declare. Dynamic
// properties added with setProperty are not found this way.
bool reportsFilterCurrent(const QObject &channel) { return channel.metaObject()->indexOfProperty(filterCurrent) >= 0; }

} // namespace

// Without a root model the object is still built, but valid() then stays false. The second
// throttler turns amperes into volts just before it emits, so the slot that feeds it passes on the
// raw current.
ChPDOptions::ChPDOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_valueThrottler([this](double) { announceLiveValues(); })
    , m_cicThrottler([this](double amperes) { emit pdFilterRMSVoltageChanged(amperes * inputImpedance); })
{
    // Has to come first, because the follow methods below look at the pointers to decide what they
    // can connect.
    findHostObjects(root, node);

    // Linked before the emit at the end, so that the first validChanged already runs announceAll.
    // As the earliest connection to this signal it also runs before directly connected slots that
    // outside code adds later.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_tableau, m_filter, m_overview);
    followDiagram();
    followTableau();
    followFilter();
    followDeadTimesAndFilterCurrent();
    followStandards();
    // Sends the starting state through announceAll, even when that state is false. The creator has
    // no pointer to this object yet, so a listener connected afterwards has to read the properties
    // once by itself.
    emit validChanged(valid());
}

// The links are cut here and not left to the QObject destructor, which runs only after the
// throttlers and the other members of this class are gone. A host signal arriving in between would
// reach destroyed members.
ChPDOptions::~ChPDOptions() { binding::cutOff(this, m_connections); }

// No other method assigns these pointers, so a channel that starts out incomplete does not become
// valid later.
void Self::findHostObjects(RootModel *root, qalvex::som::ChannelGroupNode *node)
{
    m_channel = binding::pdChannelOf(node);
    // Leaves the remaining pointers null, which is enough to make valid() false.
    if (!root || !node)
        return;

    const StandardModel &standard = root->standardModel();
    m_misc = root->miscModel().perChannelModel(node->address());
    m_overview = standard.measurementOverview(node);
    m_diagram = root->diagramConfigurationModel().chargeDiagramConfig().model(node);
    // A node without a PD event channel leaves the tableau, the filter and both validators null.
    // The other host objects may still be found and followed, yet the channel as a whole is
    // invalid.
    if (const auto pdNode = node->pdEventChannelNode()) {
        m_tableau = standard.pdEventChannelValuesTableau(pdNode);
        m_filter = standard.pdFilterModel(pdNode);
        m_iecValidator = standard.iec60270Validator(pdNode);
        m_ieeeValidator = standard.ieeeC57113Validator(pdNode);
    }
}

// The mode arrives as an enum and leaves as a bool: Manual becomes true, anything else false. The
// threshold needs no such step and is passed on signal to signal.
void Self::followDiagram()
{
    if (!m_diagram)
        return;
    m_connections << connect(m_diagram, &Diagram::pdThresholdModeChanged, this, [this](PDThresholdMode mode) {
        emit pdDetectionThresholdManualOverrideChanged(mode == PDThresholdMode::Manual);
    }) << connect(m_diagram, &Diagram::pdThresholdChanged, this, &Self::manualPDDetectionThresholdChanged);
}

void Self::followTableau()
{
    if (!m_tableau)
        return;
    // These ten signals are not forwarded one to one, since some of the fields hold a charge or a
    // voltage depending on the mode. They lead to the throttler, whose callback drops the number
    // it is given and lets announceLiveValues read the fields again.
    for (const auto signal :
         {&Tableau::qIecChanged, &Tableau::fQIecChanged, &Tableau::totalRateChanged, &Tableau::minimumChargeChanged,
          &Tableau::maximumChargeChanged, &Tableau::averageChargeChanged, &Tableau::qIecAverageChargeChanged,
          &Tableau::quadraticRateChanged, &Tableau::dischargePowerChanged, &Tableau::dischargeCurrentChanged})
        m_connections << connect(m_tableau, signal, this, m_valueThrottler);
    // The threshold skips the throttler and is passed on directly, whatever the mode.
    m_connections << connect(m_tableau, &Tableau::chargeDetectionThresholdChanged, this,
                             &Self::pdDetectionThresholdChanged);
}

void Self::followFilter()
{
    if (!m_filter)
        return;
    // Pairs a host signal with the getter and the signal of this class for the same property. Six
    // of the eight getters passed in below return double, so the compiler does not notice when two
    // of them are mixed up.
    const auto forward = [this](auto signal, auto getter, auto changed) {
        m_connections << binding::forwardIfChanged(m_filter, signal, this, getter, changed);
    };
    forward(&Filter::centerFrequencyChanged, &Self::centerFrequency, &Self::centerFrequencyChanged);
    forward(&Filter::bandwidthChanged, &Self::bandwidth, &Self::bandwidthChanged);
    forward(&Filter::isTimeDomainIntegrationEnabledChanged, &Self::tdiEnabled, &Self::tdiEnabledChanged);
    forward(&Filter::t1Changed, &Self::tdiT1, &Self::tdiT1Changed);
    forward(&Filter::t2Changed, &Self::tdiT2, &Self::tdiT2Changed);
    forward(&Filter::legacyHighBandwidthChanged, &Self::legacyHighBandwidthModeEnabled,
            &Self::legacyHighBandwidthModeEnabledChanged);
    forward(&Filter::chargeCalibrationFactorChanged, &Self::chargeCalibrationFactor,
            &Self::chargeCalibrationFactorChanged);
    // One value under two names: the host's PD voltage calibration factor is published here as the
    // normalization factor.
    forward(&Filter::pdVoltageCalibrationFactorChanged, &Self::pdNormalizationFactor,
            &Self::pdNormalizationFactorChanged);
    // The preset is paired with filterPreset(), which casts the host's type to the enum of this
    // class. The two list signals that follow carry no list, so a listener fetches the new one
    // through the property.
    m_connections << binding::rereadIfChanged(m_filter, &Filter::pdFilterPresetChanged, this, &Self::filterPreset,
                                              &Self::filterPresetChanged)
                  << connect(m_filter, &Filter::availableBandwidthsChanged, this, &Self::supportedBandwidthsChanged)
                  << connect(m_filter, &Filter::availablePdFilterPresetsChanged, this,
                             &Self::availableFilterPresetsChanged)
                  << connect(m_filter, &Filter::mVPdEnabledChanged, this, &Self::mVPDEnabledChanged)
                  << connect(m_filter, &Filter::isPeakVoltageModeEnabledChanged, this, &Self::bypassingPDFiltersChanged)
                  << binding::followCalibrationDate(m_filter->pdCalibrationController(), this,
                                                    &Self::onLastCalibrationDateChanged);
}

// The misc model and the channel are tested separately, so one is still followed when the other is
// missing. The getters give no values in that case, as valid() needs both.
void Self::followDeadTimesAndFilterCurrent()
{
    if (m_misc) {
        m_connections << binding::forwardSeconds(m_misc, &MiscChannelModel::tRefChanged, this, &Self::tRefChanged)
                      << binding::rereadIfChanged(m_misc, &MiscChannelModel::pdDeadTimeChanged, this, &Self::deadTime,
                                                  &Self::deadTimeChanged);
    }
    if (!m_channel)
        return;
    // The intrinsic dead time comes from the channel, the settable one above from the misc model.
    m_connections << binding::rereadIfChanged(m_channel, &IPDEventChannel::pdFilterDeadTimeFromBWChanged, this,
                                              &Self::intrinsicDeadTime, &Self::intrinsicDeadTimeChanged);
    // The signal is known by name alone, so the link uses Qt's string form, which is resolved at
    // run time. If the slot is renamed, this line still compiles, but the connection fails with no
    // more than a warning at run time.
    if (reportsFilterCurrent(*m_channel)) {
        m_connections << connect(m_channel, SIGNAL(cicRMSInAmpereChanged(qreal)), this,
                                                   SLOT(onCICRmsInAmpereChanged(qreal)));
        // Feeds in the present current once, because the signal reports only later changes.
        onCICRmsInAmpereChanged(m_channel->property(filterCurrent).toDouble());
    }
}

// Each signal is registered with the getter that turns the host's number into an enum of this
// class. The rules for that, such as the shift of the IEEE verdict, thus stay in the getters.
void Self::followStandards()
{
    if (m_overview) {
        m_connections << binding::reread(m_overview, &Overview::dominantChargeStdChanged, this,
                                         &Self::dominantChargeStandard, &Self::dominantChargeStandardChanged)
                      << binding::reread(m_overview, &Overview::dominantPdVoltageStdChanged, this,
                                         &Self::dominantPDVoltageStandard, &Self::dominantPDVoltageStandardChanged);
    }
    if (m_iecValidator) {
        m_connections << binding::reread(m_iecValidator, &IEC60270Validator::verdictChanged, this,
                                         &Self::settingsIEC60270Compliance, &Self::settingsIEC60270ComplianceChanged);
    }
    if (m_ieeeValidator) {
        m_connections << binding::reread(m_ieeeValidator, &IEEEC57113Validator::verdictChanged, this,
                                         &Self::settingsIEEEC57_113Compliance,
                                         &Self::settingsIEEEC57_113ComplianceChanged);
    }
}

// True only while all eight host objects exist. A QPointer turns null when its object is
// destroyed, so the answer can change between two calls. Getters and setters therefore ask again
// each time before they use a pointer.
bool Self::valid() const
{
    return m_tableau && m_filter && m_misc && m_channel && m_overview && m_diagram && m_iecValidator && m_ieeeValidator;
}

// False for an incomplete channel as well as in mV-PD mode. valid() has to stand first, because
// the filter pointer may be null when it fails.
bool Self::measuresCharge() const { return valid() && !m_filter->mVPdEnabled(); }

double Self::qIec() const { return measuresCharge() ? m_tableau->qIec() : noValue; }
double Self::fQIec() const { return measuresCharge() ? m_tableau->fQIec() : noValue; }
// Asks only valid(), so the rate can be read in mV-PD mode too, unlike the charge values around
// it.
double Self::totalRate() const { return valid() ? m_tableau->totalRate() : noValue; }
double Self::minimumCharge() const { return measuresCharge() ? m_tableau->minimumCharge() : noValue; }
double Self::maximumCharge() const { return measuresCharge() ? m_tableau->maximumCharge() : noValue; }
double Self::averageCharge() const { return measuresCharge() ? m_tableau->averageCharge() : noValue; }
double Self::qIecAverageCharge() const { return measuresCharge() ? m_tableau->qIecAverageCharge() : noValue; }
double Self::quadraticRate() const { return measuresCharge() ? m_tableau->quadraticRate() : noValue; }
double Self::dischargePower() const { return measuresCharge() ? m_tableau->dischargePower() : noValue; }
double Self::dischargeCurrent() const { return measuresCharge() ? m_tableau->dischargeCurrent() : noValue; }
double Self::pdDetectionThreshold() const { return valid() ? m_tableau->chargeDetectionThreshold() : noValue; }

// In mV-PD mode the host keeps voltages where it otherwise keeps charges.
double Self::peakPDVoltage() const { return mVPDEnabled() ? m_tableau->maximumCharge() : noValue; }
// mVPDEnabled() includes the valid() test, so the tableau needs no second check. With an
// averageCharge of 0.004 in the tableau, this returns 0.004 in mV-PD mode while averageCharge()
// returns NaN; outside that mode it is the other way round.
double Self::pdVoltage() const { return mVPDEnabled() ? m_tableau->averageCharge() : noValue; }

double Self::chargeCalibrationFactor() const { return valid() ? m_filter->chargeCalibrationFactor() : noValue; }
double Self::pdNormalizationFactor() const { return valid() ? m_filter->pdVoltageCalibrationFactor() : noValue; }
double Self::centerFrequency() const { return valid() ? m_filter->centerFrequency() : noValue; }
double Self::bandwidth() const { return valid() ? m_filter->bandwidth() : noValue; }
// The bool getters give false both for "off" and for an invalid channel. A caller that must tell
// the two apart has to read `valid` as well.
bool Self::tdiEnabled() const { return valid() && m_filter->isTimeDomainIntegrationEnabled(); }
double Self::tdiT1() const { return valid() ? m_filter->t1() : noValue; }
double Self::tdiT2() const { return valid() ? m_filter->t2() : noValue; }
bool Self::legacyHighBandwidthModeEnabled() const { return valid() && m_filter->legacyHighBandwidth(); }
bool Self::mVPDEnabled() const { return valid() && m_filter->mVPdEnabled(); }
bool Self::bypassingPDFilters() const { return valid() && m_filter->isPeakVoltageModeEnabled(); }
// The host keeps times as a Timespan. The three time getters convert to seconds, and the setters
// convert back with Timespan::fromSeconds.
double Self::tRef() const { return valid() ? m_misc->tRef().asSeconds() : noValue; }
double Self::deadTime() const { return valid() ? m_misc->pdDeadTime().asSeconds() : noValue; }
double Self::intrinsicDeadTime() const { return valid() ? m_channel->pdFilterDeadTimeFromBW().asSeconds() : noValue; }

double Self::pdFilterRMSVoltage() const
{
    if (!valid() || !reportsFilterCurrent(*m_channel))
        return noValue;
    return m_channel->property(filterCurrent).toDouble() * inputImpedance;
}

// The cast takes the host's number over as it is, so both enums have to be numbered alike. A
// number without a name here would pass through, which is why calibrateChargeTo checks the range
// before it uses the result.
Self::DominantChargeStd Self::dominantChargeStandard() const
{
    return valid() ? static_cast<DominantChargeStd>(m_overview->dominantChargeStd()) : DominantChargeStd_Unknown;
}

Self::DominantPDVoltageStd Self::dominantPDVoltageStandard() const
{
    return valid() ? static_cast<DominantPDVoltageStd>(m_overview->dominantPdVoltageStd())
                   : DominantPDVoltageStd_Unknown;
}

QVariantList Self::supportedBandwidths() const
{
    return valid() ? binding::toVariantList(m_filter->availableBandwidths()) : QVariantList();
}

QVariantList Self::availableFilterPresets() const
{
    return valid() ? binding::toVariantList(m_filter->availablePdFilterPresets()) : QVariantList();
}

Self::PDFilterPreset Self::filterPreset() const
{
    return valid() ? static_cast<PDFilterPreset>(m_filter->pdFilterPreset()) : PDFilterPreset_Unknown;
}

// The diagram is asked per measurement mode. Both threshold getters and both threshold setters
// name PDMeasurementMode::Current, so a read looks where a write went.
bool Self::pdDetectionThresholdManualOverride() const
{
    return valid() && m_diagram->pdThresholdMode(PDMeasurementMode::Current) == PDThresholdMode::Manual;
}

double Self::manualPDDetectionThreshold() const
{
    return valid() ? m_diagram->pdThreshold(PDMeasurementMode::Current) : noValue;
}

Self::IEC60270Compliance Self::settingsIEC60270Compliance() const
{
    // An invalid channel gives -1, which fails the range test and ends as Unknown. Verdict 13
    // comes out as Compliant, while 15, which has no name in the enum, becomes Unknown.
    const int verdict = valid() ? m_iecValidator->verdict() : -1;
    return static_cast<IEC60270Compliance>(inRange(verdict, 0, 14) ? verdict : -1);
}

// This validator counts its verdicts from 1.
Self::IEEEC57_113Compliance Self::settingsIEEEC57_113Compliance() const
{
    // The range is tested on the host's number, before the shift. Verdict 5 becomes 4, Compliant.
    // Verdict 0 fails the test and gives Unknown, and so does the -1 of an invalid channel.
    const int verdict = valid() ? m_ieeeValidator->verdict() : -1;
    return static_cast<IEEEC57_113Compliance>(inRange(verdict, 1, 6) ? verdict - 1 : -1);
}

QDateTime Self::lastCalibrationDate() const
{
    const auto calibration = valid() ? m_filter->pdCalibrationController() : nullptr;
    // A non-null controller implies that the channel was valid just above, so the filter can be
    // used here. Both tests lead to an invalid QDateTime when they fail.
    return calibration && m_filter->chargeCalibrated() ? binding::calibrationDate(*calibration) : QDateTime();
}

void Self::setCenterFrequency(double value)
{
    // A refused write returns silently. A caller that needs to know whether it took effect has to
    // read the property back.
    if (valid() && !m_filter->isTimeDomainIntegrationEnabled())
        m_filter->setCenterFrequency(value);
}

void Self::setBandwidth(double value)
{
    if (valid() && !m_filter->isTimeDomainIntegrationEnabled())
        m_filter->setBandwidth(value);
}

void Self::setDominantChargeStandard(DominantChargeStd value)
{
    // The lower bound refuses Unknown (-1), which is a result of reading and not a setting.
    // Numbers that pass go to the host unchanged.
    if (valid() && inRange(value, DominantCharge_IEC_WTD, DominantCharge_MAX))
        m_overview->setDominantChargeStd(static_cast<config::DominantChargeStd>(value));
}

void Self::setChargeCalibrationFactor(double value)
{
    // measuresCharge() covers valid(), so channel and filter exist here. calibrateChargeTo ends in
    // this setter too, so the gating rule holds for both ways of calibrating.
    if (measuresCharge() && !m_channel->isGatingChannel())
        m_filter->calibrateCharge(value);
}

void Self::setTdiEnabled(bool value)
{
    if (valid())
        m_filter->setIsTimeDomainIntegrationEnabled(value);
}

void Self::setTdiT1(double value)
{
    if (valid())
        m_filter->setT1(value);
}

void Self::setTdiT2(double value)
{
    if (valid())
        m_filter->setT2(value);
}

void Self::setLegacyHighBandwidthModeEnabled(bool enabled)
{
    if (valid())
        m_filter->setLegacyHighBandwidth(enabled);
}

void Self::setFilterPreset(PDFilterPreset value)
{
    // The cast may produce a number that is no preset, such as -1 for Unknown. It is only compared
    // with the presets on offer, and reaches the filter only when found among them.
    const auto preset = static_cast<qalvex::som::PDFilterPresetMode>(value);
    if (valid() && m_filter->availablePdFilterPresets().contains(preset))
        m_filter->setPdFilterPreset(preset);
}

void Self::setTRef(double value)
{
    if (valid())
        m_misc->setTRef(Timespan::fromSeconds(value));
}

void Self::setDeadTime(double value)
{
    if (valid())
        m_misc->setPdDeadTime(Timespan::fromSeconds(value));
}

void Self::setPDDetectionThresholdManualOverride(bool value)
{
    if (valid())
        m_diagram->setPDThresholdMode(value ? PDThresholdMode::Manual : PDThresholdMode::Automatic,
                                      PDMeasurementMode::Current);
}

// Does not change the threshold mode; selecting Manual is a separate call to
// setPDDetectionThresholdManualOverride.
void Self::setManualPDDetectionThreshold(double value)
{
    if (valid())
        m_diagram->setPDThreshold(value, PDMeasurementMode::Current);
}

void Self::calibrateChargeTo(double value)
{
    const DominantChargeStd standard = dominantChargeStandard();
    // Unknown is -1 and must not reach the array below, whose operator[] does not check its index.
    // An invalid channel reads as Unknown, so the call ends here for it as well.
    if (!inRange(standard, DominantCharge_IEC_WTD, DominantCharge_MAX))
        return;
    // The order of the list follows the numbers of DominantChargeStd: 0 picks qIec, 1
    // qIecAverageCharge and 2 maximumCharge. Whoever changes one has to change the other. In mV-PD
    // mode all three are NaN.
    const double measured = std::array{qIec(), qIecAverageCharge(), maximumCharge()}[standard];
    // The limits are in coulombs. The helper may return no factor, and the present one is then
    // left alone.
    if (const auto factor = binding::calibrationFactor(measured, value, {1e-15, 0.1}, chargeCalibrationFactor()))
        setChargeCalibrationFactor(*factor);
}

void Self::normalizePDVoltageTo(double value)
{
    const DominantPDVoltageStd standard = dominantPDVoltageStandard();
    if (!inRange(standard, DominantPDVoltageStd_VoltagePD, DominantPDVoltageStd_VoltagePDPeak))
        return;
    // Index 0 picks the average voltage and 1 the peak, as DominantPDVoltageStd numbers them.
    // Outside mV-PD mode both are NaN.
    const double measured = std::array{pdVoltage(), peakPDVoltage()}[standard];
    if (const auto factor = binding::calibrationFactor(measured, value, {1e-6, 100.0}, pdNormalizationFactor()))
        setPDNormalizationFactor(*factor);
}

void Self::setMilliVoltPDEnabled(bool value)
{
    if (valid())
        m_filter->setMVPdEnabled(value);
}

void Self::setBypassingPDFilters(bool value)
{
    if (valid())
        m_filter->setIsPeakVoltageModeEnabled(value);
}

void Self::setDominantPDVoltageStandard(DominantPDVoltageStd value)
{
    if (valid() && inRange(value, DominantPDVoltageStd_VoltagePD, DominantPDVoltageStd_VoltagePDPeak))
        m_overview->setDominantPdVoltageStd(static_cast<config::DominantPdVoltageStd>(value));
}

void Self::setPDNormalizationFactor(double value)
{
    // The mirror image of setChargeCalibrationFactor: mV-PD mode has to be on here and off there,
    // so at most one of the two factors accepts a write at a time.
    if (mVPDEnabled() && !m_channel->isGatingChannel())
        m_filter->calibratePdVoltage(value);
}

void Self::onCICRmsInAmpereChanged(double value) { m_cicThrottler(value); }

// Serves both the host's calibration signal and announceAll. The date kept in the member goes
// along to the helper that makes the announcement.
void Self::onLastCalibrationDateChanged() { binding::announceCalibrationDate(this, m_lastCalibrationDate); }

void Self::announceLiveValues()
{
    // The rate is told in both modes. The mode is looked up inside the continuation, not
    // beforehand, and decides under which names the shared tableau fields are announced.
    binding::inTurn(this).tell(&Self::totalRateChanged, &Self::totalRate).then([this] {
        if (mVPDEnabled()) {
            binding::inTurn(this)
                .tell(&Self::peakPDVoltageChanged, &Self::peakPDVoltage)
                .tell(&Self::pdVoltageChanged, &Self::pdVoltage);
            // Leaves the lambda, so no charge signals are sent in mV-PD mode, where their getters
            // give NaN.
            return;
        }
        binding::inTurn(this)
            .tell(&Self::qIecChanged, &Self::qIec)
            .tell(&Self::fQIecChanged, &Self::fQIec)
            .tell(&Self::minimumChargeChanged, &Self::minimumCharge)
            .tell(&Self::maximumChargeChanged, &Self::maximumCharge)
            .tell(&Self::averageChargeChanged, &Self::averageCharge)
            .tell(&Self::qIecAverageChargeChanged, &Self::qIecAverageCharge)
            .tell(&Self::quadraticRateChanged, &Self::quadraticRate)
            .tell(&Self::dischargePowerChanged, &Self::dischargePower)
            .tell(&Self::dischargeCurrentChanged, &Self::dischargeCurrent);
    });
}

// Runs on each validChanged, for a loss as well as for the start. After a loss the getters return
// NaN, false or Unknown, so the same chain tells listeners to drop their old values. The two list
// signals take no argument and so have no getter beside them. A property added to this class is
// announced here only if it is entered in the chain by hand.
void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::qIecChanged, &Self::qIec)
        .tell(&Self::fQIecChanged, &Self::fQIec)
        .tell(&Self::totalRateChanged, &Self::totalRate)
        .tell(&Self::minimumChargeChanged, &Self::minimumCharge)
        .tell(&Self::maximumChargeChanged, &Self::maximumCharge)
        .tell(&Self::averageChargeChanged, &Self::averageCharge)
        .tell(&Self::qIecAverageChargeChanged, &Self::qIecAverageCharge)
        .tell(&Self::peakPDVoltageChanged, &Self::peakPDVoltage)
        .tell(&Self::pdVoltageChanged, &Self::pdVoltage)
        .tell(&Self::quadraticRateChanged, &Self::quadraticRate)
        .tell(&Self::dischargePowerChanged, &Self::dischargePower)
        .tell(&Self::dischargeCurrentChanged, &Self::dischargeCurrent)
        .tell(&Self::pdDetectionThresholdChanged, &Self::pdDetectionThreshold)
        .tell(&Self::centerFrequencyChanged, &Self::centerFrequency)
        .tell(&Self::bandwidthChanged, &Self::bandwidth)
        .tell(&Self::supportedBandwidthsChanged)
        .tell(&Self::chargeCalibrationFactorChanged, &Self::chargeCalibrationFactor)
        .tell(&Self::pdNormalizationFactorChanged, &Self::pdNormalizationFactor)
        .tell(&Self::dominantPDVoltageStandardChanged, &Self::dominantPDVoltageStandard)
        .tell(&Self::tdiEnabledChanged, &Self::tdiEnabled)
        .tell(&Self::tdiT1Changed, &Self::tdiT1)
        .tell(&Self::tdiT2Changed, &Self::tdiT2)
        .tell(&Self::availableFilterPresetsChanged)
        .tell(&Self::filterPresetChanged, &Self::filterPreset)
        .tell(&Self::tRefChanged, &Self::tRef)
        .tell(&Self::deadTimeChanged, &Self::deadTime)
        .tell(&Self::intrinsicDeadTimeChanged, &Self::intrinsicDeadTime)
        .tell(&Self::settingsIEC60270ComplianceChanged, &Self::settingsIEC60270Compliance)
        .tell(&Self::settingsIEEEC57_113ComplianceChanged, &Self::settingsIEEEC57_113Compliance)
        .tell(&Self::mVPDEnabledChanged, &Self::mVPDEnabled)
        .then([this] { onLastCalibrationDateChanged(); });
}

#include "moc_ChPDOptions.cpp"

/*
 * Passes one channel's three-band settings to and from the host's PD filter and its controller,
 * keeping no copy of them. The constructor looks both objects up once, and the getters and setters
 * check through valid() that they still exist before using them. Setters emit nothing themselves:
 * a change is announced when the host's own signal comes back. validChanged leads to announceAll()
 * and lombeEnabledChanged to announceBands(), so that values which depend on either are sent
 * again.
 */
#include "ChLOMBEOptions.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using qalvex::algo::pd::PDPipe;
using Filter = PDFilterModel;
using Self = ChLOMBEOptions;

ChLOMBEOptions::ChLOMBEOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_standard(root ? &root->standardModel() : nullptr)
    , m_pdNode(binding::pdNodeOf(node))
{
    // These two links have to stand before validChanged is emitted at the end of the constructor,
    // because that emission is what first runs announceAll().
    connect(this, &Self::validChanged, this, &Self::announceAll);
    connect(this, &Self::lombeEnabledChanged, this, &Self::announceBands);
    if (m_standard && m_pdNode) {
        m_filter = m_standard->pdFilterModel(m_pdNode);
        m_controller = m_standard->lombeController(m_pdNode);
        m_connections << binding::announceLossOf(this, m_filter, m_standard, m_pdNode)
                      << connect(m_standard, &IStandardModel::pdPipeChanged, this,
                                 [this](const qalvex::som::PDEventChannelNode *owner) {
                                     // The model's signal names the node whose pipe changed, so a
                                     // change on another channel's node is dropped here.
                                     if (valid() && owner == m_pdNode)
                                         emit combinedFilterEnabledChanged(combinedFilterEnabled());
                                 });
    }
    followFilter();
    if (m_controller) {
        // The threshold belongs to the controller and not to the filter, which is why
        // followFilter() does not cover it.
        m_connections << binding::reread(m_controller, &VIRDAControllerBase::triggerThresholdChanged, this,
                                         &Self::triggerThreshold, &Self::triggerThresholdChanged);
    }
    emit validChanged(valid());
}

// The connections are handed over while the members still exist; ~QObject would drop them only
// after the members are gone.
ChLOMBEOptions::~ChLOMBEOptions() { binding::cutOff(this, m_connections); }

void Self::followFilter()
{
    if (!m_filter)
        return;
    // These link signal to signal, so the filter's argument goes out as it comes, without passing
    // through a getter of this class.
    m_connections << connect(m_filter, &Filter::is3BandEnabledChanged, this, &Self::lombeEnabledChanged)
                  << connect(m_filter, &Filter::centerFrequencyChanged, this, &Self::fmChanged)
                  << connect(m_filter, &Filter::leftAuxFrequencyChanged, this, &Self::faux1Changed)
                  << connect(m_filter, &Filter::rightAuxFrequencyChanged, this, &Self::faux2Changed)
                  << connect(m_filter, &Filter::availableBandwidthsChanged, this, &Self::supportedBandwidthsChanged)
                  << connect(m_filter, &Filter::bandwidthChanged, this, &Self::bandwidthChanged);
}

// Each pointer turns null when the host deletes its object, so the result can fall from true to
// false. It cannot rise again, since only the constructor sets the pointers.
bool Self::valid() const { return m_standard && m_pdNode && m_filter && m_controller; }
bool Self::lombeEnabled() const { return valid() && m_filter->is3BandEnabled(); }
double Self::fm() const { return valid() ? m_filter->centerFrequency() : noValue; }
double Self::faux1() const { return valid() ? m_filter->configuredLeftAuxFrequency() : noValue; }
double Self::faux2() const { return valid() ? m_filter->configuredRightAuxFrequency() : noValue; }
double Self::bandwidth() const { return valid() ? m_filter->bandwidth() : noValue; }
// lombeEnabled() includes valid(), so both pointers used after it are set. A pipe other than TBand
// reads false.
bool Self::combinedFilterEnabled() const { return lombeEnabled() && m_standard->pdPipe(m_pdNode) == PDPipe::TBand; }
double Self::triggerThreshold() const { return valid() ? m_controller->triggerThreshold() : noValue; }

QVariantList Self::supportedBandwidths() const
{
    return valid() ? binding::toVariantList(m_filter->availableBandwidths()) : QVariantList();
}

void Self::setLombeEnabled(bool enabled)
{
    // Writing the state that is already set does not reach the filter: with the bands on, a second
    // true ends here.
    if (valid() && enabled != lombeEnabled())
        m_filter->setIs3BandEnabled(enabled);
}

void Self::setTriggerThreshold(double triggerThreshold)
{
    if (valid())
        m_controller->setTriggerThreshold(triggerThreshold);
}

void Self::setFm(double value)
{
    if (valid())
        m_filter->setCenterFrequency(value);
}

// Needs valid() but not lombeEnabled(), so an auxiliary frequency can be written while the three
// bands are off.
void Self::setFaux1(double value)
{
    if (valid())
        m_filter->setLeftAuxFrequency(value);
}

void Self::setFaux2(double value)
{
    if (valid())
        m_filter->setRightAuxFrequency(value);
}

void Self::setBandwidth(double value)
{
    if (valid())
        m_filter->setBandwidth(value);
}

void Self::setCombinedFilterEnabled(bool enabled)
{
    if (lombeEnabled())
        m_filter->setPdPipe(enabled ? PDPipe::TBand : PDPipe::fM);
}

// combinedFilterEnabled() depends on the on state as well as on the pipe. With the pipe left at
// TBand, switching the bands off turns it from true to false without a pipe change to report it.
void Self::announceBands()
{
    binding::inTurn(this)
        .tell(&Self::faux1Changed, &Self::faux1)
        .tell(&Self::faux2Changed, &Self::faux2)
        .tell(&Self::combinedFilterEnabledChanged, &Self::combinedFilterEnabled);
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::lombeEnabledChanged, &Self::lombeEnabled)
        .tell(&Self::fmChanged, &Self::fm)
        .tell(&Self::faux1Changed, &Self::faux1)
        .tell(&Self::faux2Changed, &Self::faux2)
        .tell(&Self::bandwidthChanged, &Self::bandwidth)
        .tell(&Self::supportedBandwidthsChanged)
        .tell(&Self::combinedFilterEnabledChanged, &Self::combinedFilterEnabled)
        .tell(&Self::triggerThresholdChanged, &Self::triggerThreshold);
}

#include "moc_ChLOMBEOptions.cpp"

/*
 * Connects one channel's diagram of PD over voltage to its config, which holds quantities and
 * axes, and to a controller that records and clears. The x axis of the config is the voltage axis
 * here and the y axis the PD axis. Config and controller signals are passed on as this object's
 * own. A PD quantity must fit the measurement mode, which an extra filter model tells, while scale
 * and offset writes depend on the auto-scale flag of their axis.
 */
#include "ChQVDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using Config = diagram::QVDiagramChannelConfig;
using Quantity = qalvex::staging::MeasuredQuantity::Type;
using Self = ChQVDiagramOptions;

namespace {

// The charge numbers are not contiguous: 0 stands apart from the block that starts at 3. So 0 and
// 5 are charges, while 1, 10 and Unknown are not.
bool isCharge(Self::PDQty quantity)
{
    return quantity == Self::PDQty_Q_IEC
           || binding::inRange(quantity, Self::PDQty_MinimumCharge, Self::PDQty_Q_IEC_AverageCharge);
}

bool isVoltage(Self::PDQty quantity)
{
    return quantity == Self::PDQty_PeakVoltage || quantity == Self::PDQty_AverageVoltage;
}

} // namespace

ChQVDiagramOptions::ChQVDiagramOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_node(node)
{
    if (root && node) {
        m_config = root->qvDiagramConfig().config(node);
        m_controller = root->qvController();
        // The filter is optional. Without a PD event node the object can still be valid, and just
        // setPDQuantity is left without effect.
        if (const auto pdNode = node->pdEventChannelNode())
            m_filter = root->standardModel().pdFilterModel(pdNode);
    }

    connect(this, &Self::validChanged, this, &Self::announceAll);
    // The filter is not in this list, in line with valid(), which does not ask for it either.
    m_connections << binding::announceLossOf(this, m_node, m_config, m_controller);
    if (valid()) {
        // Quantities are read again through the getters, so listeners receive this class's enum
        // types and not the host's.
        m_connections << binding::reread(m_config, &Config::chargeQuantityChanged, this, &Self::pdQuantity,
                                         &Self::pdQuantityChanged)
                      << binding::reread(m_config, &Config::voltageQuantityChanged, this, &Self::voltageQuantity,
                                         &Self::voltageQuantityChanged)
                      << connect(m_config, &Config::xAutoScaleChanged, this, &Self::autoscaleVAxisChanged)
                      << connect(m_config, &Config::yAutoScaleChanged, this, &Self::autoscalePDAxisChanged)
                      << connect(m_config, &Config::xScaleChanged, this, &Self::vScaleChanged)
                      << connect(m_config, &Config::xOffsetChanged, this, &Self::vOffsetChanged)
                      << connect(m_config, &Config::yScaleChanged, this, &Self::pdScaleChanged)
                      << connect(m_config, &Config::yOffsetChanged, this, &Self::pdOffsetChanged)
                      << connect(m_controller, &qv::QVController::recordingChanged, this, &Self::capturingChanged);
    }
    emit validChanged(valid());
}

ChQVDiagramOptions::~ChQVDiagramOptions() { binding::cutOff(this, m_connections); }

// The node counts too, because recording and clearing take its address.
bool Self::valid() const { return m_node && m_config && m_controller; }
bool Self::capturing() const { return valid() && m_controller->recording(); }
bool Self::autoscaleVAxis() const { return valid() && m_config->xAutoScale(); }
bool Self::autoscalePDAxis() const { return valid() && m_config->yAutoScale(); }
double Self::vScale() const { return valid() ? m_config->xScale() : noValue; }
double Self::vOffset() const { return valid() ? m_config->xOffset() : noValue; }
double Self::pdScale() const { return valid() ? m_config->yScale() : noValue; }
double Self::pdOffset() const { return valid() ? m_config->yOffset() : noValue; }

Self::PDQty Self::pdQuantity() const
{
    // A plain cast without a range check: the host's number is passed on even if PDQty has no name
    // for it.
    return valid() ? static_cast<PDQty>(m_config->chargeQuantity()) : PDQty_Unknown;
}

Self::VoltageQty Self::voltageQuantity() const
{
    return valid() ? static_cast<VoltageQty>(m_config->voltageQuantity()) : VoltageQty_Unknown;
}

void Self::setPDQuantity(PDQty pdQuantity)
{
    // The filter says which kind of quantity is allowed, so without it the request cannot be
    // judged and is dropped.
    if (!valid() || !m_filter)
        return;
    // In mV-PD mode PeakVoltage (10) is stored and AverageCharge (5) refused; otherwise it is the
    // other way round. Both kinds go into the same config field, chargeQuantity.
    if (m_filter->mVPdEnabled() ? isVoltage(pdQuantity) : isCharge(pdQuantity))
        m_config->setChargeQuantity(static_cast<Quantity>(pdQuantity));
    else
        emit pdQuantityChanged(this->pdQuantity());
}

void Self::setVoltageQuantity(VoltageQty voltageQuantity)
{
    // Accepts the voltage block that begins at 13. Unknown or 12 is dropped without the corrective
    // signal that setPDQuantity sends.
    if (valid() && binding::inRange(voltageQuantity, VoltageQty_Voltage_RMS, VoltageQty_Voltage_DC))
        m_config->setVoltageQuantity(static_cast<Quantity>(voltageQuantity));
}

void Self::setAutoscaleVAxis(bool autoscaleVAxis)
{
    if (valid())
        m_config->setXAutoScale(autoscaleVAxis);
}

void Self::setAutoscalePDAxis(bool autoscalePDAxis)
{
    if (valid())
        m_config->setYAutoScale(autoscalePDAxis);
}

void Self::setVScale(double vScale)
{
    // An auto-scaling voltage axis blocks this write but leaves the PD scale writable.
    if (valid() && !autoscaleVAxis())
        m_config->setXScale(vScale);
}

void Self::setVOffset(double vOffset)
{
    if (valid() && !autoscaleVAxis())
        m_config->setXOffset(vOffset);
}

void Self::setPDScale(double pdScale)
{
    if (valid() && !autoscalePDAxis())
        m_config->setYScale(pdScale);
}

void Self::setPDOffset(double pdOffset)
{
    if (valid() && !autoscalePDAxis())
        m_config->setYOffset(pdOffset);
}

void Self::startCapture()
{
    // The address names the channel to record, though capturing() reads a flag that takes no
    // address. capturingChanged follows from the controller's signal, not from this call.
    if (valid())
        m_controller->setRecording(m_node->address(), true);
}

void Self::stopCapture()
{
    if (valid())
        m_controller->setRecording(m_node->address(), false);
}

void Self::clearDiagram()
{
    if (valid())
        m_controller->clearDiagram(m_node->address());
}

void Self::announceAll()
{
    // Quantities go out before the axis values, so a listener knows what is plotted before it gets
    // scales and offsets.
    binding::inTurn(this)
        .tell(&Self::pdQuantityChanged, &Self::pdQuantity)
        .tell(&Self::voltageQuantityChanged, &Self::voltageQuantity)
        .tell(&Self::autoscaleVAxisChanged, &Self::autoscaleVAxis)
        .tell(&Self::autoscalePDAxisChanged, &Self::autoscalePDAxis)
        .tell(&Self::vScaleChanged, &Self::vScale)
        .tell(&Self::vOffsetChanged, &Self::vOffset)
        .tell(&Self::pdScaleChanged, &Self::pdScale)
        .tell(&Self::pdOffsetChanged, &Self::pdOffset);
}

#include "moc_ChQVDiagramOptions.cpp"

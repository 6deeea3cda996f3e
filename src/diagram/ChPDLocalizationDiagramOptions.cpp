/*
 * Maps the time and charge-ratio axes of one channel's diagram onto the x and y axes of a
 * PDLocalizationController. Writes go to the controller, and its change signals come back out as
 * this object's signals, so setters emit nothing themselves. Scale and offset writes first ask
 * whether their axis auto-scales. The constructor finds the controller, connects the signals and
 * then announces the state.
 */
#include "ChPDLocalizationDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using Controller = PDLocalizationController;
using Self = ChPDLocalizationDiagramOptions;

ChPDLocalizationDiagramOptions::ChPDLocalizationDiagramOptions(RootModel *root, qalvex::som::ChannelGroupNode *node,
                                                               QObject *parent)
    : QObject(parent)
{
    // The controller is looked up only with both a root and a PD node. If either is null,
    // m_controller stays null and the object is not valid.
    if (auto *pdNode = binding::pdNodeOf(node); root && pdNode)
        m_controller = root->standardModel().pdLocalizationController(pdNode);

    // Must precede the emit at the end of the constructor, or that emit would not reach
    // announceAll.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_controller);
    if (valid()) {
        // The signal arguments are passed on unchanged: a controller xScaleChanged(2.0) leaves
        // here as timebaseChanged(2.0).
        m_connections << connect(m_controller, &Controller::xScaleChanged, this, &Self::timebaseChanged)
                      << connect(m_controller, &Controller::xOffsetChanged, this, &Self::timeOffsetChanged)
                      << connect(m_controller, &Controller::yScaleChanged, this, &Self::chargeRatioScaleChanged)
                      << connect(m_controller, &Controller::yOffsetChanged, this, &Self::chargeRatioOffsetChanged)
                      << connect(m_controller, &Controller::xAutoScaleChanged, this, &Self::autoScaleTimeAxisChanged)
                      << connect(m_controller, &Controller::yAutoScaleChanged, this,
                                 &Self::autoScaleChargeRatioAxisChanged);
    }
    emit validChanged(valid());
}

ChPDLocalizationDiagramOptions::~ChPDLocalizationDiagramOptions() { binding::cutOff(this, m_connections); }

// The controller is the single dependency, and the QPointer makes this false as soon as the
// controller is deleted.
bool Self::valid() const { return m_controller; }
double Self::timebase() const { return valid() ? m_controller->xScale() : noValue; }
double Self::timeOffset() const { return valid() ? m_controller->xOffset() : noValue; }
double Self::chargeRatioScale() const { return valid() ? m_controller->yScale() : noValue; }
double Self::chargeRatioOffset() const { return valid() ? m_controller->yOffset() : noValue; }
bool Self::autoScaleTimeAxis() const { return valid() && m_controller->xAutoScale(); }
bool Self::autoScaleChargeRatioAxis() const { return valid() && m_controller->yAutoScale(); }

void Self::setTimebase(double value)
{
    // While the axis auto-scales, the controller sets its own range and the write is dropped
    // without a signal. With auto-scaling on, setTimebase(5.0) changes nothing; after
    // setAutoScaleTimeAxis(false) takes effect, the same call reaches setXScale(5.0).
    if (valid() && !autoScaleTimeAxis())
        m_controller->setXScale(value);
}

void Self::setTimeOffset(double value)
{
    if (valid() && !autoScaleTimeAxis())
        m_controller->setXOffset(value);
}

void Self::setChargeRatioScale(double value)
{
    // Asks the flag of the y axis, so an auto-scaling time axis does not block this write.
    if (valid() && !autoScaleChargeRatioAxis())
        m_controller->setYScale(value);
}

void Self::setChargeRatioOffset(double value)
{
    if (valid() && !autoScaleChargeRatioAxis())
        m_controller->setYOffset(value);
}

void Self::setAutoScaleTimeAxis(bool value)
{
    // Not guarded by the flag itself, since this is the way out of auto-scaling.
    if (valid())
        m_controller->setXAutoScale(value);
}

void Self::setAutoScaleChargeRatioAxis(bool value)
{
    if (valid())
        m_controller->setYAutoScale(value);
}

void Self::announceAll()
{
    // Signals are paired with getters, so listeners hear noValue and false if the controller is
    // gone.
    binding::inTurn(this)
        .tell(&Self::timebaseChanged, &Self::timebase)
        .tell(&Self::timeOffsetChanged, &Self::timeOffset)
        .tell(&Self::chargeRatioScaleChanged, &Self::chargeRatioScale)
        .tell(&Self::chargeRatioOffsetChanged, &Self::chargeRatioOffset)
        .tell(&Self::autoScaleTimeAxisChanged, &Self::autoScaleTimeAxis)
        .tell(&Self::autoScaleChargeRatioAxisChanged, &Self::autoScaleChargeRatioAxis);
}

#include "moc_ChPDLocalizationDiagramOptions.cpp"

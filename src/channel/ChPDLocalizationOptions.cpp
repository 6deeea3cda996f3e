/*
 * Passes cable settings and commands to the host's localization controller and brings its results
 * back. Host signals take two ways: those for results go through m_throttler to announceResults(),
 * which reads the current values, while those for settings are forwarded at once. validChanged
 * runs announceAll(), which sends both groups again. Calls made without a controller do nothing.
 */
#include "ChPDLocalizationOptions.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using Controller = PDLocalizationController;
using Self = ChPDLocalizationOptions;

ChPDLocalizationOptions::ChPDLocalizationOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_throttler([this] { announceResults(); })
{
    // Both the root and the PD node are needed for the lookup; if either is missing, m_controller
    // stays null and the object is invalid.
    if (auto *pdNode = binding::pdNodeOf(node); root && pdNode)
        m_controller = root->standardModel().pdLocalizationController(pdNode);

    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_controller);
    if (m_controller) {
        // The throttler takes no arguments, so the values these three signals carry are dropped
        // and announceResults() reads them again. That way a delayed announcement does not send a
        // value that is out of date.
        m_connections
            << connect(m_controller, &Controller::rPointTimeChanged, this, m_throttler)
            << connect(m_controller, &Controller::rPointDistanceChanged, this, m_throttler)
            << connect(m_controller, &Controller::maxSignalPropTimeChanged, this, m_throttler)
            << connect(m_controller, &Controller::correlationDepthChanged, this, &Self::correlationDepthChanged)
            << connect(m_controller, &Controller::cableLengthChanged, this, &Self::cableLengthChanged)
            << connect(m_controller, &Controller::propagationSpeedChanged, this, &Self::propagationSpeedChanged)
            << connect(m_controller, &Controller::ditheringEnabledChanged, this, &Self::ditheringEnabledChanged);
    }
    // announceAll() is already connected, so the first round of values goes out before the
    // constructor returns. Without a controller the numbers in it are noValue.
    emit validChanged(valid());
}

// Cuts the connections before the throttler and the controller pointer, which they lead to, are
// destroyed.
ChPDLocalizationOptions::~ChPDLocalizationOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return !m_controller.isNull(); }
double Self::localizationTime() const { return valid() ? m_controller->rPointTime() : noValue; }
// The uncertainties have no connection of their own in the constructor; they are announced along
// with the time and distance results.
double Self::timeUncertainity() const { return valid() ? m_controller->rPointTimeUncertainty() : noValue; }
double Self::distanceFromSource() const { return valid() ? m_controller->rPointDistance() : noValue; }
double Self::distanceUncertainity() const { return valid() ? m_controller->rPointDistanceUncertainty() : noValue; }
double Self::maxSignalPropagationTime() const { return valid() ? m_controller->maxSignalPropTime() : noValue; }
double Self::correlationDepth() const { return valid() ? m_controller->correlationDepth() : noValue; }
double Self::cableLength() const { return valid() ? m_controller->cableLength() : noValue; }
double Self::propagationSpeed() const { return valid() ? m_controller->propagationSpeed() : noValue; }
// False without a controller as well, since a bool has no counterpart to noValue.
bool Self::ditheringEnabled() const { return valid() && m_controller->ditheringEnabled(); }

void Self::setCorrelationDepth(double value)
{
    if (valid())
        m_controller->setCorrelationDepth(value);
}

void Self::setCableLength(double value)
{
    if (valid())
        m_controller->setCableLength(value, true);
}

void Self::setPropagationSpeed(double value)
{
    if (valid())
        m_controller->setPropagationSpeed(value, true);
}

void Self::setDitheringEnabled(bool value)
{
    if (valid())
        m_controller->setDitheringEnabled(value);
}

// Starting and stopping set one flag on the controller, so neither waits for a result; results
// arrive later through the change signals.
void Self::startLocalization()
{
    if (valid())
        m_controller->setLocalizing(true);
}

void Self::stopLocalization()
{
    if (valid())
        m_controller->setLocalizing(false);
}

void Self::resetMeasurements()
{
    if (valid())
        m_controller->clearDiagram();
}

void Self::calibrateCableLength()
{
    // valid() has to come first, as the second test already uses the controller. The offer is
    // checked at the moment of the call, and a refused request is not kept for later.
    if (valid() && m_controller->cableLenCalibrationEnabled())
        m_controller->calibrateCableLen();
}

void Self::calibratePropagationSpeed()
{
    if (valid() && m_controller->propSpeedCalibrationEnabled())
        m_controller->calibratePropSpeed();
}

// Sends all five results even if one alone has changed, so that a listener gets a time and a
// distance together with their uncertainties.
void Self::announceResults()
{
    binding::inTurn(this)
        .tell(&Self::localizationTimeChanged, &Self::localizationTime)
        .tell(&Self::timeUncertainityChanged, &Self::timeUncertainity)
        .tell(&Self::distanceFromSourceChanged, &Self::distanceFromSource)
        .tell(&Self::distanceUncertainityChanged, &Self::distanceUncertainity)
        .tell(&Self::maxSignalPropagationTimeChanged, &Self::maxSignalPropagationTime);
}

void Self::announceAll()
{
    // Calls announceResults() directly and not through m_throttler, so when valid changes the
    // results go out along with the settings and do not wait.
    binding::inTurn(this)
        .then([this] { announceResults(); })
        .tell(&Self::correlationDepthChanged, &Self::correlationDepth)
        .tell(&Self::cableLengthChanged, &Self::cableLength)
        .tell(&Self::propagationSpeedChanged, &Self::propagationSpeed)
        .tell(&Self::ditheringEnabledChanged, &Self::ditheringEnabled);
}

#include "moc_ChPDLocalizationOptions.cpp"

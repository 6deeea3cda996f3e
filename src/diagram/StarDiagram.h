/*
 * Relays the signals of a star diagram's configuration and controller to a wrapper, and has the
 * wrapper announce its present values. The two follow functions connect signal to signal and
 * return the connections, which the caller keeps so that it can cut them later. The two announce
 * functions pair a signal of the wrapper with the getter for its value. `Wrapper` is a template
 * parameter, so a signal or getter missing from it shows up as a compile error.
 */
#pragma once

#include <binding/Wiring.h>
#include <qelcore/Diagrams.h>
#include <qelcore/Virda.h>

/// The wiring that the LOMBE and VIRDA diagrams share. The host draws both around a star of three axes, with the same
/// kind of configuration and controller, and their wrappers name all but those axes alike.
namespace binding::star {

using Config = qalvex::brisel::model::diagram::VIRDAConfiguration;
using Controller = qalvex::brisel::model::VIRDAControllerBase;

// The signal for the axes comes in as an argument because its name differs between wrappers; the
// others are found by name.
template <class Wrapper>
Connections followConfig(const Config *config, Wrapper *wrapper, void (Wrapper::*displayAxesChanged)(bool))
{
    return Connections() << QObject::connect(config, &Config::starEnabledChanged, wrapper, displayAxesChanged)
                         << QObject::connect(config, &Config::gridEnabledChanged, wrapper, &Wrapper::displayGridChanged)
                         << QObject::connect(config, &Config::gridLabelEnabledChanged, wrapper,
                                             &Wrapper::displayGridLabelsChanged)
                         << QObject::connect(config, &Config::backgroundPRPDEnabledChanged, wrapper,
                                             &Wrapper::displayUnfilteredPRPDChanged);
}

// The wrapper is the receiver, so Qt also drops these connections by itself when the wrapper is
// destroyed.
template <class Wrapper>
Connections followController(const Controller *controller, Wrapper *wrapper)
{
    return Connections() << QObject::connect(controller, &Controller::enabledChanged, wrapper,
                                             &Wrapper::diagramEnabledChanged)
                         << QObject::connect(controller, &Controller::zoomFactorChanged, wrapper,
                                             &Wrapper::zoomFactorChanged)
                         << QObject::connect(controller, &Controller::xOffsetChanged, wrapper, &Wrapper::xOffsetChanged)
                         << QObject::connect(controller, &Controller::yOffsetChanged, wrapper, &Wrapper::yOffsetChanged)
                         << QObject::connect(controller, &Controller::inverseGatingChanged, wrapper,
                                             &Wrapper::inverseGatingEnabledChanged);
}

// The axes are not among these, again because of their name, so the wrapper announces them itself.
template <class Wrapper>
void announceSwitches(Wrapper *wrapper)
{
    inTurn(wrapper)
        .tell(&Wrapper::displayGridChanged, &Wrapper::displayGrid)
        .tell(&Wrapper::displayGridLabelsChanged, &Wrapper::displayGridLabels)
        .tell(&Wrapper::displayUnfilteredPRPDChanged, &Wrapper::displayUnfilteredPRPD)
        .tell(&Wrapper::diagramEnabledChanged, &Wrapper::diagramEnabled);
}

// Kept apart from `announceSwitches` so that a wrapper can announce values of its own in between,
// as VIRDADiagramOptions does with its channels and thresholds.
template <class Wrapper>
void announceView(Wrapper *wrapper)
{
    inTurn(wrapper)
        .tell(&Wrapper::zoomFactorChanged, &Wrapper::zoomFactor)
        .tell(&Wrapper::xOffsetChanged, &Wrapper::xOffset)
        .tell(&Wrapper::yOffsetChanged, &Wrapper::yOffset)
        .tell(&Wrapper::inverseGatingEnabledChanged, &Wrapper::inverseGatingEnabled);
}

} // namespace binding::star

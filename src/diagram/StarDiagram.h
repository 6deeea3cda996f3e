#pragma once

#include <qelcore/Diagrams.h>
#include <qelcore/Virda.h>

/// The wiring that the LOMBE and VIRDA diagrams share. The host draws both around a star of three axes, with the same
/// kind of configuration and controller, and their wrappers name all but those axes alike.
namespace binding::star {

using Config = qalvex::brisel::model::diagram::VIRDAConfiguration;
using Controller = qalvex::brisel::model::VIRDAControllerBase;

template <class Wrapper>
void followConfig(const Config *config, Wrapper *wrapper, void (Wrapper::*displayAxesChanged)(bool))
{
    QObject::connect(config, &Config::starEnabledChanged, wrapper, displayAxesChanged);
    QObject::connect(config, &Config::gridEnabledChanged, wrapper, &Wrapper::displayGridChanged);
    QObject::connect(config, &Config::gridLabelEnabledChanged, wrapper, &Wrapper::displayGridLabelsChanged);
    QObject::connect(config, &Config::backgroundPRPDEnabledChanged, wrapper, &Wrapper::displayUnfilteredPRPDChanged);
}

template <class Wrapper>
void followController(const Controller *controller, Wrapper *wrapper)
{
    QObject::connect(controller, &Controller::enabledChanged, wrapper, &Wrapper::diagramEnabledChanged);
    QObject::connect(controller, &Controller::zoomFactorChanged, wrapper, &Wrapper::zoomFactorChanged);
    QObject::connect(controller, &Controller::xOffsetChanged, wrapper, &Wrapper::xOffsetChanged);
    QObject::connect(controller, &Controller::yOffsetChanged, wrapper, &Wrapper::yOffsetChanged);
    QObject::connect(controller, &Controller::inverseGatingChanged, wrapper, &Wrapper::inverseGatingEnabledChanged);
}

template <class Wrapper>
void announceSwitches(Wrapper *wrapper)
{
    emit wrapper->displayGridChanged(wrapper->displayGrid());
    emit wrapper->displayGridLabelsChanged(wrapper->displayGridLabels());
    emit wrapper->displayUnfilteredPRPDChanged(wrapper->displayUnfilteredPRPD());
    emit wrapper->diagramEnabledChanged(wrapper->diagramEnabled());
}

template <class Wrapper>
void announceView(Wrapper *wrapper)
{
    emit wrapper->zoomFactorChanged(wrapper->zoomFactor());
    emit wrapper->xOffsetChanged(wrapper->xOffset());
    emit wrapper->yOffsetChanged(wrapper->yOffset());
    emit wrapper->inverseGatingEnabledChanged(wrapper->inverseGatingEnabled());
}

} // namespace binding::star

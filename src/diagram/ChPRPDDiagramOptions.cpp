/*
 * Joins three host objects into one channel's phase-resolved diagram: m_diagram for view mode,
 * limits and dithering, m_config for the event needles and m_gating for the gates. All three must
 * exist for valid(), which guards getters and setters. One pair of amplitude limits in the model
 * appears here as two, charge and peak voltage, told apart by the measurement mode. View modes are
 * packed into a single number on the way out and unpacked on the way in.
 */
#include "ChPRPDDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <diagram/GateSync.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using Diagram = diagram::ChargeDiagramModel;
using Mode = PDMeasurementMode;
using Self = ChPRPDDiagramOptions;

ChPRPDDiagramOptions::ChPRPDDiagramOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
{
    if (root && node) {
        m_diagram = root->diagramConfigurationModel().chargeDiagramConfig().model(node);
        m_config = root->diagramConfigurationModel().prpdConfig().config(node);
        // The gating hangs on the PD event node. A channel without one can have a diagram and a
        // config and still not be valid.
        if (const auto pdNode = node->pdEventChannelNode())
            m_gating = root->standardModel().phaseAmplGating(pdNode);
    }

    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_diagram, m_config, m_gating);
    if (m_diagram && m_config) {
        // Reads the mode again through viewMode(), so listeners get the packed enum instead of the
        // model's scale and polarity pair.
        m_connections << binding::reread(m_diagram, &Diagram::viewModeChanged, this, &Self::viewMode,
                                         &Self::viewModeChanged)
                      << connect(m_diagram, &Diagram::qMaxChanged, this,
                                 [this](double value) {
                                     // The model has one signal for both quantities, so the
                                     // current mode picks which one leaves here: in Mode::Charge a
                                     // new maximum goes out as qMaxChanged, in any other mode as
                                     // vPeakMaxChanged. The emit macro expands to nothing, so the
                                     // conditional simply calls one of the two signals.
                                     emit m_diagram->pdMeasurementMode() == Mode::Charge ? qMaxChanged(value)
                                                                                         : vPeakMaxChanged(value);
                                 })
                      << connect(m_diagram, &Diagram::qMinChanged, this,
                                 [this](double value) {
                                     // Same choice for the lower limit.
                                     emit m_diagram->pdMeasurementMode() == Mode::Charge ? qMinChanged(value)
                                                                                         : vPeakMinChanged(value);
                                 })
                      << connect(m_diagram, &Diagram::ditheringEnabledChanged, this, &Self::ditheringEnabledChanged)
                      << connect(m_config, &diagram::PRPDDiagramChannelConfig::needlesEnabledChanged, this,
                                 &Self::showPDEventsChanged);
    }
    emit validChanged(valid());
}

ChPRPDDiagramOptions::~ChPRPDDiagramOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_diagram && m_config && m_gating; }
// Names the mode explicitly, so charge limits can be read while the channel measures voltage, and
// the reverse.
double Self::qMax() const { return valid() ? m_diagram->qMax(Mode::Charge) : noValue; }
double Self::qMin() const { return valid() ? m_diagram->qMin(Mode::Charge) : noValue; }
double Self::vPeakMax() const { return valid() ? m_diagram->qMax(Mode::PDVoltage) : noValue; }
double Self::vPeakMin() const { return valid() ? m_diagram->qMin(Mode::PDVoltage) : noValue; }
bool Self::showPDEvents() const { return valid() && m_config->needlesEnabled(); }
GateCollection *Self::gates() const { return valid() ? binding::makeGateCollection(m_gating) : nullptr; }
bool Self::ditheringEnabled() const { return valid() && m_diagram->ditheringEnabled(); }

// A view mode's number is twice the polarity plus the scale.
Self::PRPDViewMode Self::viewMode() const
{
    // A polarity of 2 would give 4 or 5, which no enumerator names, so it is reported as Unknown.
    if (!valid() || !binding::inRange(m_diagram->viewMode().polarity, 0, 1))
        return PRPDViewMode::PRPDViewMode_Unknown;
    // Structured bindings go by position, not by name, so scale must remain the first member of
    // the model's struct and polarity the second.
    const auto [scale, polarity] = m_diagram->viewMode();
    // Any non-zero scale counts as logarithmic. Polarity 1 with scale 0 gives 2, bipolar linear;
    // with scale 1 it gives 3.
    return static_cast<PRPDViewMode>(2 * polarity + (scale != 0 ? 1 : 0));
}

void Self::setViewMode(PRPDViewMode mode)
{
    // Undoes the packing: 2 becomes scale 0 and polarity 1. The range check keeps out Unknown,
    // since -1 would otherwise split into scale -1 and polarity 0.
    if (const int number = static_cast<int>(mode); valid() && binding::inRange(number, 0, 3))
        m_diagram->setViewMode({.scale = number % 2, .polarity = number / 2});
}

void Self::setQMax(double value)
{
    if (valid())
        m_diagram->setQMax(value, Mode::Charge);
}

void Self::setQMin(double value)
{
    if (valid())
        m_diagram->setQMin(value, Mode::Charge);
}

void Self::setVPeakMax(double vPeakMax)
{
    // Shares the model's setter with setQMax; only the mode argument keeps the two limits apart.
    if (valid())
        m_diagram->setQMax(vPeakMax, Mode::PDVoltage);
}

void Self::setVPeakMin(double vPeakMin)
{
    if (valid())
        m_diagram->setQMin(vPeakMin, Mode::PDVoltage);
}

void Self::setShowPDEvents(bool enabled)
{
    if (valid())
        m_config->setNeedlesEnabled(enabled);
}

void Self::setDitheringEnabled(bool enabled)
{
    if (valid())
        m_diagram->setDitheringEnabled(enabled);
}

void Self::announceAll()
{
    // The view mode comes first, then the limits and the event flag, read through their getters as
    // they go out. If the object is not valid, these give Unknown, noValue and false.
    binding::inTurn(this)
        .tell(&Self::viewModeChanged, &Self::viewMode)
        .tell(&Self::qMaxChanged, &Self::qMax)
        .tell(&Self::qMinChanged, &Self::qMin)
        .tell(&Self::vPeakMaxChanged, &Self::vPeakMax)
        .tell(&Self::vPeakMinChanged, &Self::vPeakMin)
        .tell(&Self::showPDEventsChanged, &Self::showPDEvents);
}

#include "moc_ChPRPDDiagramOptions.cpp"

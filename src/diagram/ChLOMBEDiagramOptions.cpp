/*
 * Passes the settings of one channel's star diagram through to two host objects: m_config for what
 * is drawn, m_controller for the enabled state, the view and the gates. The constructor looks both
 * up, and getters and setters reach them only while valid() holds. An emitted validChanged runs
 * announceAll, which sends out the current property values.
 */
#include "ChLOMBEDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <diagram/GateSync.h>
#include <diagram/StarDiagram.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using Self = ChLOMBEDiagramOptions;

ChLOMBEDiagramOptions::ChLOMBEDiagramOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
{
    if (root && node) {
        // The config needs just the node, but the controller also needs the node's PD event
        // channel. A channel without one leaves m_controller null, so the whole object is not
        // valid even if m_config was found.
        m_config = root->diagramConfigurationModel().lombeDiagramConfig().model(node);
        if (const auto pdNode = node->pdEventChannelNode())
            m_controller = root->standardModel().lombeController(pdNode);
    }

    // Connected before the emit at the end of the constructor, so that this emit already reaches
    // announceAll. Qt drops the bool, since announceAll takes no argument.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_config, m_controller);
    if (valid()) {
        // Inside this branch both pointers are known to be non-null.
        m_connections << binding::star::followConfig(m_config, this, &Self::displayLombeAxesChanged)
                      << binding::star::followController(m_controller, this);
    }
    emit validChanged(valid());
}

// The body runs while the members still exist. QObject's own destructor would drop the connections
// only after they are gone.
ChLOMBEDiagramOptions::~ChLOMBEDiagramOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_config && m_controller; }
bool Self::diagramEnabled() const { return valid() && m_controller->enabled(); }
double Self::zoomFactor() const { return valid() ? m_controller->zoomFactor() : noValue; }
double Self::xOffset() const { return valid() ? m_controller->xOffset() : noValue; }
double Self::yOffset() const { return valid() ? m_controller->yOffset() : noValue; }
bool Self::displayLombeAxes() const { return valid() && m_config->starEnabled(); }
bool Self::displayGrid() const { return valid() && m_config->gridEnabled(); }
bool Self::displayGridLabels() const { return valid() && m_config->gridLabelEnabled(); }
bool Self::displayUnfilteredPRPD() const { return valid() && m_config->backgroundPRPDEnabled(); }
bool Self::inverseGatingEnabled() const { return valid() && m_controller->inverseGating(); }
// diagramEnabled() includes valid(), so m_controller is non-null when it is passed on.
GateCollection *Self::gates() const { return diagramEnabled() ? binding::makeGateCollection(m_controller) : nullptr; }

void Self::setDiagramEnabled(bool enabled)
{
    // Without a config or controller the write is dropped silently; the other setters and the two
    // clear methods do the same.
    if (valid())
        m_controller->setEnabled(enabled);
}

void Self::setZoomFactor(double zoomFactor)
{
    if (valid())
        m_controller->setZoomFactor(zoomFactor);
}

void Self::setXOffset(double xOffset)
{
    if (valid())
        m_controller->setXOffset(xOffset);
}

void Self::setYOffset(double yOffset)
{
    if (valid())
        m_controller->setYOffset(yOffset);
}

void Self::setDisplayLombeAxes(bool displayLombeAxes)
{
    if (valid())
        m_config->setStarEnabled(displayLombeAxes);
}

void Self::setDisplayGrid(bool displayGrid)
{
    if (valid())
        m_config->setGridEnabled(displayGrid);
}

void Self::setDisplayGridLabels(bool displayGridLabels)
{
    if (valid())
        m_config->setGridLabelEnabled(displayGridLabels);
}

void Self::setDisplayUnfilteredPRPD(bool displayUnfilteredPRPD)
{
    if (valid())
        m_config->setBackgroundPRPDEnabled(displayUnfilteredPRPD);
}

void Self::setInverseGatingEnabled(bool inverseGating)
{
    if (valid())
        m_controller->setInverseGating(inverseGating);
}

void Self::clearLombeDiagram()
{
    if (valid())
        m_controller->clearDiagram();
}

void Self::clearGates()
{
    if (valid())
        m_controller->clearGates();
}

void Self::announceAll()
{
    // The axes flag is told by its getter, not by a stored value, so after a loss it is read as
    // false.
    binding::inTurn(this)
        .tell(&Self::displayLombeAxesChanged, &Self::displayLombeAxes)
        .then([this] { binding::star::announceSwitches(this); })
        .then([this] { binding::star::announceView(this); });
}

#include "moc_ChLOMBEDiagramOptions.cpp"

#include "ChHQDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using config::ScaleMode;
using Config = diagram::HQDiagramChannelConfig;
using Self = ChHQDiagramOptions;

ChHQDiagramOptions::ChHQDiagramOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_config(root && node ? root->diagramConfigurationModel().hqDiagramConfig().config(node) : nullptr)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_config);
    if (valid()) {
        m_connections << connect(m_config, &Config::autoScaleChanged, this, &Self::autoscaleYAxisChanged)
                      << connect(m_config, &Config::yMaxChanged, this, &Self::maxPulsesChanged)
                      << binding::reread(m_config, &Config::scaleModeChanged, this, &Self::logscaleYAxis,
                                         &Self::logscaleYAxisChanged);
    }
    emit validChanged(valid());
}

ChHQDiagramOptions::~ChHQDiagramOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_config; }
bool Self::autoscaleYAxis() const { return valid() && m_config->autoScale(); }
double Self::maxPulses() const { return valid() ? m_config->yMax() : noValue; }
bool Self::logscaleYAxis() const { return valid() && m_config->scaleMode() == ScaleMode::Logarithmic; }

void Self::setAutoscaleYAxis(bool autoscaleYAxis)
{
    if (valid())
        m_config->setAutoScale(autoscaleYAxis);
}

void Self::setLogscaleYAxis(bool logscaleYAxis)
{
    if (valid())
        m_config->setScaleMode(logscaleYAxis ? ScaleMode::Logarithmic : ScaleMode::Linear);
}

void Self::setMaxPulses(double maxPulses)
{
    if (valid() && !autoscaleYAxis())
        m_config->setYMax(maxPulses);
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::autoscaleYAxisChanged, &Self::autoscaleYAxis)
        .tell(&Self::logscaleYAxisChanged, &Self::logscaleYAxis)
        .tell(&Self::maxPulsesChanged, &Self::maxPulses);
}

#include "moc_ChHQDiagramOptions.cpp"

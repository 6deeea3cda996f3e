#include "ChDCDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <diagram/ChannelAddress.h>
#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

using namespace qalvex::brisel::model;
using namespace qalvex::som;
using binding::noValue;
using Config = diagram::DCDiagramChannelConfig;
using Self = ChDCDiagramOptions;

ChDCDiagramOptions::ChDCDiagramOptions(const SOM *som, RootModel *root, ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_som(som)
    , m_root(root)
{
    if (root && node && root->dcDiagramConfig())
        m_config = root->dcDiagramConfig()->channelConfig(node);

    connect(this, &Self::validChanged, this, &Self::announceAll);
    if (m_config) {
        m_connections << connect(m_config, &Config::voltageAxisAutoScaleChanged, this,
                                 &Self::dcVoltageAxisAutoScaleChanged)
                      << connect(m_config, &Config::voltageScaleChanged, this, &Self::dcVoltageAxisScaleChanged)
                      << connect(m_config, &Config::voltageOffsetChanged, this, &Self::dcVoltageAxisOffsetChanged)
                      << connect(m_config, &Config::pdAxisAutoScaleChanged, this, &Self::pdAxisAutoScaleChanged)
                      << connect(m_config, &Config::chargeScaleChanged, this, &Self::pdAxisChargeScaleChanged)
                      << connect(m_config, &Config::chargeOffsetChanged, this, &Self::pdAxisChargeOffsetChanged)
                      << connect(m_config, &Config::pdVoltageScaleChanged, this, &Self::pdAxisVoltageScaleChanged)
                      << connect(m_config, &Config::pdVoltageOffsetChanged, this, &Self::pdAxisVoltageOffsetChanged)
                      << connect(m_config, &Config::voltageSourceChanged, this, &Self::dcVoltageSourceChanged);
    }
}

ChDCDiagramOptions::~ChDCDiagramOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_som && m_root && m_config; }
bool Self::dcVoltageAxisAutoScale() const { return valid() && m_config->voltageAxisAutoScale(); }
double Self::dcVoltageAxisScale() const { return valid() ? m_config->voltageScale() : noValue; }
double Self::dcVoltageAxisOffset() const { return valid() ? m_config->voltageOffset() : noValue; }
bool Self::pdAxisAutoScale() const { return valid() && m_config->pdAxisAutoScale(); }
double Self::pdAxisChargeScale() const { return valid() ? m_config->chargeScale() : noValue; }
double Self::pdAxisChargeOffset() const { return valid() ? m_config->chargeOffset() : noValue; }
double Self::pdAxisVoltageScale() const { return valid() ? m_config->pdVoltageScale() : noValue; }
double Self::pdAxisVoltageOffset() const { return valid() ? m_config->pdVoltageOffset() : noValue; }

QelChannel *Self::dcVoltageSource() const
{
    auto *channel = new QelChannel(nullptr);
    if (valid())
        channel->makeConnections(m_som, m_root,
                                 LookupServices(*m_som).cgNodeFromChannelGroupAddress(m_config->voltageSource()));
    return channel;
}

void Self::setDCVoltageAxisAutoScale(bool autoScale)
{
    if (valid())
        m_config->setVoltageAxisAutoScale(autoScale);
}

void Self::setDCVoltageAxisScale(double dcVoltageAxisScale)
{
    if (valid() && !dcVoltageAxisAutoScale())
        m_config->setVoltageScale(dcVoltageAxisScale);
}

void Self::setDCVoltageAxisOffset(double dcVoltageAxisOffset)
{
    if (valid() && !dcVoltageAxisAutoScale())
        m_config->setVoltageOffset(dcVoltageAxisOffset);
}

void Self::setPDAxisAutoScale(bool autoScale)
{
    if (valid())
        m_config->setPDAxisAutoScale(autoScale);
}

void Self::setPDAxisChargeScale(double pdAxisChargeScale)
{
    if (valid() && !pdAxisAutoScale())
        m_config->setChargeScale(pdAxisChargeScale);
}

void Self::setPDAxisChargeOffset(double pdAxisChargeOffset)
{
    if (valid() && !pdAxisAutoScale())
        m_config->setChargeOffset(pdAxisChargeOffset);
}

void Self::setPDAxisVoltageScale(double pdAxisVoltageScale)
{
    if (valid() && !pdAxisAutoScale())
        m_config->setPDVoltageScale(pdAxisVoltageScale);
}

void Self::setPDAxisVoltageOffset(double pdAxisVoltageOffset)
{
    if (valid() && !pdAxisAutoScale())
        m_config->setPDVoltageOffset(pdAxisVoltageOffset);
}

void Self::setDCVoltageSource(QelChannel *dcVoltageSource)
{
    if (valid())
        m_config->setVoltageSource(binding::addressOf(dcVoltageSource).value_or(SOMAddress()));
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::pdAxisAutoScaleChanged, &Self::pdAxisAutoScale)
        .tell(&Self::dcVoltageAxisAutoScaleChanged, &Self::dcVoltageAxisAutoScale)
        .tell(&Self::pdAxisChargeScaleChanged, &Self::pdAxisChargeScale)
        .tell(&Self::pdAxisChargeOffsetChanged, &Self::pdAxisChargeOffset)
        .tell(&Self::pdAxisVoltageScaleChanged, &Self::pdAxisVoltageScale)
        .tell(&Self::pdAxisVoltageOffsetChanged, &Self::pdAxisVoltageOffset)
        .tell(&Self::dcVoltageAxisScaleChanged, &Self::dcVoltageAxisScale)
        .tell(&Self::dcVoltageAxisOffsetChanged, &Self::dcVoltageAxisOffset)
        .tell(&Self::dcVoltageSourceChanged);
}

#include "moc_ChDCDiagramOptions.cpp"

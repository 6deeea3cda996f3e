#include "ChScopeDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <diagram/ChannelAddress.h>
#include <diagram/ScopeAxes.h>
#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

using namespace qalvex::brisel::model;
using namespace qalvex::som;
using binding::noValue;
using Config = diagram::PDScopeDiagramChannelConfig;
using Self = ChScopeDiagramOptions;

ChScopeDiagramOptions::ChScopeDiagramOptions(RootModel *root, const SOM *som, ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_config(root && node ? root->pdScopeDiagramConfig().config(node) : nullptr)
    , m_root(root)
    , m_som(som)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_config);
    if (valid()) {
        m_connections
            << connect(m_config, &Config::voltageAxisAutoScaleChanged, this, &Self::autoscaleVerticalAxisChanged)
            << connect(m_config, &Config::voltageAxisScaleChanged, this, &Self::verticalScaleChanged)
            << connect(m_config, &Config::voltageAxisOffsetChanged, this, &Self::verticalOffsetChanged)
            << connect(m_config, &Config::timeAxisScaleChanged, this, &Self::horizontalScaleChanged)
            << connect(m_config, &Config::timeAxisOffsetChanged, this, &Self::horizontalOffsetChanged)
            << connect(m_config, &Config::showTriggerIndicationChanged, this, &Self::displayTriggerIndicatorsChanged)
            << connect(m_config, &Config::selectedChannelsChanged, this, &Self::additionalScopeChannelsVisibleChanged);
    }
}

ChScopeDiagramOptions::~ChScopeDiagramOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_config; }
bool Self::autoscaleVerticalAxis() const { return valid() && m_config->voltageAxisAutoScale(); }
double Self::verticalScale() const { return valid() ? m_config->voltageAxisScale() : noValue; }
double Self::verticalOffset() const { return valid() ? m_config->voltageAxisOffset() : noValue; }
double Self::horizontalScale() const { return valid() ? m_config->timeAxisScale() : noValue; }
double Self::horizontalOffset() const { return valid() ? m_config->timeAxisOffset() : noValue; }
bool Self::displayTriggerIndicators() const { return valid() && m_config->showTriggerIndication(); }

QVariantList Self::additionalScopeChannelsVisible() const
{
    QVariantList channels;
    if (!valid() || !m_som)
        return channels;
    for (const SOMAddress &address : m_config->selectedChannels()) {
        if (const auto group = LookupServices(*m_som).cgNodeFromChannelGroupAddress(address))
            channels << QVariant::fromValue(QelChannel::createBoundChannel(m_som, m_root, group));
    }
    return channels;
}

void Self::setAutoscaleVerticalAxis(bool autoscaleVerticalAxis)
{
    if (valid())
        m_config->setVoltageAxisAutoScale(autoscaleVerticalAxis);
}

void Self::setVerticalScale(double verticalScale)
{
    if (valid() && !autoscaleVerticalAxis())
        m_config->setVoltageAxisScale(verticalScale);
}

void Self::setVerticalOffset(double verticalOffset)
{
    if (valid() && !autoscaleVerticalAxis())
        m_config->setVoltageAxisOffset(verticalOffset);
}

void Self::setHorizontalScale(double horizontalScale)
{
    if (valid())
        m_config->setTimeAxisScale(horizontalScale);
}

void Self::setHorizontalOffset(double horizontalOffset)
{
    if (valid())
        m_config->setTimeAxisOffset(horizontalOffset);
}

void Self::setAdditionalScopeChannelsVisible(const QVariantList &channels)
{
    if (!valid())
        return;

    // All is read ahead of the first call: a client that hears of it may destroy the channels, or this object.
    QList<SOMAddress> wanted;
    for (const QVariant &entry : channels) {
        if (const auto address = binding::addressOf(qobject_cast<QelChannel *>(entry.value<QObject *>())))
            wanted << *address;
    }
    const QList<SOMAddress> previous = m_config->selectedChannels();
    const QPointer config = m_config;

    for (const SOMAddress &address : qAsConst(wanted)) {
        if (config)
            config->setChannelSelected(address, true);
    }
    for (const SOMAddress &address : previous) {
        if (config && !wanted.contains(address))
            config->setChannelSelected(address, false);
    }
}

void Self::setDisplayTriggerIndicators(bool value)
{
    if (valid())
        m_config->setShowTriggerIndication(value);
}

void Self::announceAll()
{
    binding::inTurn(this)
        .then([this] { binding::scope::announceAxes(this); })
        .tell(&Self::additionalScopeChannelsVisibleChanged)
        .tell(&Self::displayTriggerIndicatorsChanged, &Self::displayTriggerIndicators);
}

#include "moc_ChScopeDiagramOptions.cpp"

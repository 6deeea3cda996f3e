#include "ChTrendDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using Config = diagram::TrendDiagramChannelConfig;
using Self = ChTrendDiagramOptions;

ChTrendDiagramOptions::ChTrendDiagramOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_config(root && node ? root->trendDiagramConfig().config(node) : nullptr)
    , m_controller(root ? root->trendingController() : nullptr)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_config, m_controller);
    if (valid()) {
        m_connections << connect(m_config, &Config::yAutoScaleChanged, this, &Self::autoscaleVerticalAxisChanged)
                      << connect(m_config, &Config::xAutoScaleChanged, this, &Self::autoscaleHorizontalAxisChanged)
                      << connect(m_config, &Config::yScaleChanged, this, &Self::verticalScaleChanged)
                      << connect(m_config, &Config::yOffsetChanged, this, &Self::verticalOffsetChanged)
                      << connect(m_config, &Config::xScaleChanged, this, &Self::horizontalScaleChanged)
                      << connect(m_config, &Config::xOffsetChanged, this, &Self::horizontalOffsetChanged)
                      << binding::reread(m_config, &Config::selectedQuantityChanged, this, &Self::trendQuantity,
                                         &Self::trendQuantityChanged);
    }
    emit validChanged(valid());
}

ChTrendDiagramOptions::~ChTrendDiagramOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_config && m_controller; }
bool Self::autoscaleVerticalAxis() const { return valid() && m_config->yAutoScale(); }
bool Self::autoscaleHorizontalAxis() const { return valid() && m_config->xAutoScale(); }
double Self::verticalScale() const { return valid() ? m_config->yScale() : noValue; }
double Self::verticalOffset() const { return valid() ? m_config->yOffset() : noValue; }
double Self::horizontalScale() const { return valid() ? m_config->xScale() : noValue; }
double Self::horizontalOffset() const { return valid() ? m_config->xOffset() : noValue; }

Self::TrendDiagramQuantity Self::trendQuantity() const
{
    return valid() ? static_cast<TrendDiagramQuantity>(m_config->selectedQuantity()) : TrendDiagramQuantity_Unknown;
}

void Self::setTrendQuantity(TrendDiagramQuantity trendQuantity)
{
    if (!valid() || !binding::inRange(trendQuantity, TrendDiagramQuantity_Q_IEC, TrendDiagramQuantity_RIV_PulseRate))
        return;
    // The host may keep its own quantity and say nothing.
    binding::inTurn(this)
        .then(
            [&] { m_config->setSelectedQuantity(static_cast<qalvex::staging::MeasuredQuantity::Type>(trendQuantity)); })
        .then([&] {
            if (valid() && this->trendQuantity() != trendQuantity)
                emit trendQuantityChanged(this->trendQuantity());
        });
}

void Self::setAutoscaleVerticalAxis(bool autoscaleVerticalAxis)
{
    if (valid())
        m_config->setYAutoScale(autoscaleVerticalAxis);
}

void Self::setAutoscaleHorizontalAxis(bool autoscaleHorizontalAxis)
{
    if (valid())
        m_config->setXAutoScale(autoscaleHorizontalAxis);
}

void Self::setVerticalScale(double verticalScale)
{
    if (valid() && !autoscaleVerticalAxis())
        m_config->setYScale(verticalScale);
}

void Self::setVerticalOffset(double verticalOffset)
{
    if (valid() && !autoscaleVerticalAxis())
        m_config->setYOffset(verticalOffset);
}

void Self::setHorizontalScale(double horizontalScale)
{
    if (valid() && !autoscaleHorizontalAxis())
        m_config->setXScale(horizontalScale);
}

void Self::setHorizontalOffset(double horizontalOffset)
{
    if (valid() && !autoscaleHorizontalAxis())
        m_config->setXOffset(horizontalOffset);
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::trendQuantityChanged, &Self::trendQuantity)
        .tell(&Self::autoscaleVerticalAxisChanged, &Self::autoscaleVerticalAxis)
        .tell(&Self::autoscaleHorizontalAxisChanged, &Self::autoscaleHorizontalAxis)
        .tell(&Self::verticalScaleChanged, &Self::verticalScale)
        .tell(&Self::verticalOffsetChanged, &Self::verticalOffset)
        .tell(&Self::horizontalScaleChanged, &Self::horizontalScale)
        .tell(&Self::horizontalOffsetChanged, &Self::horizontalOffset);
}

#include "moc_ChTrendDiagramOptions.cpp"

#include "ChScopeFFTDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <diagram/ScopeAxes.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using Config = diagram::PDFFTDiagramChannelConfig;
using Self = ChScopeFFTDiagramOptions;

namespace {

bool isKnown(Self::FFTWindowType type)
{
    return binding::inRange(type, Self::FFTWindow_Blackman, Self::FFTWindow_Triangular);
}

} // namespace

ChScopeFFTDiagramOptions::ChScopeFFTDiagramOptions(RootModel *root, qalvex::som::ChannelGroupNode *node,
                                                   QObject *parent)
    : QObject(parent)
    , m_config(root && node ? root->pdFFTDiagramConfig().config(node) : nullptr)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_config);
    if (valid()) {
        m_connections << connect(m_config, &Config::dbmAxisAutoScaleChanged, this, &Self::autoscaleVerticalAxisChanged)
                      << connect(m_config, &Config::dbmAxisScaleChanged, this, &Self::verticalScaleChanged)
                      << connect(m_config, &Config::dbmAxisOffsetChanged, this, &Self::verticalOffsetChanged)
                      << connect(m_config, &Config::freqAxisScaleChanged, this, &Self::horizontalScaleChanged)
                      << connect(m_config, &Config::freqAxisOffsetChanged, this, &Self::horizontalOffsetChanged)
                      << connect(m_config, &Config::showTriggerIndicationChanged, this,
                                 &Self::displayTriggerIndicatorsChanged)
                      << binding::reread(m_config, &Config::fftWindowTypeChanged, this, &Self::windowType,
                                         &Self::windowTypeChanged);
    }
    emit validChanged(valid());
}

ChScopeFFTDiagramOptions::~ChScopeFFTDiagramOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_config; }
bool Self::autoscaleVerticalAxis() const { return valid() && m_config->dbmAxisAutoScale(); }
double Self::verticalScale() const { return valid() ? m_config->dbmAxisScale() : noValue; }
double Self::verticalOffset() const { return valid() ? m_config->dbmAxisOffset() : noValue; }
double Self::horizontalScale() const { return valid() ? m_config->freqAxisScale() : noValue; }
double Self::horizontalOffset() const { return valid() ? m_config->freqAxisOffset() : noValue; }
bool Self::displayTriggerIndicators() const { return valid() && m_config->showTriggerIndication(); }

Self::FFTWindowType Self::windowType() const
{
    const auto type = valid() ? static_cast<FFTWindowType>(m_config->fftWindowType()) : FFTWindow_Unknown;
    return isKnown(type) ? type : FFTWindow_Unknown;
}

void Self::setAutoscaleVerticalAxis(bool value)
{
    if (valid())
        m_config->setDbmAxisAutoScale(value);
}

void Self::setVerticalScale(double value)
{
    if (valid() && !autoscaleVerticalAxis())
        m_config->setDbmAxisScale(value);
}

void Self::setVerticalOffset(double value)
{
    if (valid() && !autoscaleVerticalAxis())
        m_config->setDbmAxisOffset(value);
}

void Self::setHorizontalScale(double value)
{
    if (valid())
        m_config->setFreqAxisScale(value);
}

void Self::setHorizontalOffset(double value)
{
    if (valid())
        m_config->setFreqAxisOffset(value);
}

void Self::setDisplayTriggerIndicators(bool value)
{
    if (valid())
        m_config->setShowTriggerIndication(value);
}

void Self::setWindowType(FFTWindowType windowType)
{
    if (valid() && isKnown(windowType))
        m_config->setFFTWindowType(static_cast<config::FFTWindowType>(windowType));
}

void Self::takeFFTSnapshot()
{
    if (valid())
        m_config->takeFFTSnapshot();
}

void Self::clearFFTSnapshots()
{
    if (valid())
        m_config->clearFFTSnapshots();
}

void Self::announceAll()
{
    binding::inTurn(this)
        .then([this] { binding::scope::announceAxes(this); })
        .tell(&Self::displayTriggerIndicatorsChanged, &Self::displayTriggerIndicators);
}

#include "moc_ChScopeFFTDiagramOptions.cpp"

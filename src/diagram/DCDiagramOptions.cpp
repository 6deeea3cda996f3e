#include "DCDiagramOptions.h"

#include <binding/Teardown.h>
#include <binding/Values.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::noValue;
using Config = diagram::DCDiagramConfig;
using Self = DCDiagramOptions;

DCDiagramOptions::DCDiagramOptions(RootModel *root, QObject *parent)
    : QObject(parent)
    , m_config(root ? root->dcDiagramConfig() : nullptr)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    if (valid()) {
        m_connections
            << connect(m_config, &Config::timeAxisAutoScaleChanged, this, &Self::timeAxisAutoScaleChanged)
            << connect(m_config, &Config::timeBaseChanged, this, &Self::timebaseChanged)
            << connect(m_config, &Config::timeOffsetChanged, this, &Self::timeOffsetChanged)
            << connect(m_config, &Config::countAxisAutoScaleChanged, this, &Self::countAxisAutoScaleChanged)
            << connect(m_config, &Config::countScaleChanged, this, &Self::countScaleChanged)
            << connect(m_config, &Config::countOffsetChanged, this, &Self::countOffsetChanged)
            << connect(m_config, &Config::needlesColorChanged, this, &Self::needlePlotColorChanged)
            << connect(m_config, &Config::counter1ColorChanged, this, &Self::counter1PlotColorChanged)
            << connect(m_config, &Config::counter2ColorChanged, this, &Self::counter2PlotColorChanged)
            << connect(m_config, &Config::showPDThresholdCursorChanged, this, &Self::thresholdCursorEnabledChanged)
            << connect(m_config, &Config::showCounter1CursorChanged, this, &Self::counter1ThresholdCursorEnabledChanged)
            << connect(m_config, &Config::showCounter1LimitCursorChanged, this,
                       &Self::counter1LimitCursorEnabledChanged)
            << connect(m_config, &Config::showCounter2CursorChanged, this, &Self::counter2ThresholdCursorEnabledChanged)
            << connect(m_config, &Config::showCounter2LimitCursorChanged, this,
                       &Self::counter2LimitCursorEnabledChanged);
    }
}

DCDiagramOptions::~DCDiagramOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_config; }
bool Self::timeAxisAutoScale() const { return valid() && m_config->timeAxisAutoScale(); }
double Self::timebase() const { return valid() ? m_config->timeBase() : noValue; }
double Self::timeOffset() const { return valid() ? m_config->timeOffset() : noValue; }
double Self::countScale() const { return valid() ? m_config->countScale() : noValue; }
double Self::countOffset() const { return valid() ? m_config->countOffset() : noValue; }
bool Self::countAxisAutoScale() const { return valid() && m_config->countAxisAutoScale(); }
QColor Self::needlePlotColor() const { return valid() ? m_config->needlesColor() : Qt::black; }
QColor Self::counter1PlotColor() const { return valid() ? m_config->counter1Color() : Qt::black; }
QColor Self::counter2PlotColor() const { return valid() ? m_config->counter2Color() : Qt::black; }
bool Self::thresholdCursorEnabled() const { return valid() && m_config->showPDThresholdCursor(); }
bool Self::counter1ThresholdCursorEnabled() const { return valid() && m_config->showCounter1Cursor(); }
bool Self::counter1LimitCursorEnabled() const { return valid() && m_config->showCounter1LimitCursor(); }
bool Self::counter2ThresholdCursorEnabled() const { return valid() && m_config->showCounter2Cursor(); }
bool Self::counter2LimitCursorEnabled() const { return valid() && m_config->showCounter2LimitCursor(); }

void Self::setTimeAxisAutoScale(bool autoScale)
{
    if (valid())
        m_config->setTimeAxisAutoScale(autoScale);
}

void Self::setTimebase(double timeBase)
{
    if (valid() && !timeAxisAutoScale())
        m_config->setTimeBase(timeBase);
}

void Self::setTimeOffset(double timeOffset)
{
    if (valid() && !timeAxisAutoScale())
        m_config->setTimeOffset(timeOffset);
}

void Self::setCountScale(double countScale)
{
    if (valid() && !countAxisAutoScale())
        m_config->setCountScale(countScale);
}

void Self::setCountOffset(double countOffset)
{
    if (valid() && !countAxisAutoScale())
        m_config->setCountOffset(countOffset);
}

void Self::setCountAxisAutoScale(bool autoScale)
{
    if (valid())
        m_config->setCountAxisAutoScale(autoScale);
}

void Self::setNeedlePlotColor(const QColor &color)
{
    if (valid())
        m_config->setNeedlesColor(color);
}

void Self::setCounter1PlotColor(const QColor &color)
{
    if (valid())
        m_config->setCounter1Color(color);
}

void Self::setCounter2PlotColor(const QColor &color)
{
    if (valid())
        m_config->setCounter2Color(color);
}

void Self::setThresholdCursorEnabled(bool enabled)
{
    if (valid())
        m_config->setShowPDThresholdCursor(enabled);
}

void Self::setCounter1ThresholdCursorEnabled(bool enabled)
{
    if (valid())
        m_config->setShowCounter1Cursor(enabled);
}

void Self::setCounter1LimitCursorEnabled(bool enabled)
{
    if (valid())
        m_config->setShowCounter1LimitCursor(enabled);
}

void Self::setCounter2ThresholdCursorEnabled(bool enabled)
{
    if (valid())
        m_config->setShowCounter2Cursor(enabled);
}

void Self::setCounter2LimitCursorEnabled(bool enabled)
{
    if (valid())
        m_config->setShowCounter2LimitCursor(enabled);
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::timeAxisAutoScaleChanged, &Self::timeAxisAutoScale)
        .tell(&Self::timebaseChanged, &Self::timebase)
        .tell(&Self::timeOffsetChanged, &Self::timeOffset)
        .tell(&Self::countAxisAutoScaleChanged, &Self::countAxisAutoScale)
        .tell(&Self::countScaleChanged, &Self::countScale)
        .tell(&Self::countOffsetChanged, &Self::countOffset)
        .tell(&Self::needlePlotColorChanged, &Self::needlePlotColor)
        .tell(&Self::counter1PlotColorChanged, &Self::counter1PlotColor)
        .tell(&Self::counter2PlotColorChanged, &Self::counter2PlotColor)
        .tell(&Self::thresholdCursorEnabledChanged, &Self::thresholdCursorEnabled)
        .tell(&Self::counter1ThresholdCursorEnabledChanged, &Self::counter1ThresholdCursorEnabled)
        .tell(&Self::counter1LimitCursorEnabledChanged, &Self::counter1LimitCursorEnabled)
        .tell(&Self::counter2ThresholdCursorEnabledChanged, &Self::counter2ThresholdCursorEnabled)
        .tell(&Self::counter2LimitCursorEnabledChanged, &Self::counter2LimitCursorEnabled);
}

#include "moc_DCDiagramOptions.cpp"

/*
 * Passes one pass/fail level's switches and thresholds between clients and the host, through a
 * gate that checks each read and write. The constructor ties the host's signals to this object's
 * and the destructor cuts them.
 */
#include "PassFailTest.h"

#include <qelcore/Assessment.h>

using Level = qalvex::brisel::model::PassFailValidatorLevel;
using Self = PassFailTest;

PassFailTest::PassFailTest(QPointer<Level> level, QObject *parent)
    : QObject(parent)
    , m_level(std::move(level))
{
    m_level.announceThrough(this, &Self::voltageThresholdEnabledChanged, &Self::voltageThresholdChanged);
    emit levelEnabledChanged(levelEnabled());
}

PassFailTest::~PassFailTest() { m_level.cutOff(this); }

bool Self::levelEnabled() const { return m_level.enabled(); }
double Self::pdThreshold() const { return m_level.pdThreshold(); }
double Self::mVPDThreshold() const { return m_level.mVPDThreshold(); }
bool Self::voltageThresholdEnabled() const { return m_level.voltageEnabled(); }
double Self::voltageThreshold() const { return m_level.voltage(); }

void Self::setLevelEnabled(bool levelEnabled) { m_level.setEnabled(levelEnabled); }
// Ignored while the level is off, so enable the level before setting its thresholds.
void Self::setPDThreshold(double pdThreshold) { m_level.setThreshold(&Level::setPdThreshold, pdThreshold); }
void Self::setMilliVoltPDThreshold(double mVPDThreshold)
{
    m_level.setThreshold(&Level::setmVPdThreshold, mVPDThreshold);
}
void Self::setVoltageThresholdEnabled(bool voltageThresholdEnabled)
{
    // Reaches the host even while the level is off. Turning this on and then setting a voltage of
    // 500 works with the level still disabled.
    m_level.setVoltageEnabled(voltageThresholdEnabled);
}
void Self::setVoltageThreshold(double voltageThreshold) { m_level.setVoltage(voltageThreshold); }

#include "moc_PassFailTest.cpp"

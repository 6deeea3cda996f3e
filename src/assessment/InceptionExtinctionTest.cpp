/*
 * Passes one level's switches and thresholds between clients and the host. The gate in the member
 * decides on each call whether a value may be read or written, so nothing is checked or stored
 * here.
 */
#include "InceptionExtinctionTest.h"

#include <qelcore/Assessment.h>

using Level = qalvex::brisel::model::InceptionExtinctionAssessorLevel;
using Self = InceptionExtinctionTest;

InceptionExtinctionTest::InceptionExtinctionTest(QPointer<Level> level, QObject *parent)
    : QObject(parent)
    , m_level(std::move(level))
{
    m_level.announceThrough(this, &Self::lockInVoltageEnabledChanged, &Self::lockInVoltageChanged);
    emit levelEnabledChanged(levelEnabled());
}

// The gate's connections call back into this object, so they end before its members do.
InceptionExtinctionTest::~InceptionExtinctionTest() { m_level.cutOff(this); }

bool Self::levelEnabled() const { return m_level.enabled(); }
double Self::pdThreshold() const { return m_level.pdThreshold(); }
double Self::mVPDThreshold() const { return m_level.mVPDThreshold(); }
bool Self::lockInVoltageEnabled() const { return m_level.voltageEnabled(); }
double Self::lockInVoltage() const { return m_level.voltage(); }

void Self::setLevelEnabled(bool levelEnabled) { m_level.setEnabled(levelEnabled); }
void Self::setPDThreshold(double pdThreshold) { m_level.setThreshold(&Level::setPDThreshold, pdThreshold); }
void Self::setMilliVoltPDThreshold(double mVPDThreshold)
{
    m_level.setThreshold(&Level::setmVPDThreshold, mVPDThreshold);
}
void Self::setLockInVoltageEnabled(bool voltageThresholdEnabled) { m_level.setVoltageEnabled(voltageThresholdEnabled); }
// Dropped unless the level and then the lock-in switch are on, so a client sets the voltage last
// of the three.
void Self::setLockInVoltage(double voltageThreshold) { m_level.setVoltage(voltageThreshold); }

#include "moc_InceptionExtinctionTest.cpp"

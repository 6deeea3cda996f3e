#pragma once

#include <binding/Teardown.h>
#include <binding/Wiring.h>

#include <QPointer>

namespace binding {

/// Whether a level's voltage switch can be read and set while the level itself is off.
enum class VoltageSwitch { Independent, NeedsLevelEnabled };

/// One of the host's assessment levels, which may be null or gone. A value behind a switch that is off reads false or
/// NaN and ignores writes.
template <class Level, VoltageSwitch voltageSwitch>
class GatedLevel
{
public:
    explicit GatedLevel(QPointer<Level> level)
        : m_level(std::move(level))
    {}

    /// Wires up the test that holds this level. The two kinds of test name their voltage signals differently.
    template <class Test>
    void announceThrough(Test *test, void (Test::*voltageEnabledChanged)(bool), void (Test::*voltageChanged)(double))
    {
        const auto announcer = [=, this](auto getter, auto changed) {
            return [=, this] { emit(test->*changed)((this->*getter)()); };
        };
        const auto follow = [&](auto hostSignal, auto announce) {
            QObject::connect(test, &Test::levelEnabledChanged, test, announce);
            if (m_level)
                m_connections << QObject::connect(m_level, hostSignal, test, announce);
        };
        follow(&Level::pdThresholdChanged, announcer(&GatedLevel::pdThreshold, &Test::pdThresholdChanged));
        follow(&Level::mVpdThresholdChanged, announcer(&GatedLevel::mVPDThreshold, &Test::mVPDThresholdChanged));
        follow(&Level::voltageThresholdEnabledChanged, announcer(&GatedLevel::voltageEnabled, voltageEnabledChanged));
        follow(&Level::voltageThresholdChanged, announcer(&GatedLevel::voltage, voltageChanged));
        if (m_level) {
            m_connections << reread(m_level, &Level::enabledChanged, test, &Test::levelEnabled,
                                    &Test::levelEnabledChanged);
        }
    }

    /// For the test's destructor: the test falls silent and hears nothing more of the level.
    void cutOff(QObject *test) { binding::cutOff(test, m_connections); }

    bool enabled() const { return m_level && m_level->enabled(); }
    double pdThreshold() const { return enabled() ? m_level->pdThreshold() : noValue; }
    double mVPDThreshold() const { return enabled() ? m_level->mVpdThreshold() : noValue; }
    bool voltageEnabled() const { return hasVoltageSwitch() && m_level->voltageThresholdEnabled(); }
    double voltage() const { return voltageEnabled() ? m_level->voltageThreshold() : noValue; }

    void setEnabled(bool value)
    {
        if (m_level)
            m_level->setEnabled(value);
    }

    /// The host's two kinds of level spell their setters differently.
    template <class Setter>
    void setThreshold(Setter setter, double value)
    {
        if (enabled())
            std::invoke(setter, *m_level, value);
    }

    void setVoltageEnabled(bool value)
    {
        if (hasVoltageSwitch())
            m_level->setVoltageThresholdEnabled(value);
    }

    void setVoltage(double value)
    {
        if (voltageEnabled())
            m_level->setVoltageThreshold(value);
    }

private:
    bool hasVoltageSwitch() const
    {
        return voltageSwitch == VoltageSwitch::Independent ? !m_level.isNull() : enabled();
    }

    QPointer<Level> m_level;
    Connections m_connections;
};

} // namespace binding

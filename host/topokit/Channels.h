/*
 * Models the inputs of an acquisition unit as observable objects whose readings start from the
 * defaults given here. The AC and PD inputs pair a list of gain ranges with an index and its
 * limits, and the scope input works out which trigger modes it can offer from a filter bandwidth.
 * The channels hold no references to each other, so a value that one needs from another, such as
 * that bandwidth, has to be passed in by the caller.
 */
#pragma once

#include <basekit/Devices.h>
#include <basekit/HostObject.h>
#include <basekit/Time.h>

namespace qalvex::som {

// Has no enumerators, but the fixed int base lets any int be cast to it and back unchanged.
enum class PDFilterPresetMode : int {};

class IACChannel : public standin::HostObject
{
    Q_OBJECT
public:
    enum class ACAutoGainMode : int { None, Semi, Full };

    using HostObject::HostObject;
    // The default limits 0 and 2 span the three gain ranges, so a change to the length of the list
    // needs a change to the limits.
    HOST_READING(bool, isVoltageInput, true)
    HOST_READING(double, acLevel, 0.4)
    HOST_READING(QList<double>, acGainRanges, 1.0, 10.0, 100.0)
    HOST_READING(int, minAcGainIndex, 0)
    HOST_READING(int, maxAcGainIndex, 2)
    HOST_READING_AS(int, acGainIndex, acGainChanged, 0)
    HOST_SETTER(int, acGainIndex, setAcGainIndex)
    HOST_VALUE(ACAutoGainMode, acAutoGainMode, setAcAutoGainMode, ACAutoGainMode::Full)
    HOST_READING(bool, autoGainSettled, true)
};

class IPDEventChannel : public standin::HostObject
{
    Q_OBJECT
public:
    // A type apart from ACAutoGainMode although the enumerators match, so neither converts to the
    // other without a cast.
    enum class PDAutoGainMode : int { None, Semi, Full };

    using HostObject::HostObject;
    HOST_READING(bool, isGatingChannel, false)
    HOST_READING(double, bandwidth, 300e3)
    HOST_BARE_READING(qalvex::utilities::Timespan, pdFilterDeadTimeFromBW,
                      qalvex::utilities::Timespan::fromSeconds(4e-6))
    HOST_READING(double, pdLevelInVolts, 0.02)
    HOST_READING(QList<double>, pdGainRanges, 1.0, 4.0, 16.0, 64.0)
    HOST_READING(int, minPdGainIndex, 0)
    HOST_READING(int, maxPdGainIndex, 3)
    HOST_READING_AS(int, pdGainIndex, pdGainChanged, 0)
    HOST_SETTER(int, pdGainIndex, setPdGainIndex)
    HOST_VALUE(PDAutoGainMode, pdAutoGainMode, setPdAutoGainMode, PDAutoGainMode::Full)
    HOST_READING(bool, autoGainSettled, true)
};

/// The PD input of a unit that also reports the current in its filter. Callers know the property only by name.
class CicPDEventChannel : public IPDEventChannel
{
    Q_OBJECT
    Q_PROPERTY(qreal cicRMSInAmpere READ cicRMSInAmpere NOTIFY cicRMSInAmpereChanged)
public:
    using IPDEventChannel::IPDEventChannel;
    // Declared only in this subclass, so a lookup by name also shows whether the input reports the
    // current.
    HOST_READING(qreal, cicRMSInAmpere, 2e-6)
};

class IRIVChannel : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(double, calibrationFactor, 1.0)
    HOST_READING(qalvex::utilities::Timespan, dwellTime, qalvex::utilities::Timespan::fromSeconds(1))
};

class IScopeChannel : public standin::HostObject
{
    Q_OBJECT
public:
    // Always and Never are values of the type, but supportedTriggerModes does not offer them.
    enum class TriggerMode : int { Auto, Edge, Peak, PDEvent, Always, Never, PDEventWindow };
    enum class TriggerSlope : int { FallingEdge, NegativePeak, RisingEdge, PositivePeak, EitherEdge, EitherPeak };

    using HostObject::HostObject;
    HOST_VALUE(TriggerMode, triggerMode, setTriggerMode, TriggerMode::Auto)
    HOST_VALUE(TriggerSlope, triggerSlope, setTriggerSlope, TriggerSlope::RisingEdge)
    HOST_VALUE(double, triggerThreshold, setTriggerThreshold, 0.01)
    HOST_VALUE(int, averagingCount, setAveragingCount, 1)
    HOST_VALUE(qalvex::utilities::Timespan, preTriggerTime, setPreTriggerTime,
               qalvex::utilities::Timespan::fromSeconds(1e-6))
    HOST_READING(QList<int>, supportedAveragingCounts, 1, 4, 16)
    HOST_BARE_READING(QList<TriggerSlope>, supportedTriggerSlopes, TriggerSlope::FallingEdge, TriggerSlope::RisingEdge,
                      TriggerSlope::EitherEdge)

    /// Triggering on PD events needs a filter of at most 1 MHz.
    QList<TriggerMode> supportedTriggerModes(double bandwidth) const
    {
        QList<TriggerMode> modes{TriggerMode::Auto, TriggerMode::Edge, TriggerMode::Peak};
        // The limit itself still counts: 300 kHz and 1 MHz give five modes, 3 MHz gives three. The
        // answer holds for the given bandwidth only and must be asked for again after a filter
        // change.
        if (bandwidth <= 1e6)
            modes << TriggerMode::PDEvent << TriggerMode::PDEventWindow;
        return modes;
    }

signals:
    void supportedTriggerModesChanged();
};

// sendCommand ignores the result of accept and stores nothing in this class. Received data is
// announced separately, through receivedDataChanged.
class IAuxChannel : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(bool, deviceConnected, true)
    HOST_READING(devices::SerialNumber, serialNumber, devices::DeviceType::Other, "AX0001")

    void sendCommand(unsigned char command, const QByteArray &data) { accept("sendCommand", command, data); }

signals:
    void receivedDataChanged(devices::kelvo::KelvoCommand command);
};

} // namespace qalvex::som

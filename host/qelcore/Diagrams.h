/*
 * Holds the display settings of the diagrams, mostly one object per channel and diagram kind. The
 * per-channel objects live in ChannelParts, and the configuration classes reach them through a
 * ChannelLookup whose copies share one table. A caller asks DiagramConfigurationModel for a
 * diagram's configuration, passes it a channel node and gets a guarded pointer to that channel's
 * settings. Setters ask accept first and change state only when it agrees.
 */
#pragma once

#include <pulsekit/PDScope.h>
#include <qelcore/ChannelTable.h>
#include <qelcore/Config.h>

#include <QColor>

#include <array>

namespace qalvex::brisel::model::diagram {

/// Keeps its limits and its threshold once for charge and once for PD voltage. A signal does not say for which.
class ChargeDiagramModel : public standin::HostObject
{
    Q_OBJECT
public:
    // Two independent choices are kept in one value, so scale and polarity change together and a
    // single setting covers both.
    struct ViewMode
    {
        int scale = 0;    ///< 0 linear, 1 logarithmic
        int polarity = 0; ///< 0 unipolar, 1 bipolar

        bool operator==(const ViewMode &) const = default;
        friend QString toLogText(ViewMode mode) { return standin::describe(QList{mode.scale, mode.polarity}); }
    };

    using HostObject::HostObject;
    // The measurement mode is a reading without a public setter here. ChannelParts drives it from
    // the PD filter through pdMeasurementModeBecomes.
    HOST_VALUE(ViewMode, viewMode, setViewMode, ViewMode())
    HOST_VALUE(bool, ditheringEnabled, setDitheringEnabled, false)
    HOST_READING(PDMeasurementMode, pdMeasurementMode, PDMeasurementMode::Charge)

    double qMax(PDMeasurementMode mode) const { return m_axes[indexOf(mode)].max; }
    // Passing Current reads the axis of the mode in force, so the answer can differ after a mode
    // change although no limit was set.
    double qMin(PDMeasurementMode mode) const { return m_axes[indexOf(mode)].min; }
    double pdThreshold(PDMeasurementMode mode) const { return m_axes[indexOf(mode)].threshold; }
    PDThresholdMode pdThresholdMode(PDMeasurementMode mode) const { return m_axes[indexOf(mode)].thresholdMode; }

    // With Charge in force, setQMax(0.5, PDVoltage) addresses the second axis and emits nothing,
    // while setQMax(2e-9, Charge) addresses the first and can emit. A listener that shows the
    // limits must therefore read them again when the measurement mode changes.
    void setQMax(double value, PDMeasurementMode mode)
    {
        // The order matters: a call that accept turns down never reaches the axis, and the signal
        // goes out after the value is stored, so a slot that reads the limit back gets the new
        // one.
        if (accept("setQMax", value, mode) && changes(&Axis::max, value, mode))
            emit qMaxChanged(value);
    }

    void setQMin(double value, PDMeasurementMode mode)
    {
        if (accept("setQMin", value, mode) && changes(&Axis::min, value, mode))
            emit qMinChanged(value);
    }

    void setPDThreshold(double value, PDMeasurementMode mode)
    {
        if (accept("setPDThreshold", value, mode) && changes(&Axis::threshold, value, mode))
            emit pdThresholdChanged(value);
    }

    // The threshold and its mode are stored separately. Choosing Manual or Automatic leaves the
    // threshold value as it was, and setting a threshold does not switch the mode.
    void setPDThresholdMode(PDThresholdMode value, PDMeasurementMode mode)
    {
        if (accept("setPDThresholdMode", value, mode) && changes(&Axis::thresholdMode, value, mode))
            emit pdThresholdModeChanged(value);
    }

signals:
    // Only for the measurement mode in force.
    void qMaxChanged(double value);
    void qMinChanged(double value);
    void pdThresholdChanged(double value);
    void pdThresholdModeChanged(PDThresholdMode mode);

private:
    struct Axis
    {
        double min;
        double max;
        double threshold;
        PDThresholdMode thresholdMode = PDThresholdMode::Automatic;
    };

    // Current is first replaced by the mode in force. Charge then gives 0 and anything else gives
    // 1, so with PDVoltage in force both Current and PDVoltage give 1.
    size_t indexOf(PDMeasurementMode mode) const
    {
        return (mode == PDMeasurementMode::Current ? pdMeasurementMode() : mode) == PDMeasurementMode::Charge ? 0 : 1;
    }

    template <class T>
    bool changes(T Axis::*member, T value, PDMeasurementMode mode)
    {
        // The store must stay on the left of the &&. With the operands swapped, a value for the
        // mode not in force would be dropped instead of being kept silently.
        return store(m_axes[indexOf(mode)].*member, value) && indexOf(mode) == indexOf(PDMeasurementMode::Current);
    }

    // The order must match indexOf: charge first, PD voltage second. Each threshold starts at half
    // the lower limit, 0.5e-12 for 1e-12 and 50e-6 for 1e-4, and both start in automatic mode.
    std::array<Axis, 2> m_axes{Axis{1e-12, 1e-9, 0.5e-12}, Axis{1e-4, 1.0, 50e-6}};
};

class PRPDDiagramChannelConfig : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, needlesEnabled, setNeedlesEnabled, false)
};

class VIRDAConfiguration : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, starEnabled, setStarEnabled, false)
    HOST_VALUE(bool, gridEnabled, setGridEnabled, false)
    HOST_VALUE(bool, gridLabelEnabled, setGridLabelEnabled, false)
    HOST_VALUE(bool, backgroundPRPDEnabled, setBackgroundPRPDEnabled, false)
};

// Besides its axes, this configuration owns a scope object and keeps a list of selected channels,
// which changes one address at a time.
class PDScopeDiagramChannelConfig : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, voltageAxisAutoScale, setVoltageAxisAutoScale, false)
    HOST_VALUE(double, voltageAxisScale, setVoltageAxisScale, 1.0)
    HOST_VALUE(double, voltageAxisOffset, setVoltageAxisOffset, 0.0)
    HOST_VALUE(double, timeAxisScale, setTimeAxisScale, 1.0)
    HOST_VALUE(double, timeAxisOffset, setTimeAxisOffset, 0.0)
    HOST_VALUE(bool, showTriggerIndication, setShowTriggerIndication, false)
    HOST_READING(QList<som::SOMAddress>, selectedChannels, QList<som::SOMAddress>())

    QPointer<algo::pd::PDScope> pdScope() const { return m_scope; }

    // The list keeps the order of selection and holds an address once. From A, B, selecting A
    // again leaves A, B; deselecting A gives B; selecting A once more gives B, A. Deselecting an
    // address that is not in the list changes nothing.
    void setChannelSelected(const som::SOMAddress &address, bool selected)
    {
        auto addresses = selectedChannels();
        if (!selected)
            addresses.removeAll(address);
        else if (!addresses.contains(address))
            addresses << address;
        // The edit was made on a copy, so a refused call just discards it and the published list
        // stays whole.
        if (accept("setChannelSelected", address, selected))
            selectedChannelsBecomes(addresses);
    }

private:
    // The scope is a Qt child of this configuration and dies with it. The pointer only observes,
    // so users of pdScope must expect null if the scope is destroyed earlier.
    QPointer<algo::pd::PDScope> m_scope = new algo::pd::PDScope(this);
};

class PDFFTDiagramChannelConfig : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, dbmAxisAutoScale, setDbmAxisAutoScale, false)
    HOST_VALUE(double, dbmAxisScale, setDbmAxisScale, 1.0)
    HOST_VALUE(double, dbmAxisOffset, setDbmAxisOffset, 0.0)
    HOST_VALUE(double, freqAxisScale, setFreqAxisScale, 1.0)
    HOST_VALUE(double, freqAxisOffset, setFreqAxisOffset, 0.0)
    HOST_VALUE(bool, showTriggerIndication, setShowTriggerIndication, false)
    HOST_VALUE(config::FFTWindowType, fftWindowType, setFFTWindowType, config::FFTWindowType::Hann)
    HOST_ACTION(takeFFTSnapshot)
    HOST_ACTION(clearFFTSnapshots)
};

// Common axis settings for the QV and trend diagrams. A change to a default here reaches both.
class XYDiagramConfig : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, xAutoScale, setXAutoScale, false)
    HOST_VALUE(double, xScale, setXScale, 1.0)
    HOST_VALUE(double, xOffset, setXOffset, 0.0)
    HOST_VALUE(bool, yAutoScale, setYAutoScale, false)
    HOST_VALUE(double, yScale, setYScale, 1.0)
    HOST_VALUE(double, yOffset, setYOffset, 0.0)
};

class QVDiagramChannelConfig : public XYDiagramConfig
{
    Q_OBJECT
public:
    using XYDiagramConfig::XYDiagramConfig;
    // Charge and voltage are chosen separately. Both settings have the same type, so the compiler
    // does not stop a voltage quantity from being set as the charge.
    HOST_VALUE(staging::MeasuredQuantity::Type, chargeQuantity, setChargeQuantity, staging::MeasuredQuantity::QIec)
    HOST_VALUE(staging::MeasuredQuantity::Type, voltageQuantity, setVoltageQuantity,
               staging::MeasuredQuantity::AcVoltageRms)
};

class TrendDiagramChannelConfig : public XYDiagramConfig
{
    Q_OBJECT
public:
    using XYDiagramConfig::XYDiagramConfig;
    HOST_VALUE(staging::MeasuredQuantity::Type, selectedQuantity, setSelectedQuantity, staging::MeasuredQuantity::QIec)
};

class HQDiagramChannelConfig : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_VALUE(bool, autoScale, setAutoScale, false)
    HOST_VALUE(config::ScaleMode, scaleMode, setScaleMode, config::ScaleMode::Linear)
    HOST_VALUE(double, yMax, setYMax, 1000.0)
};

// Holds the DC settings that differ by channel; those common to all channels, such as the time
// axis and the counter colours, are in DCDiagramConfig. Thresholds come in pairs, one for charge
// and one for voltage, because the two have different scales.
class DCDiagramChannelConfig : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    // The counters start with different durations but the same proportion: 30 for 1800 seconds and
    // 10 for 600 seconds are both one per minute. Both are disabled at first.
    HOST_VALUE(double, dcThresholdCharge, setDCThresholdCharge, 1e-12)
    HOST_VALUE(double, dcThresholdVoltage, setDCThresholdVoltage, 1e-3)
    HOST_VALUE(bool, counter1Enabled, setCounter1Enabled, false)
    HOST_VALUE(double, counter1ChargeThreshold, setCounter1ChargeThreshold, 2e-9)
    HOST_VALUE(double, counter1VoltageThreshold, setCounter1VoltageThreshold, 0.1)
    HOST_VALUE(utilities::Timespan, counter1Duration, setCounter1Duration, utilities::Timespan::fromSeconds(1800))
    HOST_VALUE(qulonglong, counter1Limit, setCounter1Limit, 30)
    HOST_VALUE(bool, counter2Enabled, setCounter2Enabled, false)
    HOST_VALUE(double, counter2ChargeThreshold, setCounter2ChargeThreshold, 2e-9)
    HOST_VALUE(double, counter2VoltageThreshold, setCounter2VoltageThreshold, 0.1)
    HOST_VALUE(utilities::Timespan, counter2Duration, setCounter2Duration, utilities::Timespan::fromSeconds(600))
    HOST_VALUE(qulonglong, counter2Limit, setCounter2Limit, 10)

    HOST_VALUE(bool, voltageAxisAutoScale, setVoltageAxisAutoScale, false)
    HOST_VALUE(double, voltageScale, setVoltageScale, 1.0)
    HOST_VALUE(double, voltageOffset, setVoltageOffset, 0.0)
    HOST_VALUE(bool, pdAxisAutoScale, setPDAxisAutoScale, false)
    HOST_VALUE(double, chargeScale, setChargeScale, 1.0)
    HOST_VALUE(double, chargeOffset, setChargeOffset, 0.0)
    HOST_VALUE(double, pdVoltageScale, setPDVoltageScale, 1.0)
    HOST_VALUE(double, pdVoltageOffset, setPDVoltageOffset, 0.0)
    HOST_VALUE(som::SOMAddress, voltageSource, setVoltageSource, som::SOMAddress())
};

// Combines one set of shared axis, colour and cursor settings with access to each channel's own DC
// configuration.
class DCDiagramConfig : public standin::HostObject
{
    Q_OBJECT
public:
    DCDiagramConfig(standin::ChannelLookup channels, QObject *parent)
        : HostObject(parent)
        , m_channels(std::move(channels))
    {}

    HOST_VALUE(bool, timeAxisAutoScale, setTimeAxisAutoScale, false)
    HOST_VALUE(double, timeBase, setTimeBase, 1.0)
    HOST_VALUE(double, timeOffset, setTimeOffset, 0.0)
    HOST_VALUE(bool, countAxisAutoScale, setCountAxisAutoScale, false)
    HOST_VALUE(double, countScale, setCountScale, 1.0)
    HOST_VALUE(double, countOffset, setCountOffset, 0.0)
    HOST_VALUE(QColor, needlesColor, setNeedlesColor, Qt::darkGray)
    HOST_VALUE(QColor, counter1Color, setCounter1Color, Qt::darkGreen)
    HOST_VALUE(QColor, counter2Color, setCounter2Color, Qt::darkBlue)
    HOST_VALUE(bool, showPDThresholdCursor, setShowPDThresholdCursor, false)
    HOST_VALUE(bool, showCounter1Cursor, setShowCounter1Cursor, false)
    HOST_VALUE(bool, showCounter1LimitCursor, setShowCounter1LimitCursor, false)
    HOST_VALUE(bool, showCounter2Cursor, setShowCounter2Cursor, false)
    HOST_VALUE(bool, showCounter2LimitCursor, setShowCounter2LimitCursor, false)

    QPointer<DCDiagramChannelConfig> channelConfig(const QPointer<som::ChannelGroupNode> &node) const
    {
        // A node that is not in the table gives a null pointer, as does a channel whose DC
        // configuration has been destroyed.
        return m_channels.find(node, &standin::ChannelParts::dcDiagram);
    }

private:
    // This copy shares its table with the lookup it came from, so channels added or removed later
    // are seen here too.
    standin::ChannelLookup m_channels;
};

/// Finds one diagram's settings for a channel. Some diagrams call them a model, some a config.
template <auto part>
struct PerChannel
{
    // The member pointer in the template argument picks the diagram and thereby fixes the return
    // type, so each alias below needs no code of its own. Both names return the same object.
    auto config(const QPointer<som::ChannelGroupNode> &node) const { return channels.find(node, part); }
    auto model(const QPointer<som::ChannelGroupNode> &node) const { return config(node); }

    // This has to stay the only member without an initializer, and the struct an aggregate,
    // because the configurations are built as {m_channels}.
    standin::ChannelLookup channels;
};

using ChargeDiagramConfiguration = PerChannel<&standin::ChannelParts::chargeDiagram>;
using PRPDDiagramConfig = PerChannel<&standin::ChannelParts::prpdDiagram>;
using LOMBEDiagramConfiguration = PerChannel<&standin::ChannelParts::lombeDiagram>;
using HQDiagramConfig = PerChannel<&standin::ChannelParts::hqDiagram>;
using PDScopeDiagramConfig = PerChannel<&standin::ChannelParts::scopeDiagram>;
using PDFFTDiagramConfig = PerChannel<&standin::ChannelParts::fftDiagram>;
using QVDiagramConfig = PerChannel<&standin::ChannelParts::qvDiagram>;
using TrendDiagramConfig = PerChannel<&standin::ChannelParts::trendDiagram>;

// Entry point to the diagram settings. It hands out small lookup objects by value and owns just
// one configuration itself.
class DiagramConfigurationModel : public QObject
{
    Q_OBJECT
public:
    DiagramConfigurationModel(standin::ChannelLookup channels, QObject *parent)
        : QObject(parent)
        , m_channels(std::move(channels))
    {}

    // The returned object may be kept: it holds its own share of the table and does not refer back
    // to this model.
    ChargeDiagramConfiguration chargeDiagramConfig() const { return {m_channels}; }
    PRPDDiagramConfig prpdConfig() const { return {m_channels}; }
    LOMBEDiagramConfiguration lombeDiagramConfig() const { return {m_channels}; }
    HQDiagramConfig hqDiagramConfig() const { return {m_channels}; }
    // One configuration for the whole model, separate from the per-channel objects of the same
    // type that lombeDiagramConfig finds.
    QPointer<VIRDAConfiguration> virdaConfig() const { return m_virda; }

private:
    standin::ChannelLookup m_channels;
    QPointer<VIRDAConfiguration> m_virda = new VIRDAConfiguration(this);
};

} // namespace qalvex::brisel::model::diagram

namespace qalvex::brisel::model::qv {

/// It has one recording flag, whichever channel is named.
class QVController : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(bool, recording, false)

    void setRecording(const som::SOMAddress &address, bool recording)
    {
        // The address goes no further than accept. Starting with channel A and stopping with
        // channel B therefore ends the same recording.
        if (accept("setRecording", address, recording))
            recordingBecomes(recording);
    }

    // There is no diagram content to drop here, so the call ends with accept and its result is not
    // needed.
    void clearDiagram(const som::SOMAddress &address) { accept("clearDiagram", address); }
};

} // namespace qalvex::brisel::model::qv

/*
 * Presents the display settings of one DC diagram to scripting clients as Qt properties: axis
 * scaling, plot colours and cursor switches. A client reads a setting through its getter, writes
 * it through the matching slot and hears of changes through the notify signal, which carries the
 * value. The settings are reached through a guarded pointer to the host's configuration, so the
 * object can outlive what it describes. Properties, slots and signals together form the interface
 * that clients bind to, so renaming or retyping one affects scripts as well as C++ callers.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QColor>
#include <QObject>
#include <QPointer>

/// What all channels share of the DC diagram.
/// A scale or offset written while its axis auto-scales is ignored.
/// When the host objects go, `valid` turns false without a signal.
class SCRIPTBRIDGE_EXPORT DCDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{616648A5-DD88-4657-A60B-7CC6F0B47F29}")
    Q_CLASSINFO("InterfaceID", "{6D1CA788-58EB-4CA8-9F7D-586F6B9BB024}")
    Q_CLASSINFO("EventsID", "{1BA21FAD-E529-4B11-9CA8-7A66F766297B}")
    Q_CLASSINFO("CoClassAlias", "DCDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "DCDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool timeAxisAutoScale READ timeAxisAutoScale WRITE setTimeAxisAutoScale NOTIFY timeAxisAutoScaleChanged)
    Q_PROPERTY(double timebase READ timebase WRITE setTimebase NOTIFY timebaseChanged)
    Q_PROPERTY(double timeOffset READ timeOffset WRITE setTimeOffset NOTIFY timeOffsetChanged)
    Q_PROPERTY(double countScale READ countScale WRITE setCountScale NOTIFY countScaleChanged)
    Q_PROPERTY(double countOffset READ countOffset WRITE setCountOffset NOTIFY countOffsetChanged)
    Q_PROPERTY(
        bool countAxisAutoScale READ countAxisAutoScale WRITE setCountAxisAutoScale NOTIFY countAxisAutoScaleChanged)
    Q_PROPERTY(QColor needlePlotColor READ needlePlotColor WRITE setNeedlePlotColor NOTIFY needlePlotColorChanged)
    Q_PROPERTY(
        QColor counter1PlotColor READ counter1PlotColor WRITE setCounter1PlotColor NOTIFY counter1PlotColorChanged)
    Q_PROPERTY(
        QColor counter2PlotColor READ counter2PlotColor WRITE setCounter2PlotColor NOTIFY counter2PlotColorChanged)
    Q_PROPERTY(bool thresholdCursorEnabled READ thresholdCursorEnabled WRITE setThresholdCursorEnabled NOTIFY
                   thresholdCursorEnabledChanged)
    Q_PROPERTY(bool counter1ThresholdCursorEnabled READ counter1ThresholdCursorEnabled WRITE
                   setCounter1ThresholdCursorEnabled NOTIFY counter1ThresholdCursorEnabledChanged)
    Q_PROPERTY(bool counter1LimitCursorEnabled READ counter1LimitCursorEnabled WRITE setCounter1LimitCursorEnabled
                   NOTIFY counter1LimitCursorEnabledChanged)
    Q_PROPERTY(bool counter2ThresholdCursorEnabled READ counter2ThresholdCursorEnabled WRITE
                   setCounter2ThresholdCursorEnabled NOTIFY counter2ThresholdCursorEnabledChanged)
    Q_PROPERTY(bool counter2LimitCursorEnabled READ counter2LimitCursorEnabled WRITE setCounter2LimitCursorEnabled
                   NOTIFY counter2LimitCursorEnabledChanged)

public:
    // No member holds `root`; beyond construction the class keeps only the guarded configuration
    // pointer and its connections.
    DCDiagramOptions(qalvex::brisel::model::RootModel *root, QObject *parent);
    ~DCDiagramOptions() override;

    // Clients can't write this one. Read it afresh before relying on the other values, since a
    // result kept from an earlier call or signal may be out of date.
    bool valid() const;
    bool timeAxisAutoScale() const;
    double timebase() const;
    double timeOffset() const;
    double countScale() const;
    double countOffset() const;
    bool countAxisAutoScale() const;
    // Colours are returned by value: changing the returned QColor leaves the diagram alone until
    // it is passed to the setter.
    QColor needlePlotColor() const;
    QColor counter1PlotColor() const;
    QColor counter2PlotColor() const;
    bool thresholdCursorEnabled() const;
    bool counter1ThresholdCursorEnabled() const;
    bool counter1LimitCursorEnabled() const;
    bool counter2ThresholdCursorEnabled() const;
    bool counter2LimitCursorEnabled() const;

public slots:
    // Order matters for a fixed scale: with auto-scaling on, `setTimebase(5.0)` has no effect,
    // while `setTimeAxisAutoScale(false)` followed by `setTimebase(5.0)` is taken up.
    void setTimeAxisAutoScale(bool autoScale);
    // Returns nothing, so a client that must know whether the value was taken reads `timebase`
    // back.
    void setTimebase(double timeBase);
    void setTimeOffset(double timeOffset);
    void setCountScale(double countScale);
    void setCountOffset(double countOffset);
    // Governs the count scale and offset only; the time axis has its own switch.
    void setCountAxisAutoScale(bool autoScale);
    void setNeedlePlotColor(const QColor &color);
    void setCounter1PlotColor(const QColor &color);
    void setCounter2PlotColor(const QColor &color);
    // The five cursor switches are separate, with no call that sets several together.
    void setThresholdCursorEnabled(bool enabled);
    void setCounter1ThresholdCursorEnabled(bool enabled);
    void setCounter1LimitCursorEnabled(bool enabled);
    void setCounter2ThresholdCursorEnabled(bool enabled);
    void setCounter2LimitCursorEnabled(bool enabled);

signals:
    void validChanged(bool valid);
    void timeAxisAutoScaleChanged(bool timeAxisAutoScale);
    void timebaseChanged(double timebase);
    void timeOffsetChanged(double timeOffset);
    void countAxisAutoScaleChanged(bool countAxisAutoScale);
    void countScaleChanged(double countScale);
    void countOffsetChanged(double countOffset);
    void needlePlotColorChanged(const QColor &color);
    void counter1PlotColorChanged(const QColor &color);
    void counter2PlotColorChanged(const QColor &color);
    void thresholdCursorEnabledChanged(bool enabled);
    void counter1ThresholdCursorEnabledChanged(bool enabled);
    void counter1LimitCursorEnabledChanged(bool enabled);
    void counter2ThresholdCursorEnabledChanged(bool enabled);
    void counter2LimitCursorEnabledChanged(bool enabled);

private:
    // Takes no arguments, so whatever it reports must be in place before the call.
    void announceAll();

    // Not owned. QPointer turns null when the configuration is destroyed, so test it before each
    // use, and again after emitting a signal, as a receiver may have brought that about.
    QPointer<qalvex::brisel::model::diagram::DCDiagramConfig> m_config;
    // Members are destroyed before the QObject base, which is where Qt drops the remaining
    // connections; a host signal arriving in between would find `m_config` already gone.
    binding::Connections m_connections;
};

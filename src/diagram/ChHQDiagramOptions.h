/*
 * Offers the y-axis settings of one channel's HQ diagram as Qt properties, which are read through
 * getters, changed through slots and watched through signals. Only valid has no setter. The
 * channel's config is watched through a QPointer rather than owned, and the list of connections is
 * kept beside it.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// One channel's HQ diagram, whose y axis counts pulses.
class SCRIPTBRIDGE_EXPORT ChHQDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{12bbbfb0-618c-4d29-9905-5502ca4f9878}")
    Q_CLASSINFO("InterfaceID", "{629317d1-0e4c-4c62-9673-7a350703006e}")
    Q_CLASSINFO("EventsID", "{eff1bce1-3df4-431a-94f9-670b115deb62}")
    Q_CLASSINFO("CoClassAlias", "ChHQDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "ChHQDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool autoscaleYAxis READ autoscaleYAxis WRITE setAutoscaleYAxis NOTIFY autoscaleYAxisChanged)
    Q_PROPERTY(bool logscaleYAxis READ logscaleYAxis WRITE setLogscaleYAxis NOTIFY logscaleYAxisChanged)
    /// The top of the y axis. A write is ignored while the axis auto-scales.
    Q_PROPERTY(double maxPulses READ maxPulses WRITE setMaxPulses NOTIFY maxPulsesChanged)

public:
    ChHQDiagramOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChHQDiagramOptions() override;

    bool valid() const;
    bool autoscaleYAxis() const;
    bool logscaleYAxis() const;
    double maxPulses() const;

public slots:
    void setAutoscaleYAxis(bool autoscaleYAxis);
    void setLogscaleYAxis(bool logscaleYAxis);
    // For a fixed top, switch auto-scaling off first and then write the number; in the other order
    // the number is dropped.
    void setMaxPulses(double maxPulses);

signals:
    void validChanged(bool valid);
    void autoscaleYAxisChanged(bool autoscaleYAxis);
    void logscaleYAxisChanged(bool logscaleYAxis);
    void maxPulsesChanged(double maxPulses);

private:
    void announceAll();

    // Turns null by itself when the config is deleted, so no dangling pointer stays behind.
    QPointer<qalvex::brisel::model::diagram::HQDiagramChannelConfig> m_config;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChHQDiagramOptions *)

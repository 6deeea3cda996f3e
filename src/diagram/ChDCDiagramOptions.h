#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

class QelChannel;

/// One channel's part of the DC diagram.
/// A scale or offset written while its axis auto-scales is ignored.
/// When the host objects go, `valid` turns false without a signal.
class SCRIPTBRIDGE_EXPORT ChDCDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{3B97A2E7-1345-4E70-8448-34C279A45461}")
    Q_CLASSINFO("InterfaceID", "{0C7AAAC3-2E1D-4202-ADE1-F05E86283AF4}")
    Q_CLASSINFO("EventsID", "{CA44FF53-9651-4042-ACDD-6C8B73D1E555}")
    Q_CLASSINFO("CoClassAlias", "ChDCDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "ChDCDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool dcVoltageAxisAutoScale READ dcVoltageAxisAutoScale WRITE setDCVoltageAxisAutoScale NOTIFY
                   dcVoltageAxisAutoScaleChanged)
    Q_PROPERTY(
        double dcVoltageAxisScale READ dcVoltageAxisScale WRITE setDCVoltageAxisScale NOTIFY dcVoltageAxisScaleChanged)
    Q_PROPERTY(double dcVoltageAxisOffset READ dcVoltageAxisOffset WRITE setDCVoltageAxisOffset NOTIFY
                   dcVoltageAxisOffsetChanged)
    Q_PROPERTY(bool pdAxisAutoScale READ pdAxisAutoScale WRITE setPDAxisAutoScale NOTIFY pdAxisAutoScaleChanged)
    Q_PROPERTY(
        double pdAxisChargeScale READ pdAxisChargeScale WRITE setPDAxisChargeScale NOTIFY pdAxisChargeScaleChanged)
    Q_PROPERTY(
        double pdAxisChargeOffset READ pdAxisChargeOffset WRITE setPDAxisChargeOffset NOTIFY pdAxisChargeOffsetChanged)
    Q_PROPERTY(
        double pdAxisVoltageScale READ pdAxisVoltageScale WRITE setPDAxisVoltageScale NOTIFY pdAxisVoltageScaleChanged)
    Q_PROPERTY(double pdAxisVoltageOffset READ pdAxisVoltageOffset WRITE setPDAxisVoltageOffset NOTIFY
                   pdAxisVoltageOffsetChanged)

public:
    ChDCDiagramOptions(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
                       qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChDCDiagramOptions() override;

    bool valid() const;
    bool dcVoltageAxisAutoScale() const;
    double dcVoltageAxisScale() const;
    double dcVoltageAxisOffset() const;
    bool pdAxisAutoScale() const;
    double pdAxisChargeScale() const;
    double pdAxisChargeOffset() const;
    double pdAxisVoltageScale() const;
    double pdAxisVoltageOffset() const;

public slots:
    /// A new channel, owned by the caller. It is not valid when there is no source.
    QelChannel *dcVoltageSource() const;
    void setDCVoltageAxisAutoScale(bool autoScale);
    void setDCVoltageAxisScale(double dcVoltageAxisScale);
    void setDCVoltageAxisOffset(double dcVoltageAxisOffset);
    void setPDAxisAutoScale(bool autoScale);
    void setPDAxisChargeScale(double pdAxisChargeScale);
    void setPDAxisChargeOffset(double pdAxisChargeOffset);
    void setPDAxisVoltageScale(double pdAxisVoltageScale);
    void setPDAxisVoltageOffset(double pdAxisVoltageOffset);
    /// Null, or a channel that is not valid, clears the source.
    void setDCVoltageSource(QelChannel *dcVoltageSource);

signals:
    void validChanged(bool valid);
    void dcVoltageAxisAutoScaleChanged(bool autoScale);
    void dcVoltageAxisScaleChanged(double dcVoltageAxisScale);
    void dcVoltageAxisOffsetChanged(double dcVoltageAxisOffset);
    void pdAxisAutoScaleChanged(bool autoScale);
    void pdAxisChargeScaleChanged(double pdAxisChargeScale);
    void pdAxisChargeOffsetChanged(double pdAxisChargeOffset);
    void pdAxisVoltageScaleChanged(double pdAxisVoltageScale);
    void pdAxisVoltageOffsetChanged(double pdAxisVoltageOffset);
    void dcVoltageSourceChanged();

private:
    void announceAll();

    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<qalvex::brisel::model::diagram::DCDiagramChannelConfig> m_config;
    binding::Connections m_connections;
};

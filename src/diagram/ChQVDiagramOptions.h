/*
 * Declares the script-facing control of one channel's diagram of PD over voltage: the two plotted
 * quantities, the scaling of both axes, and capture. Properties reach a config and slots such as
 * startCapture reach a controller, both watched and not owned. The two enums share their numbers
 * with the host's quantity type, which lets values be cast in either direction.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// One channel's diagram of a PD quantity over a voltage.
/// A scale or offset written while its axis auto-scales is ignored.
class SCRIPTBRIDGE_EXPORT ChQVDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{85d1b9b2-5ae3-4a5c-aaef-3b917a27f396}")
    Q_CLASSINFO("InterfaceID", "{2154c0ee-b34c-405f-a05d-cbe1ec27c8d1}")
    Q_CLASSINFO("EventsID", "{440ca7e7-aa39-40f0-bbb3-3d928c646550}")
    Q_CLASSINFO("CoClassAlias", "ChQVDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "ChQVDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// The host keeps one flag for all channels' QV diagrams.
    Q_PROPERTY(bool capturing READ capturing NOTIFY capturingChanged)
    /// A voltage in mV-PD mode and a charge otherwise. Any other write is answered with the unchanged quantity.
    Q_PROPERTY(PDQty pdQuantity READ pdQuantity WRITE setPDQuantity NOTIFY pdQuantityChanged)
    Q_PROPERTY(VoltageQty voltageQuantity READ voltageQuantity WRITE setVoltageQuantity NOTIFY voltageQuantityChanged)
    Q_PROPERTY(bool autoscaleVAxis READ autoscaleVAxis WRITE setAutoscaleVAxis NOTIFY autoscaleVAxisChanged)
    Q_PROPERTY(bool autoscalePDAxis READ autoscalePDAxis WRITE setAutoscalePDAxis NOTIFY autoscalePDAxisChanged)
    Q_PROPERTY(double vScale READ vScale WRITE setVScale NOTIFY vScaleChanged)
    Q_PROPERTY(double vOffset READ vOffset WRITE setVOffset NOTIFY vOffsetChanged)
    Q_PROPERTY(double pdScale READ pdScale WRITE setPDScale NOTIFY pdScaleChanged)
    Q_PROPERTY(double pdOffset READ pdOffset WRITE setPDOffset NOTIFY pdOffsetChanged)

public:
    // The numbers must equal those of the host's MeasuredQuantity::Type, because they are cast and
    // never translated. The gaps are therefore deliberate room for other host quantities, and
    // closing them would select the wrong one.
    enum PDQty : int {
        PDQty_Unknown = -1,
        PDQty_Q_IEC = 0,
        PDQty_MinimumCharge = 3,
        PDQty_MaximumCharge = 4,
        PDQty_AverageCharge = 5,
        // Upper end of the charge block that begins at MinimumCharge; the check for charges relies
        // on these two as its bounds.
        PDQty_Q_IEC_AverageCharge = 6,
        PDQty_PeakVoltage = 10,
        PDQty_AverageVoltage = 11,
    };
    Q_ENUM(PDQty)

    enum VoltageQty : int {
        VoltageQty_Unknown = -1,
        VoltageQty_Voltage_RMS = 13,
        VoltageQty_Voltage_Peak = 14,
        VoltageQty_Voltage_DC = 15,
    };
    Q_ENUM(VoltageQty)

    ChQVDiagramOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChQVDiagramOptions() override;

    bool valid() const;
    // Read-only as a property; startCapture() and stopCapture() are the way to change it.
    bool capturing() const;
    PDQty pdQuantity() const;
    VoltageQty voltageQuantity() const;
    bool autoscaleVAxis() const;
    bool autoscalePDAxis() const;
    // Returns noValue while not valid, like the other scale and offsets.
    double vScale() const;
    double vOffset() const;
    double pdScale() const;
    double pdOffset() const;

public slots:
    // Whether a quantity is accepted depends on the mode at the time of the call, so switch the
    // mode first.
    void setPDQuantity(PDQty pdQuantity);
    void setVoltageQuantity(VoltageQty voltageQuantity);
    void setAutoscaleVAxis(bool autoscaleVAxis);
    void setAutoscalePDAxis(bool autoscalePDAxis);
    void setVScale(double vScale);
    void setVOffset(double vOffset);
    void setPDScale(double pdScale);
    void setPDOffset(double pdOffset);
    void startCapture();
    // Stops recording without clearing; clearDiagram() is a separate call.
    void stopCapture();
    void clearDiagram();

signals:
    void validChanged(bool valid);
    void capturingChanged(bool isCapturing);
    // Can also arrive without a change, as the answer to a refused write, so a handler should not
    // write the refused value again.
    void pdQuantityChanged(PDQty pdQuantity);
    void voltageQuantityChanged(VoltageQty voltageQuantity);
    void autoscaleVAxisChanged(bool autoscaleVAxis);
    void autoscalePDAxisChanged(bool autoscalePDAxis);
    void vScaleChanged(double vScale);
    void vOffsetChanged(double vOffset);
    void pdScaleChanged(double pdScale);
    void pdOffsetChanged(double pdOffset);

private:
    void announceAll();

    // Kept for its address, which the controller needs to know the channel.
    QPointer<qalvex::som::ChannelGroupNode> m_node;
    QPointer<qalvex::brisel::model::diagram::QVDiagramChannelConfig> m_config;
    QPointer<qalvex::brisel::model::qv::QVController> m_controller;
    // Tells whether mV-PD mode is on. It may be null while the object is valid, so test it before
    // use.
    QPointer<qalvex::brisel::model::PDFilterModel> m_filter;
    binding::Connections m_connections;
};

// Lets a QVariant carry the pointer.
Q_DECLARE_METATYPE(ChQVDiagramOptions *)

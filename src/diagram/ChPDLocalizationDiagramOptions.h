/*
 * Declares the axis settings of one channel's localisation diagram, with a scale, an offset and an
 * auto-scale flag for both time and charge ratio. The flag decides whether scale and offset can be
 * written. The values live in a controller that is watched, not owned, and whose signals feed the
 * ones declared here.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// Axes of one channel's PD-localisation diagram.
/// A scale or offset written while its axis auto-scales is ignored.
class SCRIPTBRIDGE_EXPORT ChPDLocalizationDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{797f56a4-f3d6-4fe1-ba0b-ae7112db01f3}")
    Q_CLASSINFO("InterfaceID", "{54f2a2ce-b675-4fbd-a064-538db371850e}")
    Q_CLASSINFO("EventsID", "{3ee591d7-5e10-431a-8124-b1e46ef1798d}")
    Q_CLASSINFO("CoClassAlias", "ChPDLocalizationDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "ChPDLocalizationDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(double timebase READ timebase WRITE setTimebase NOTIFY timebaseChanged)
    Q_PROPERTY(double timeOffset READ timeOffset WRITE setTimeOffset NOTIFY timeOffsetChanged)
    Q_PROPERTY(double chargeRatioScale READ chargeRatioScale WRITE setChargeRatioScale NOTIFY chargeRatioScaleChanged)
    Q_PROPERTY(
        double chargeRatioOffset READ chargeRatioOffset WRITE setChargeRatioOffset NOTIFY chargeRatioOffsetChanged)
    Q_PROPERTY(bool autoScaleTimeAxis READ autoScaleTimeAxis WRITE setAutoScaleTimeAxis NOTIFY autoScaleTimeAxisChanged)
    Q_PROPERTY(bool autoScaleChargeRatioAxis READ autoScaleChargeRatioAxis WRITE setAutoScaleChargeRatioAxis NOTIFY
                   autoScaleChargeRatioAxisChanged)

public:
    // A null root or node gives an object that is not valid rather than a failed construction.
    ChPDLocalizationDiagramOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node,
                                   QObject *parent);
    ~ChPDLocalizationDiagramOptions() override;

    bool valid() const;
    // Returns noValue while not valid, as do the other three numbers. Reading works while the axis
    // auto-scales; only writing is blocked.
    double timebase() const;
    double timeOffset() const;
    double chargeRatioScale() const;
    double chargeRatioOffset() const;
    bool autoScaleTimeAxis() const;
    bool autoScaleChargeRatioAxis() const;

public slots:
    // A dropped write gives no error and no signal. To be sure of the result, read timebase()
    // afterwards.
    void setTimebase(double value);
    void setTimeOffset(double value);
    void setChargeRatioScale(double value);
    void setChargeRatioOffset(double value);
    // Governs timebase and timeOffset together; the charge-ratio axis has its own flag.
    void setAutoScaleTimeAxis(bool value);
    void setAutoScaleChargeRatioAxis(bool value);

signals:
    void validChanged(bool valid);
    void timebaseChanged(double value);
    void timeOffsetChanged(double value);
    void chargeRatioScaleChanged(double value);
    void chargeRatioOffsetChanged(double value);
    void autoScaleTimeAxisChanged(bool value);
    void autoScaleChargeRatioAxisChanged(bool value);

private:
    // Sends out all six axis properties but not valid itself, whose signal is what starts it.
    void announceAll();

    // Without it there is nothing to read or write: getters fall back and setters return.
    QPointer<qalvex::brisel::model::PDLocalizationController> m_controller;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChPDLocalizationDiagramOptions *)

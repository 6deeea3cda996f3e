/*
 * Lets a script set up a cable, start and stop the search for a PD source on it, and read or
 * follow the results. The settings can be written, while the results are read-only and come from a
 * host controller that this object watches but does not own. Commands return nothing, so a script
 * learns of their effect through the properties and signals.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/CallThrottler.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// Locates a PD source along a cable from the reflections that one channel sees. Values are in the host's units.
/// The five results are announced together, at most once per 0.3 s; a read always gives the latest.
class SCRIPTBRIDGE_EXPORT ChPDLocalizationOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{3cc4c46b-41dc-40f9-8412-8178572fb79a}")
    Q_CLASSINFO("InterfaceID", "{d9601924-8bd8-46fe-bdc6-bfdd71b59299}")
    Q_CLASSINFO("EventsID", "{0447ce8f-914a-41d7-a69f-f51a0c17c8c2}")
    Q_CLASSINFO("CoClassAlias", "ChPDLocalizationOptions")
    Q_CLASSINFO("ToSuperClass", "ChPDLocalizationOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(double localizationTime READ localizationTime NOTIFY localizationTimeChanged)
    Q_PROPERTY(double timeUncertainity READ timeUncertainity NOTIFY timeUncertainityChanged)
    Q_PROPERTY(double distanceFromSource READ distanceFromSource NOTIFY distanceFromSourceChanged)
    Q_PROPERTY(double distanceUncertainity READ distanceUncertainity NOTIFY distanceUncertainityChanged)
    Q_PROPERTY(double maxSignalPropagationTime READ maxSignalPropagationTime NOTIFY maxSignalPropagationTimeChanged)
    Q_PROPERTY(double correlationDepth READ correlationDepth WRITE setCorrelationDepth NOTIFY correlationDepthChanged)
    Q_PROPERTY(double cableLength READ cableLength WRITE setCableLength NOTIFY cableLengthChanged)
    Q_PROPERTY(double propagationSpeed READ propagationSpeed WRITE setPropagationSpeed NOTIFY propagationSpeedChanged)
    Q_PROPERTY(bool ditheringEnabled READ ditheringEnabled WRITE setDitheringEnabled NOTIFY ditheringEnabledChanged)

public:
    // Null root is accepted, but the object is then invalid and stays so, because the controller
    // is looked up only here.
    ChPDLocalizationOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node,
                            QObject *parent);
    ~ChPDLocalizationOptions() override;

    // Turns false when the host deletes the controller; from then on numbers read NaN and slots
    // have no effect.
    bool valid() const;
    // Reads the controller directly, so it can be newer than the value last sent with
    // localizationTimeChanged.
    double localizationTime() const;
    double timeUncertainity() const;
    double distanceFromSource() const;
    double distanceUncertainity() const;
    double maxSignalPropagationTime() const;
    double correlationDepth() const;
    double cableLength() const;
    double propagationSpeed() const;
    bool ditheringEnabled() const;

public slots:
    void setCorrelationDepth(double value);
    void setCableLength(double value);
    void setPropagationSpeed(double value);
    void setDitheringEnabled(bool value);
    void startLocalization();
    void stopLocalization();
    // Clears the controller's diagram and does not touch the localizing flag that the start and
    // stop slots set.
    void resetMeasurements();
    /// Each calibration is ignored while the host does not offer it.
    void calibrateCableLength();
    // Returns nothing whether or not the calibration was carried out, so a caller cannot tell from
    // the call itself.
    void calibratePropagationSpeed();

signals:
    void validChanged(bool valid);
    // This signal and the four after it share one throttled call and are sent in the order
    // declared here.
    void localizationTimeChanged(double value);
    void timeUncertainityChanged(double value);
    void distanceFromSourceChanged(double value);
    void distanceUncertainityChanged(double value);
    void maxSignalPropagationTimeChanged(double value);
    void correlationDepthChanged(double value);
    void cableLengthChanged(double value);
    void propagationSpeedChanged(double value);
    void ditheringEnabledChanged(bool value);

private:
    // Has two callers: the throttler for ordinary updates and announceAll() for a change of valid.
    void announceResults();
    void announceAll();

    QPointer<qalvex::brisel::model::PDLocalizationController> m_controller;
    // Its callback holds this object's address and reads m_controller through the getters. Being
    // declared after m_controller, it is destroyed before it; keep that order.
    qalvex::utilities::CallThrottler<> m_throttler;
    binding::Connections m_connections;
};

// Lets a QVariant hold a pointer to this class.
Q_DECLARE_METATYPE(ChPDLocalizationOptions *)

/*
 * Shows scripts what is connected to one channel's AC input, as indexes into name lists plus a few
 * numbers. Sensor type, device and coupling unit each pair an index with a list, and the two have
 * to be read together, because the list can change with the host's state. The selected device
 * decides which of the capacitances and the ratio apply, so a script picks the device first and
 * then writes those values. The object keeps no settings: reads and writes go to a host controller
 * that it does not own.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QStringList>

/// What is connected to one channel's AC input. While the host has the setup locked, it offers no choice of sensor
/// type, device or coupling unit. A change of `valid` is not announced.
class SCRIPTBRIDGE_EXPORT ChMeasurementSetup : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{2039D111-34BE-43C0-A782-C18FF477E592}")
    Q_CLASSINFO("InterfaceID", "{478CE1AD-64C6-466F-8675-2684D2CC1F8F}")
    Q_CLASSINFO("EventsID", "{59B387F4-4B2C-4563-B697-8A029D7BD58A}")
    Q_CLASSINFO("CoClassAlias", "ChMeasurementSetup")
    Q_CLASSINFO("ToSuperClass", "ChMeasurementSetup")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool invertPolarity READ invertPolarity WRITE setInvertPolarity NOTIFY invertPolarityChanged)
    Q_PROPERTY(double phaseOffsetRad READ phaseOffsetRad WRITE setPhaseOffsetRad NOTIFY phaseOffsetRadChanged)
    /// Into `sensorTypeNames`, or -1.
    Q_PROPERTY(int sensorTypeIndex READ sensorTypeIndex WRITE setSensorTypeIndex NOTIFY sensorTypeIndexChanged)
    Q_PROPERTY(QStringList sensorTypeNames READ sensorTypeNames NOTIFY sensorTypeNamesChanged)
    /// Into `availableDevices`, or -1.
    Q_PROPERTY(int deviceIndex READ deviceIndex WRITE setDeviceIndex NOTIFY deviceIndexChanged)
    Q_PROPERTY(QStringList availableDevices READ availableDevices NOTIFY availableDevicesChanged)
    /// The three needs are not announced: read them again when the device or the list of devices changes.
    Q_PROPERTY(bool needsCouplingCapacitance READ needsCouplingCapacitance NOTIFY needsCouplingCapacitanceChanged)
    Q_PROPERTY(bool needsHvCapacitance READ needsHvCapacitance NOTIFY needsHvCapacitanceChanged)
    Q_PROPERTY(bool needsRatio READ needsRatio NOTIFY needsRatioChanged)
    /// Each of these three reads NaN and ignores a write unless the device needs it.
    Q_PROPERTY(double couplingCapacitance READ couplingCapacitance WRITE setCouplingCapacitance NOTIFY
                   couplingCapacitanceChanged)
    Q_PROPERTY(double hvCapacitance READ hvCapacitance WRITE setHvCapacitance NOTIFY hvCapacitanceChanged)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio NOTIFY ratioChanged)
    /// Into `availableCouplingUnits`, where 0 stands for none.
    Q_PROPERTY(int couplingUnitIndex READ couplingUnitIndex WRITE setCouplingUnitIndex NOTIFY couplingUnitIndexChanged)
    Q_PROPERTY(QStringList availableCouplingUnits READ availableCouplingUnits NOTIFY availableCouplingUnitsChanged)

public:
    // With a null root or a null node no controller is looked up, and the object stays invalid for
    // good.
    ChMeasurementSetup(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChMeasurementSetup() override;

    // Can go from true to false when the host deletes the controller, but not back, as the
    // controller is looked up only on construction.
    bool valid() const;
    // Reads false both for normal polarity and without a controller; valid tells the two apart.
    bool invertPolarity() const;
    double phaseOffsetRad() const;
    // Gives -1 while the setup is locked, without a controller, or when the host's type has no
    // name in the list.
    int sensorTypeIndex() const;
    QStringList sensorTypeNames() const;
    int deviceIndex() const;
    // Empty when there is nothing to choose, which includes a device list that holds a custom VT
    // and nothing else.
    QStringList availableDevices() const;
    // The three needs follow the selected device even while the setup is locked and deviceIndex
    // reads -1.
    bool needsCouplingCapacitance() const;
    bool needsHvCapacitance() const;
    bool needsRatio() const;
    double couplingCapacitance() const;
    double hvCapacitance() const;
    double ratio() const;
    // Has no -1 value: a locked setup or a missing controller reads 0, the same as no coupling
    // unit.
    int couplingUnitIndex() const;
    QStringList availableCouplingUnits() const;

public slots:
    void setInvertPolarity(bool invertPolarity);
    void setPhaseOffsetRad(double phaseOffsetRad);
    // An index outside the list leaves the sensor type as it is.
    void setSensorTypeIndex(int sensorTypeIndex);
    void setDeviceIndex(int deviceIndex);
    // Takes the same numbering as the getter, so a value read from couplingUnitIndex can be
    // written back unchanged: 1 is the host's unit 0.
    void setCouplingUnitIndex(int couplingUnitIndex);
    void setCouplingCapacitance(double couplingCapacitance);
    void setHvCapacitance(double hvCapacitance);
    void setRatio(double ratio);

signals:
    void validChanged(bool valid);
    void invertPolarityChanged(bool invertPolarity);
    void phaseOffsetRadChanged(double phaseOffsetRad);
    void sensorTypeIndexChanged(int sensorTypeIndex);
    void sensorTypeNamesChanged(const QStringList &sensorTypeNames);
    void deviceIndexChanged(int deviceIndex);
    void availableDevicesChanged(const QStringList &availableDevices);
    void needsCouplingCapacitanceChanged(bool needsCouplingCapacitance);
    void needsHvCapacitanceChanged(bool needsHvCapacitance);
    void needsRatioChanged(bool needsRatio);
    void couplingCapacitanceChanged(double couplingCapacitance);
    void hvCapacitanceChanged(double hvCapacitance);
    void ratioChanged(double ratio);
    void couplingUnitIndexChanged(int couplingUnitIndex);
    void availableCouplingUnitsChanged(const QStringList &availableCouplingUnits);

private:
    // Private because scripts see its effect through the -1 indexes and the lists. It implies
    // valid(), so code behind it may use the controller without a further check.
    bool offersChoices() const;
    void announceAll();

    // Cleared by Qt when the controller is deleted, so a call made afterwards finds null instead
    // of a dangling pointer.
    QPointer<qalvex::brisel::model::ACMeasurementSetupController> m_controller;
    // Collects what the constructor connects, for the destructor to cut.
    binding::Connections m_connections;
};

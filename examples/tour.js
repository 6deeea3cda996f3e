// A first look: walk the topology, change a setting, hear the change, calibrate.
const session = qelsoftware.measurementSession;
const format = qelsoftware.formatValue;

for (const unit of session.acquisitionUnitCollection.acquisitionUnits)
    print(`Unit ${unit.serialNumber} at ${unit.topology.join(".")} has ${unit.numChannels} channel(s)`);
for (const channel of session.channelCollection.channels)
    print(`Channel ${channel.name} at ${channel.topology.join(".")}`);
print(`Synchronised to: ${session.activeSyncSource.syncSourceId}`);

const pd = session.activeChannel.pd;
pd.bandwidthChanged.connect(hertz => print(`Bandwidth is now ${format(hertz, "frequency")}`));
pd.bandwidth = 650e3;

print(`Before calibration: ${format(pd.qIec, "charge")}`);
pd.calibrateChargeTo(qelsoftware.parseValue("10 pC", "charge"));
wait(100);
print(`After calibration: ${format(pd.qIec, "charge")}, factor ${pd.chargeCalibrationFactor.toFixed(2)}`);

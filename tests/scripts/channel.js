// The settings of one channel as a script meets them.
function check(what, actual, expected) {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

function waitUntil(what, condition) {
    for (let tries = 0; tries < 1000 && !condition(); ++tries)
        wait(10);
    check(what, condition(), true);
}

const channel = qelsoftware.measurementSession.channelCollection.channels[1];
for (const name of ["ac", "riv", "dc", "advanced", "lombe", "scope", "pdLocalization", "testGenerator", "aux",
                    "measurementSetup"])
    check(`${name} is valid`, channel[name].valid, true);

channel.ac.calibrateTestVoltageTo(20e3);
waitUntil("a calibrated voltage", () => Math.abs(channel.ac.vRms / 20e3 - 1) < 0.02);
check("the input's sync source", channel.ac.channelSyncSource.syncSourceId, "V input for L2");

channel.riv.rivEnabled = true;
channel.riv.calibrateRivTo(1e-3);
waitUntil("a calibrated RIV", () => Math.abs(channel.riv.vRivRms / 1e-3 - 1) < 0.02);
check("a calibration date", channel.riv.lastCalibrationDate.getTime() > 0, true);

channel.dc.startCapture();
channel.dc.startExporting();
waitUntil("a count", () => channel.dc.counter1Value > 0);
channel.dc.stopCapture();
check("an export", [channel.dc.dcCsvFileName, channel.dc.dcCsvError], ["exports/dc.csv", 0]);

channel.advanced.setPDAutoGainMode(0);
channel.advanced.setPDGainIndex(2);
check("a manual gain", [channel.advanced.pdAutoGainMode, channel.advanced.pdGain], [0, 16]);

channel.lombe.lombeEnabled = true;
channel.lombe.combinedFilterEnabled = true;
check("the combined filter", channel.lombe.combinedFilterEnabled, true);

const area = channel.scope.areaOfInterest;
area.xFrom = 45;
area.xTo = 90;
check("an area of interest", channel.scope.areaOfInterest.width, 45);
channel.scope.areaOfInterest.deleteRectangle();
check("a deleted area", area.valid, false);
const snapshot = channel.scope.snapshot();
snapshot.enabled = true;
waitUntil("a trace", () => snapshot.scopeData.length > 0);

channel.pdLocalization.cableLength = 12.5;
check("a cable length", channel.pdLocalization.cableLength, 12.5);

channel.testGenerator.setFrequency(0);
check("a scoped enum as an argument", channel.testGenerator.frequency, 0);

channel.aux.sendCommand(16, new Uint8Array([1, 2, 3, 4]).buffer);
check("the AUX device", channel.aux.serialNumber, "AX0001");

const setup = channel.measurementSetup;
setup.deviceIndex = setup.availableDevices.indexOf("Custom");
setup.ratio = 200;
check("a ratio", [setup.needsRatio, setup.ratio], [true, 200]);

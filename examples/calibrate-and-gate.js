// Prepares channel L2 for a measurement: an IEC 60270 filter, a 100 pC calibration, and gates over two disturbances.
const channel = qelsoftware.measurementSession.channelCollection.channelByName("L2");
if (!channel.valid)
    throw new Error("There is no channel L2");

const charge = coulombs => qelsoftware.formatValue(coulombs, "charge");

const pd = channel.pd;
pd.centerFrequency = 250e3;
pd.bandwidth = 160e3;

// The calibrator is connected and set to 100 pC.
pd.calibrateChargeTo(100e-12);
wait(100);
if (!(Math.abs(pd.qIec - 100e-12) < 5e-12))
    throw new Error(`The calibration did not take: ${charge(pd.qIec)}`);
print(`${channel.name} reads ${charge(pd.qIec)}, ${pd.settingsIEC60270Compliance === ChPDOptions.IEC60270_Compliant ? "" : "not "}compliant`);

// A rectifier fires once in each half-wave.
const gates = channel.prpdDiagram.gates;
gates.clearAllGates();
for (const phase of [30, 210])
    gates.addGate(phase, phase + 10, 0, 500e-12);
gates.gates[1].xTo += 5;

for (const gate of gates.gates)
    print(`Gate from ${gate.xFrom.toFixed(0)} to ${gate.xTo.toFixed(0)} degrees, up to ${charge(gate.yTo)}`);

// Objects, lists, enums and signals as a script meets them.
function check(what, actual, expected) {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

const session = qelsoftware.measurementSession;
check("channels", session.channelCollection.channels.map(channel => channel.name), ["L1", "L2", "L3"]);

session.activeSyncSource = session.availableSyncSources[3];
check("an object as a property's value", session.activeSyncSource.syncSourceId, "V input for L2");
session.setActiveSyncSource(session.lineSync);
check("an object as an argument", session.activeSyncSource.type, 1);

const unit = session.acquisitionUnitCollection.acquisitionUnitByTopology(1, 1);
check("an enum as an argument", unit.setChannelType(2, 2), true);
check("channel types", unit.channelTypes, [1, 2]);

const diagram = session.activeChannel.prpdDiagram;
const heard = [];
const listener = mode => heard.push(mode);
diagram.viewModeChanged.connect(listener);
diagram.viewMode = 3;
diagram.viewModeChanged.disconnect(listener);
diagram.viewMode = 0;
check("an enum in a signal", heard, [3]);

// Each read of a slot gives the same function, so a slot of another object is disconnected as it was connected.
const [l1, l2] = session.channelCollection.channels.map(channel => channel.pd);
l1.bandwidthChanged.connect(l2.setBandwidth);
l1.bandwidth = 160e3;
l1.bandwidthChanged.disconnect(l2.setBandwidth);
l1.bandwidth = 650e3;
check("a slot as a handler", [l1.bandwidth, l2.bandwidth], [650e3, 160e3]);

// A slot is given the signal's first arguments, as many as it takes: none, or an int for an enum.
const { recording, dcExport, trend } = session;
l1.bandwidthChanged.connect(recording.stopRecording);
recording.startRecording();
l1.bandwidth = 160e3;
const stopped = !recording.recording;
l1.bandwidthChanged.disconnect(recording.stopRecording);
recording.startRecording();
l1.bandwidth = 650e3;
check("a slot that takes none of the arguments", [stopped, recording.recording], [true, true]);
recording.stopRecording();
dcExport.csvColumnSeparatorChanged.connect(trend.setColumnSeparator);
dcExport.csvColumnSeparator = 4;
check("a slot that takes an enum", trend.columnSeparator, 4);
// Given the date itself: through the engine it would come a day early west of Greenwich, and this relay would never
// settle.
const { xmlExport } = session;
let dates = 0;
const countDates = () => ++dates;
xmlExport.reportDateChanged.connect(countDates);
xmlExport.reportDateChanged.connect(xmlExport.setReportDate);
xmlExport.reportDate = "2024-05-06";
check("a date relayed to its own setter", [dates, xmlExport.reportDate.toISOString()], [1, "2024-05-06T00:00:00.000Z"]);

const gates = diagram.gates;
gates.addGate(10, 50, 1e-12, 2e-12);
const gate = gates.gates[0];
gate.xFrom = 45;
gate.xTo = 90;
check("an edited gate", diagram.gates.gates.map(each => [each.xFrom, each.xTo]), [[45, 90]]);
check("a removed gate", [gates.removeGate(gate), gates.gateAtIndex(0)], [true, null]);

// The leak check of the sanitizer build sees whether the host owns these.
for (let i = 0; i < 100; ++i)
    session.channelCollection.channels[i % 3].pd;

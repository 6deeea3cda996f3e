// A mistake is an error that changes nothing, and what only resembles one still works.
const session = qelsoftware.measurementSession;
const [l1, l2] = session.channelCollection.channels;
const { pd, dc, aux, prpdDiagram, measurementSetup } = l1;
const { virdaDiagram, dcDiagram, xmlExport, recording, dcExport, trend } = session;
const { gui } = qelsoftware;
const trendDiagram = l1.trendDiagram;
virdaDiagram.diagramEnabled = true;
const gates = prpdDiagram.gates;
gates.addGate(10, 20, 1e-12, 2e-12);
const rectangle = gates.gates[0];
const custom = measurementSetup.availableDevices.indexOf("Custom");

const faults = [];
function check(what, actual, expected) {
    if (String(actual) !== String(expected))
        faults.push(`${what}: ${actual}, expected ${expected}`);
}

function isRefused(action) {
    try {
        action();
    } catch (error) {
        return true;
    }
    return false;
}

// Each value that is taken comes with what it reads back as, which differs from the one before it unless the library
// ignores the value. An enum takes any integer of 32 bits, and the library decides what one outside it does.
const date = new Date(2024, 4, 6, 12);
const page = gui.activePage;
const notAnInt = [2.5, NaN, Infinity, -Infinity, 2 ** 31, -(2 ** 31) - 1, "1", true, null];
const setters = [
    {call: pd.setBandwidth, read: () => pd.bandwidth,
     takes: [[NaN, NaN], [2e5, 2e5], [3e5, 3e5]],
     refuses: ["650 kHz", "2e5", "160e3", "", " 1 ", true, false, undefined, null, [1], {}, date, pd]},
    {call: hertz => { pd.bandwidth = hertz; }, read: () => pd.bandwidth, takes: [[2e5, 2e5]],
     refuses: ["650 kHz", "160e3", true, {}]},
    {call: on => { pd.tdiEnabled = on; }, read: () => pd.tdiEnabled,
     takes: [[true, true], [false, false]], refuses: ["false", "true", 1, 0, null, {}, [], undefined]},
    {call: dc.setCounter1Limit, read: () => dc.counter1Limit,
     takes: [[2 ** 63 - 2 ** 10, 2 ** 63 - 2 ** 10], [0, 0]],
     refuses: ["many", "18446744073709551615", "1", true, -1, 2.5, 2 ** 64 - 2 ** 11, 2 ** 64, NaN, Infinity]},
    {call: index => { measurementSetup.deviceIndex = index; }, read: () => measurementSetup.deviceIndex,
     takes: [[custom, custom]], refuses: [NaN, 1.5, 2 ** 31, "Custom", ` ${custom} `, true]},
    {call: gates.removeGateAtIndex, read: () => gates.gates.length, takes: [], refuses: [NaN, 4294967296, Infinity, -0.5]},
    {call: dc.setCounter1Enabled, read: () => dc.counter1Enabled,
     takes: [[true, true], [false, false]], refuses: ["false", 1, 0, null, [], undefined]},
    {call: prpdDiagram.setViewMode, read: () => prpdDiagram.viewMode,
     takes: [[3, 3], [4, 3], [-1, 3]], refuses: ["bipolar", null, 4294967299, 2.5, NaN]},
    {call: mode => { prpdDiagram.viewMode = mode; }, read: () => prpdDiagram.viewMode, takes: [[1, 1], [-2, 1]],
     refuses: [1.5]},
    {call: symbol => { dcExport.csvColumnSeparator = symbol; }, read: () => dcExport.csvColumnSeparator,
     takes: [[9, 5], [-7, 0], [2 ** 31 - 1, 5], [-(2 ** 31), 0], [3, 3]], refuses: notAnInt},
    {call: dcExport.setCsvTimeFormat, read: () => dcExport.csvTimeFormat, takes: [[7, 3], [-5, 0]], refuses: notAnInt},
    {call: xmlExport.setDecimationPolicy, read: () => xmlExport.decimationPolicy, takes: [[2, 2], [7, 0]],
     refuses: notAnInt},
    {call: wanted => { gui.activePage = wanted; }, read: () => gui.activePage, takes: [[9, page], [-1, page]],
     refuses: notAnInt},
    {call: trendDiagram.setTrendQuantity, read: () => trendDiagram.trendQuantity, takes: [[22, 22], [23, 22], [-1, 22]],
     refuses: notAnInt},
    {call: policy => { trend.decimationPolicy = policy; }, read: () => trend.decimationPolicy,
     takes: [[5, 5], [2 ** 31 - 1, 2 ** 31 - 1], [-(2 ** 31), -(2 ** 31)], [1, 1]], refuses: notAnInt},
    {call: recording.setDescription, read: () => recording.description,
     takes: [[7, "7"], [null, ""], ["Cable", "Cable"]], refuses: [undefined, {}, l1, print]},
    {call: dcDiagram.setNeedlePlotColor, read: () => dcDiagram.needlePlotColor,
     takes: [[dcDiagram.counter1PlotColor, "#008000"], ["red", "#ff0000"]], refuses: ["reddish", 0xff0000]},
    {call: xmlExport.setReportDate, read: () => xmlExport.reportDate.getFullYear(),
     takes: [["2023-05-06", 2023], [date, 2024]],
     refuses: ["6 May", 2024, "", new Date(NaN), new Date(8.64e15 + 1)]},
    {call: xmlExport.setScreenshotTypes, read: () => xmlExport.screenshotTypes,
     takes: [[[1, 13], [1, 13]]], refuses: [1, "1", {}, [2, "13"], [2, 1.5], [2, null]]},
    {call: virdaDiagram.setCenterChannel, read: () => virdaDiagram.centerChannel.name,
     takes: [[l1, "L1"], [null, ""], [l2, "L2"]], refuses: ["L1", 0, undefined, pd, [l1]]},
];
for (const {call, read, takes, refuses} of setters) {
    for (const [value, expected] of takes) {
        call(value);
        check(`after ${value}`, read(), expected);
    }
    const before = read();
    for (const value of refuses)
        check(`${value} over ${before}`, [isRefused(() => call(value)), read()], [true, before]);
}

const bytes = new Uint8Array([1, 2, 3, 4]);
// Each is refused before it changes what it reads.
const heard = [];
const hear = hertz => heard.push(hertz);
pd.bandwidthChanged.connect(hear);
const heardCount = () => heard.length;
const once = () => 0;
pd.qIecChanged.connect(once);
pd.qIecChanged.disconnect(once);
// A handler keeps the object that it hears, also once the script has let go of it.
const pdOfL3 = () => session.channelCollection.channelByName("L3").pd;
const heardOnL3 = [];
const hearL3 = hertz => heardOnL3.push(hertz);
pdOfL3().bandwidthChanged.connect(hearL3);
gc();
wait(0);
const gateCount = () => gates.gates.length;
const mistakes = [
    ["an array for bytes", () => aux.sendCommand(1, [1, 2, 3, 4])],
    ["a view for bytes", () => aux.sendCommand(1, bytes)],
    ["a number for bytes", () => aux.sendCommand(1, 1234)],
    ["too few arguments", () => aux.sendCommand(1)],
    ["too many arguments", () => pd.setBandwidth(650, "kHz"), () => pd.bandwidth],
    ["a command beyond a byte", () => aux.sendCommand(256, bytes.buffer)],
    ["a negative command", () => aux.sendCommand(-1, bytes.buffer)],
    ["a fraction for a command", () => aux.sendCommand(1.7, bytes.buffer)],
    ["no number for an index", () => session.channelCollection.channelAtIndex(NaN)],
    ["an index beyond int", () => session.channelCollection.channelAtIndex(4294967297)],
    ["a text for a time", () => wait("5 s")],
    ["an endless time", () => wait(Infinity)],
    ["a time beyond int", () => wait(3e9)],
    ["calling a signal", () => pd.bandwidthChanged(123), heardCount],
    ["calling a signal that the library answers", () => pd.validChanged(false), heardCount],
    ["calling a signal that the collection answers", () => rectangle.deleteInitiated(), gateCount],
    ["a handler that is none", () => pd.qIecChanged.connect("print")],
    ["a slot that takes more than the signal carries", () => pd.bandwidthChanged.connect(gates.addGate)],
    ["a slot for a signal that carries nothing", () => session.channelCollection.channelsChanged.connect(pd.setBandwidth)],
    ["a slot that takes another type", () => pd.bandwidthChanged.connect(recording.setDescription)],
    ["a slot that takes a narrower integer", () => pd.bandwidthChanged.connect(measurementSetup.setDeviceIndex)],
    ["a signal as a handler", () => pd.bandwidthChanged.connect(l2.pd.bandwidthChanged)],
    ["a disconnect on a fresh read", () => session.channelCollection.channels[0].pd.bandwidthChanged.disconnect(hear)],
    ["a disconnect on a fresh read after a collection", () => pdOfL3().bandwidthChanged.disconnect(hearL3)],
    ["a disconnect from another signal", () => pd.qIecChanged.disconnect(hear)],
    ["a second disconnect", () => pd.qIecChanged.disconnect(once)],
    ["a disconnect of what was never connected", () => pd.validChanged.disconnect(print)],
    ["a write to an inherited name", () => { pd.toString = 1; }],
    ["a name of an object from a list", () => String(l2.Name)],
    ["a name of an object that is not valid", () => session.channelCollection.channelByName("none").Name + 1],
    ["a method of a name that an object does not have", () => l2.Name.call(l2)],
];
for (const [what, action, read = () => 0] of mistakes) {
    const before = read();
    check(what, [isRefused(action), read()], [true, before]);
}
// A handler that was not disconnected still hears, and one that was refused never does.
pd.bandwidth = 650e3;
pdOfL3().bandwidth = 123e3;
check("heard after the refusals", [heard, heardOnL3, recording.description], [[650e3], [123e3], "Cable"]);

aux.sendCommand(1, bytes.buffer);
// The sanitizer build would find the object that asking for "pd" must not make.
check("asking", ["pd", "setName", "nameChanged", "Name", "then"].map(name => name in l1),
      [true, true, true, false, false]);
check("printing", [`${pd}`.split("(")[0], pd + "" === String(pd), JSON.stringify([pd])], ["ChPDOptions", true, "[{}]"]);
check("comparing", [pd == pd, pd == 1, pd == null, [l1, l2].indexOf(l2), [].concat(pd).length],
      [true, false, false, 1, 1]);

let resolved = null;
Promise.resolve(pd).then(value => { resolved = value; });
for (let tries = 0; tries < 1000 && !resolved; ++tries)
    wait(10);
check("a promise", resolved === pd, true);

if (faults.length > 0)
    throw new Error(faults.join("\n"));

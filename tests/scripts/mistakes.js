// A mistake is an error that changes nothing, and what only resembles one still works.
const session = qelsoftware.measurementSession;
const [l1, l2] = session.channelCollection.channels;
const { pd, dc, aux, prpdDiagram } = l1;
const { virdaDiagram, dcDiagram, xmlExport, recording } = session;
virdaDiagram.diagramEnabled = true;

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

// Each value that is taken differs from the one before it, and comes with what it reads back as.
const date = new Date(2024, 4, 6, 12);
const setters = [
    {call: pd.setBandwidth, read: () => pd.bandwidth,
     takes: [[NaN, NaN], ["2e5", 2e5], [3e5, 3e5]], refuses: ["650 kHz", "", undefined, null, [1], {}, date, pd]},
    {call: dc.setCounter1Limit, read: () => dc.counter1Limit, takes: [[2 ** 40, 2 ** 40]], refuses: ["many"]},
    {call: dc.setCounter1Enabled, read: () => dc.counter1Enabled,
     takes: [[1, true], [null, false], [true, true], [false, false]], refuses: ["false", [], undefined]},
    {call: prpdDiagram.setViewMode, read: () => prpdDiagram.viewMode, takes: [[3, 3]], refuses: ["bipolar", null]},
    {call: recording.setDescription, read: () => recording.description,
     takes: [[7, "7"], [null, ""], ["Cable", "Cable"]], refuses: [undefined, {}, l1, print]},
    {call: dcDiagram.setNeedlePlotColor, read: () => dcDiagram.needlePlotColor,
     takes: [[dcDiagram.counter1PlotColor, "#008000"], ["red", "#ff0000"]], refuses: ["reddish", 0xff0000]},
    {call: xmlExport.setReportDate, read: () => xmlExport.reportDate.getFullYear(),
     takes: [["2023-05-06", 2023], [new Date(NaN), NaN], [date, 2024]], refuses: ["6 May", 2024]},
    {call: xmlExport.setScreenshotTypes, read: () => xmlExport.screenshotTypes,
     takes: [[[1, 13], [1, 13]]], refuses: [1, "1", {}]},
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
const mistakes = {
    "an array for bytes": () => aux.sendCommand(1, [1, 2, 3, 4]),
    "a view for bytes": () => aux.sendCommand(1, bytes),
    "a number for bytes": () => aux.sendCommand(1, 1234),
    "too few arguments": () => aux.sendCommand(1),
    "a text for a time": () => wait("5 s"),
    "a handler that is none": () => pd.qIecChanged.connect("print"),
    "a write to an inherited name": () => { pd.toString = 1; },
    "a name of an object from a list": () => l2.Name,
    "a name of an object that is not valid": () => session.channelCollection.channelByName("none").Name,
};
for (const what of Object.keys(mistakes))
    check(what, isRefused(mistakes[what]), true);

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

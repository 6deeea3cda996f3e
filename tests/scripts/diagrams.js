// Every diagram, its gates and its screenshots as a script meets them.
function check(what, actual, expected) {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

function set(maker, name, settings) {
    check(`${name}.valid`, maker[name].valid, true);
    for (const property of Object.keys(settings)) {
        maker[name][property] = settings[property];
        check(`${name}.${property}`, String(maker[name][property]), String(settings[property]));
    }
}

const session = qelsoftware.measurementSession;
const [l1, l2, l3] = session.channelCollection.channels;
const names = channels => channels.map(channel => channel.name);

set(l2, "prpdDiagram", {viewMode: 2, qMax: 5e-9});
set(l2, "lombeDiagram", {diagramEnabled: true, zoomFactor: 2});
set(l2, "scopeDiagram", {verticalScale: 0.5, displayTriggerIndicators: true});
set(l2, "scopeFFTDiagram", {horizontalScale: 1e6, windowType: 3});
set(l2, "qvDiagram", {pdQuantity: 4, voltageQuantity: 14, pdScale: 1e-11});
set(l2, "trendDiagram", {trendQuantity: 13, autoscaleVerticalAxis: true});
set(l2, "hqDiagram", {logscaleYAxis: true, maxPulses: 500});
set(l2, "dcDiagram", {pdAxisChargeScale: 1e-10});
set(l2, "pdLocalizationDiagram", {timebase: 0.001});
set(session, "dcDiagram", {timebase: 60, needlePlotColor: "#ff8000"});
set(session, "virdaDiagram", {diagramEnabled: true, simultaneityThreshold: 0.002});

l2.scopeDiagram.additionalScopeChannelsVisible = [l3, l1];
check("a list of channels as a value", names(l2.scopeDiagram.additionalScopeChannelsVisible), ["L3", "L1"]);
l2.scopeDiagram.setAdditionalScopeChannelsVisible([l1, null]);
check("a list of channels as an argument", names(l2.scopeDiagram.additionalScopeChannelsVisible), ["L1"]);

l2.dcDiagram.setDCVoltageSource(l3);
check("the DC voltage source", l2.dcDiagram.dcVoltageSource().name, "L3");

const virda = session.virdaDiagram;
check("available channels", names(virda.availableChannels), ["L1", "L2", "L3"]);
virda.leftChannel = l1;
virda.centerChannel = l2;
virda.setRightChannel(l3);
virda.leftChannel = null;
check("positions", names([virda.leftChannel, virda.centerChannel, virda.rightChannel]), ["", "L2", "L3"]);

for (const diagram of [l2.lombeDiagram, virda]) {
    const edges = () => diagram.gates.gates.map(each => [each.xFrom, each.xTo, each.yFrom, each.yTo]);
    const gates = diagram.gates;
    gates.addGate(1, 2, 3, 4);
    gates.addGate(5, 6, 7, 8);
    const gate = gates.gates[0];
    gate.xFrom = -1;
    gate.yTo = 9;
    check("an edited gate", edges(), [[-1, 2, 3, 9], [5, 6, 7, 8]]);
    gate.deleteRectangle();
    check("a deleted gate", edges(), [[5, 6, 7, 8]]);
    gates.clearAllGates();
    check("cleared gates", edges(), []);
}

// PNG, PNG in Base64, BMP, DIB and JPG, each by its first two bytes.
const screenshot = l2.screenshotWithOptions(7, 64, 48, ["excludeNeedles"]);
check("screenshot types", [screenshot.type, l2.screenshot(1, 64, 48, true).type, l2.screenshot(14, 1, 1, false)],
      [7, 1, null]);
const received = [];
screenshot.imageGenerated.connect((bytes, format) => received.push([format, ...new Uint8Array(bytes, 0, 2)]));
for (let format = 1; format <= 5; ++format) {
    screenshot.generate(format);
    for (let tries = 0; received.length < format && tries < 1000; ++tries)
        wait(10);
}
check("screenshots", received, [[1, 0x89, 0x50], [2, 0x69, 0x56], [3, 0x42, 0x4d], [4, 40, 0], [5, 0xff, 0xd8]]);

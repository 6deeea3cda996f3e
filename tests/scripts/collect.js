// Objects read, dropped and reconnected while the engine collects. The sanitizer build shows one that is deleted
// while something still uses it; each handler must go on hearing until it is disconnected.
const session = qelsoftware.measurementSession;
const pdOf = name => session.channelCollection.channelByName(name).pd;
const faults = [];
function check(what, actual, expected) {
    if (String(actual) !== String(expected))
        faults.push(`${what}: ${actual}, expected ${expected}`);
}

// Only the handler holds this object.
let heardThroughout = 0;
pdOf("L2").bandwidthChanged.connect(() => {
    ++heardThroughout;
    gc();
});

const rounds = 400;
for (let round = 1; round <= rounds; ++round) {
    const hertz = 100e3 + round;

    // A handler that disconnects itself and then waits, and a slot of an object that the script dropped.
    const heard = [];
    const source = pdOf("L1");
    const once = value => {
        heard.push(value);
        source.bandwidthChanged.disconnect(once);
        gc();
        wait(0);
    };
    source.bandwidthChanged.connect(once);
    const signal = pdOf("L1").bandwidthChanged;
    const slot = pdOf("L3").setBandwidth;
    signal.connect(slot);

    pdOf("L1").bandwidth = hertz;
    check(`round ${round}: heard`, heard, [hertz]);
    check(`round ${round}: followed`, pdOf("L3").bandwidth, hertz);
    signal.disconnect(slot);
    pdOf("L1").bandwidth = 50e3;
    check(`round ${round}: followed after disconnecting`, pdOf("L3").bandwidth, hertz);
    pdOf("L2").bandwidth = hertz;

    for (let read = 0; read < 10; ++read)
        pdOf("L1").qIec + pdOf("L2").qIec;
    if (round % 7 === 0)
        gc();
    if (round % 10 === 0)
        wait(1);

    // A rectangle outlives the collection it came from, and hears an edit made through another.
    if (round % 50 === 0) {
        const diagram = session.channelCollection.channelByName("L2").prpdDiagram;
        const rectangle = (() => {
            const gates = diagram.gates;
            gates.clearAllGates();
            gates.addGate(10, 20, 1e-12, 2e-12);
            return gates.gates[0];
        })();
        gc();
        const moves = [];
        rectangle.xFromChanged.connect(x => {
            moves.push(x);
            wait(0);
            gc();
        });
        diagram.gates.gates[0].xFrom = 15;
        wait(1);
        check(`round ${round}: the rectangle moved`, moves, [15]);
    }
}
check("heard throughout", heardThroughout, rounds);

// Only its rectangle holds the collection, whose edits and news it needs.
{
    const diagram = session.channelCollection.channelByName("L3").prpdDiagram;
    const rectangle = (() => {
        const gates = diagram.gates;
        gates.clearAllGates();
        gates.addGate(10, 20, 1e-12, 2e-12);
        return gates.gates[0];
    })();
    const moves = [];
    rectangle.xFromChanged.connect(x => moves.push(x));
    for (let round = 0; round < 3; ++round) {
        gc();
        wait(1);
    }
    diagram.gates.gates[0].xFrom = 15;
    rectangle.xTo = 30;
    check("a kept rectangle heard", moves, [15]);
    check("a kept rectangle edited", diagram.gates.gates[0].xTo, 30);
}

if (faults.length > 0)
    throw new Error(faults.slice(0, 10).join("\n"));

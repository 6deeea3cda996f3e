// Loops without a wait keep their pace, though every round leaves the host work that only a wait lets it do: a change
// of the active channel for each session that the loop has read, and the drawing of a screenshot.
const channel = qelsoftware.measurementSession.activeChannel;
const loops = [
    ["switching the active channel", 12000,
     round => qelsoftware.measurementSession.channelCollection.channelAtIndex(round % 3).makeChannelActive()],
    ["asking for screenshots", 30000, () => channel.screenshot(1, 8, 8, false).generate(0)],
];
const faults = [];
for (const [what, rounds, action] of loops) {
    // The first and the last tenth, in milliseconds.
    const block = rounds / 10;
    const took = [];
    let start = Date.now();
    for (let round = 1; round <= rounds; ++round) {
        action(round);
        if (round === block || round === rounds)
            took.push(Date.now() - start);
        if (round === rounds - block)
            start = Date.now();
    }
    const [first, last] = took;
    if (last > 3 * Math.max(first, 10))
        faults.push(`${what}: the last ${block} rounds took ${last} ms, the first ${first} ms`);
    wait(0);
}
if (faults.length > 0)
    throw new Error(faults.join("\n"));

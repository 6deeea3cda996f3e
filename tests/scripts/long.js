// Runs long enough for the engine to collect garbage many times.
const channel = qelsoftware.measurementSession.activeChannel;
const pd = channel.pd;

const rounds = 2000;
let heardThroughout = 0;
channel.pd.bandwidthChanged.connect(() => ++heardThroughout);

for (let round = 1; round <= rounds; ++round) {
    const heard = [];
    const listener = hertz => heard.push(hertz);
    pd.bandwidthChanged.connect(listener);
    channel.pd.bandwidth = 100e3 + round;
    pd.bandwidthChanged.disconnect(listener);
    pd.setBandwidth(50e3);
    if (heard.join() !== String(100e3 + round))
        throw new Error(`Round ${round} heard [${heard}]`);
}
if (heardThroughout !== 2 * rounds)
    throw new Error(`The first handler ran ${heardThroughout} times`);

for (let round = 1; round <= 20000; ++round) {
    if (!(qelsoftware.measurementSession.activeChannel.pd.qIec > 0))
        throw new Error(`Round ${round} read no charge`);
    if (round % 1000 === 0)
        wait(1);
}

// Assessment, the localisation trigger and PD under impulse as a script meets them.
function check(what, actual, expected) {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

const session = qelsoftware.measurementSession;
const channel = session.channelCollection.channelByName("L2");
const assessment = session.assessment;
const results = channel.assessmentResults;
const localization = session.pdLocalization;
const impulse = session.pdUnderImpulse();
check("valid", [assessment, results, localization, impulse].map(each => each.valid), [true, true, true, true]);

const passFail = assessment.passFailTests[1];
passFail.levelEnabled = true;
passFail.pdThreshold = 5e-12;
check("a threshold", assessment.passFailTestAtIndex(1).pdThreshold, 5e-12);

const inception = assessment.inceptionExtinctionTestAtIndex(0);
inception.levelEnabled = true;
inception.lockInVoltageEnabled = true;
inception.lockInVoltage = 2000;
check("a lock-in voltage", assessment.inceptionExtinctionTests[0].lockInVoltage, 2000);

check("verdicts without a voltage", [results.passFailResults, results.inceptionExtinctionStates], [[9], [7]]);
session.activeSyncSource = session.availableSyncSources[3];
check("verdicts with a voltage", [results.passFailResults, results.inceptionExtinctionStates], [[0], [0]]);

localization.triggerChannel = localization.availableChannels[2];
check("the trigger", localization.triggerChannel.name, "L3");
localization.setAreaOfInterest(90, 1, 90, 2);
const area = localization.areaOfInterest;
area.xTo = 270;
area.yFrom = 2;
check("an edited area", [localization.areaOfInterest.width, localization.areaOfInterest.height], [180, 1]);
area.deleteRectangle();
check("a deleted area", localization.areaOfInterest.valid, false);

impulse.scopeChannel = channel;
impulse.pdFilter = 1;
impulse.pdEventsRecordingDuration = 0.25;
let result = null;
impulse.pdUnderImpulseResultItemChanged.connect(() => { result = impulse.pdUnderImpulseResultItem; });
impulse.start();
for (let i = 0; i < 1000 && !result; ++i)
    wait(10);
impulse.stop();
check("the run", [impulse.scopeChannel.name, impulse.pdFilter, impulse.running], ["L2", 1, false]);
check("its result", [result.pdEventsRecordingDuration, result.pdEventsNum], [0.25, 2]);
check("an event", result.pdEvents()[1], [result.pdEventTime(1), result.pdEventCharge(1)]);
check("the trace", result.scopeSnapshot.scopeData[2], 1);

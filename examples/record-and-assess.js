// Records a short test under a 10 pC limit, then reads each channel's verdict.
const session = qelsoftware.measurementSession;
const verdicts = ["no verdict yet", "pass", "fail", "charge not calibrated", "voltage not calibrated",
                  "voltage below threshold", "voltage unstable", "no measurement", "no PD measured",
                  "no voltage measured"];

// A verdict needs a measured voltage, so synchronise to an AC input.
session.activeSyncSource = session.activeChannel.ac.channelSyncSource;

const limit = session.assessment.passFailTestAtIndex(0);
limit.levelEnabled = true; // A disabled level ignores its thresholds.
limit.pdThreshold = 10e-12;
session.assessment.resetPassFailAssessments();

const recording = session.recording;
if (!recording.valid)
    throw new Error("The host does not allow recording now");
recording.targetFolder = "C:\\Tests\\Cable 7";
recording.baseFileName = "routine-test";
recording.recordingChanged.connect(on => print(on ? `Recording to ${recording.fileName}` : "Recording stopped"));

recording.startRecording();
wait(500);
recording.stopRecording();

for (const channel of session.channelCollection.channels) {
    const charge = qelsoftware.formatValue(channel.pd.qIec, "charge");
    const voltage = qelsoftware.formatValue(channel.ac.vRms, "voltage");
    print(`${channel.name}: ${charge} at ${voltage}, ${verdicts[channel.assessmentResults.passFailResults[0]]}`);
}

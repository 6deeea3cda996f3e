// Records a short test under a 10 pC limit, then reads each channel's verdict.
const session = qelsoftware.measurementSession;
const result = ChAssessmentResults;
const verdicts = {
    [result.PassFail_Unknown]: "no verdict yet",
    [result.PassFail_Pass]: "pass",
    [result.PassFail_Fail]: "fail",
    [result.PassFail_ChargeNotCalibrated]: "charge not calibrated",
    [result.PassFail_VoltageNotCalibrated]: "voltage not calibrated",
    [result.PassFail_VoltageBelowThreshold]: "voltage below threshold",
    [result.PassFail_VoltageUnstable]: "voltage unstable",
    [result.PassFail_NoMeasurement]: "no measurement",
    [result.PassFail_NoPDMeasured]: "no PD measured",
    [result.PassFail_NoVoltageMeasured]: "no voltage measured",
};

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

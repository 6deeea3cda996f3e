// Exports, capture, recording and replay as a script drives them.
function check(what, actual, expected) {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

function waitFor(what, condition) {
    for (let tries = 0; tries < 1000 && !condition(); ++tries)
        wait(10);
    check(what, condition(), true);
}

const session = qelsoftware.measurementSession;
const { dcExport, xmlExport, trend, prpdCapture, hqCapture, recording, replay } = session;
[dcExport, xmlExport, trend, prpdCapture, hqCapture, recording, replay].forEach(
    (controls, index) => check(`object ${index} is valid`, controls.valid, true));

dcExport.csvBaseFileName = "cable";
dcExport.setCsvColumnSeparator(3);
check("DC export", [session.dcExport.csvBaseFileName, session.dcExport.csvColumnSeparator], ["cable", 3]);

xmlExport.targetFolder = "reports\\today";
xmlExport.screenshotTypes = [13, 1, 33];
xmlExport.startReporting();
check("screenshots", xmlExport.screenshotTypes, [1, 13]);
check("report", [xmlExport.exporting, xmlExport.targetFolder], [true, "reports/today"]);
xmlExport.stopReporting();

trend.decimalSymbol = 2;
trend.startExporting();
check("trend export", [trend.exporting, trend.fileName, trend.decimalSymbol], [true, "exports/export.csv", 2]);
trend.stopExporting();

let elapsed = 0;
hqCapture.recordingOngoingForChanged.connect(time => elapsed = time);
prpdCapture.clearPrpd();
prpdCapture.startCapture();
waitFor("the capture runs", () => elapsed > 0);
hqCapture.stopCapture();
check("the capture has stopped", prpdCapture.prpdRecording, false);

recording.baseFileName = "cable";
recording.startRecording();
check("recording", [recording.recording, recording.fileName], [true, "recordings/cable"]);
recording.stopRecording();

const states = [];
replay.stateChanged.connect(state => states.push(state));
replay.loadFile(recording.fileName);
waitFor("the file loads", () => replay.state === 1);
replay.speed = -1;
replay.play();
check("replay", [replay.speed, session.online], [-1, false]);
replay.pause();
replay.unloadFile();
check("replay states", states, [1, 3, 2, 0]);

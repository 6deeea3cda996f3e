// The start and the end of a process, one case per run.
#include <core/QelSoftware.h>
#include <entry/ScriptBridge.h>
#include <rig/Application.h>
#include <rig/LiveValues.h>
#include <support/Client.h>
#include <support/Recorder.h>

#include <iostream>

using qalvex::brisel::ScriptBridge;

namespace {

// Constructed before the library's function-local statics, and so destroyed after them; the host before its client.
std::unique_ptr<Client> client;
// Static destruction runs in reverse order of declaration, so swapping these two lines would
// destroy the client first.
std::unique_ptr<standin::Rig> rig;

// Aborts instead of exiting, so a failed check runs no static destructors and the process ends
// abnormally.
void require(bool condition, const QString &what)
{
    if (!condition) {
        std::cerr << "Expected: " << what.toStdString() << '\n';
        std::abort();
    }
}

void firstStart()
{
    // The size is tested first, so `first()` is not reached on an empty list.
    require(ScriptBridge::rootObjects().size() == 1 && !ScriptBridge::rootObjects().first(), "one null root");
    require(ScriptBridge::automatableTypes().isEmpty(), "no types before the start");
    ScriptBridge::initialize(nullptr, nullptr, nullptr, {});

    // The order matters here: the class at index i must have the type id `first + i`, so
    // `AutomationGui`, at index 2, needs `first + 2`. A newly registered class belongs at its
    // place in that sequence.
    Texts classes =
        QString("QelSoftware QelMeasurementSession AutomationGui AutomationProfile QelAcquisitionUnitCollection "
                "QelChannelCollection GateCollection AutomationScreenshot AutomationRectangle QelAcquisitionUnit "
                "QelChannel ChPDOptions ChACOptions ChRIVOptions ChAdvancedOptions ChLOMBEOptions ChPRPDDiagramOptions "
                "ChScopeOptions ChQVDiagramOptions ChTrendDiagramOptions ChScopeDiagramOptions "
                "ChScopeFFTDiagramOptions ChScopeSnapshot ChHQDiagramOptions ChLOMBEDiagramOptions ChDCDiagramOptions "
                "ChAssessmentResults ChPDLocalizationOptions ChPDLocalizationDiagramOptions ChDCOptions "
                "PDUnderImpulseControls DCDiagramOptions DCExportControls VIRDADiagramOptions RecordingControls "
                "ReplayControls PDLocalizationControls XMLExportControls PRPDCaptureControls TrendControls "
                "HQCaptureControls AssessmentOptions PassFailTest InceptionExtinctionTest SyncSource "
                "PDUnderImpulseResult ChMeasurementSetup")
            .split(' ');
    // An unregistered name yields 0. If the root were missing, index 0 would still pass as 0 == 0,
    // and index 1 would fail unless its id were 1.
    const int first = QMetaType::type("QelSoftware*");
    for (int i = 0; i < classes.size(); ++i)
        require(QMetaType::type(qPrintable(classes[i] + '*')) == first + i, classes[i] + " registered in its turn");

    Texts types = ScriptBridge::automatableTypes();
    // Has to come before the sort below, which loses the reported order. `value(0)` gives an empty
    // string for an empty list, so that case fails here too.
    require(types.value(0) == "QelSoftware", "the root's class first");
    // Added after the loop, so these two must be reported but their ids are not tied to the
    // sequence: 47 + 2 = 49.
    classes << "ChAuxOptions"
            << "ChTestGeneratorOptions";
    classes.sort();
    types.sort();
    require(types == classes, "each of the 49 classes once, not " + types.join(' '));
}

/// Leaves two starts unbalanced, a wrapper of every class alive and throttled calls pending.
void leaveAMess()
{
    rig = std::make_unique<standin::Rig>();
    bringToLife(*rig);
    ScriptBridge::initialize(rig->som, rig->root, rig->view, {});
    ScriptBridge::initialize(rig->som, rig->root, rig->view, {});
    client = std::make_unique<Client>(new QelSoftware(rig->som, rig->root, rig->view));
    rig->root->standardModel().prpdRecordingTimer()->recordingBecomes(true);

    const standin::LiveValues liveValues(*rig);
    runEventLoop(50);
    // Installed last, so messages from the setup do not count. It stays in place during static
    // destruction, where a message of any type, even a debug one, aborts the process.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        require(false, "no warning from Qt, not " + text);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before the application is built, as Qt may remove arguments it recognises.
    const QString which = argc == 2 ? argv[1] : "";
    const auto application = standin::makeApplication(argc, argv);

    if (which == "firstStart") {
        firstStart();
    } else if (which == "exitAfterApplication") {
        // Returning from `main` destroys the local application first, then the rig and the client.
        leaveAMess();
    } else if (which == "exitBeforeApplication") {
        leaveAMess();
        // `std::exit` does not unwind `main`, so the rig and the client are destroyed while the
        // application still exists.
        std::exit(0);
    } else if (which == "exitWithoutCleaningUp") {
        leaveAMess();
        // Still reachable, so that the leak check passes over them.
        [[maybe_unused]] static const void *volatile abandoned[2];
        // Releasing empties both pointers, so their destructors delete nothing at exit.
        abandoned[0] = client.release();
        abandoned[1] = rig.release();
    } else {
        require(false, "the name of a case");
    }
}

/*
 * Brings wrappers of the automation interface to emit a chosen signal and deletes them from within
 * it. A table row supplies the wrapper, the signal and the trigger; the test builds the wrapper,
 * attaches a Recorder whose handler does the deleting, and then fires. Rows of the first table run
 * with both kinds of deletion, the timer-driven ones of the second only with the immediate kind.
 * The expectation itself shows just that the deletion took place inside the handler.
 */
#include <assessment/AssessmentOptions.h>
#include <assessment/PassFailTest.h>
#include <core/AutomationGui.h>
#include <core/AutomationProfile.h>
#include <core/QelAcquisitionUnit.h>
#include <core/QelAcquisitionUnitCollection.h>
#include <core/QelChannelCollection.h>
#include <operations/DCExportControls.h>
#include <operations/HQCaptureControls.h>
#include <operations/PDLocalizationControls.h>
#include <operations/PDUnderImpulseControls.h>
#include <operations/PRPDCaptureControls.h>
#include <operations/RecordingControls.h>
#include <operations/TrendControls.h>
#include <operations/XMLExportControls.h>
#include <support/HostTest.h>
#include <support/Messages.h>

// A client may delete a wrapper from inside any of its signals. Whatever the wrapper still had to do after that signal
// must then not happen; the sanitizers report it if it does.

namespace {

enum class Deletion { AtOnce, Later };

/// A wrapper, the signal whose first receiver deletes it, and what makes it come.
struct Case
{
    const char *name;
    std::function<QObject *(const standin::Rig &)> make;
    // Compared with Recorder::takeNames(), which leaves out the Changed ending, so it has to be
    // activePage and not activePageChanged.
    const char *signal;
    // Has to bring the signal before it returns, by waiting if need be, because the test checks
    // the outcome straight after.
    std::function<void(const standin::Rig &, QObject *)> fire;
};

// The session lives only for this call, so the wrapper it hands out has to work on the host
// without it. The member pointer picks the getter, and Wrapper is deduced from that getter's
// return type.
template <class Wrapper>
QObject *fromSession(const standin::Rig &rig, Wrapper *(QelMeasurementSession::*read)() const)
{
    QelMeasurementSession session(nullptr);
    session.makeConnections(rig.som, rig.root);
    return (session.*read)();
}

template <class Wrapper, class Host>
QObject *boundTo(const Host &host)
{
    auto *wrapper = new Wrapper(nullptr);
    wrapper->makeConnections(host);
    return wrapper;
}

// The cast is not verified at run time: Wrapper has to be the type that make built in the same
// row.
template <class Wrapper>
Wrapper &as(QObject *wrapper)
{
    return *static_cast<Wrapper *>(wrapper);
}

/// A collection tells of it once its gathering timer has run out.
void removeAUnitAndWait(const standin::Rig &rig, QObject *collection)
{
    // The handler deletes the collection while the wait below is running. A QPointer turns null at
    // that moment and ends the wait, whereas the plain pointer would keep its old address.
    const QPointer alive(collection);
    rig.som->removeUnit(rig.som->auNodes().first());
    waitUntil([&] { return !alive; });
}

// The triggers vary: some delete a host object, some change the host's state, and others call the
// wrapper or emit one of its signals.
const Case cases[] = {
    {"Gui", [](auto &rig) { return boundTo<AutomationGui>(rig.view); }, "activePage",
     [](auto &rig, auto) { delete rig.view; }},
    {"Profile", [](auto &rig) { return boundTo<AutomationProfile>(rig.root.data()); }, "availableProfiles",
     [](auto &rig, auto) { delete rig.root->profiles(); }},
    {"Session",
     [](auto &) {
         // Bound to nothing at first, so that the binding done by the trigger is what announces
         // initializationComplete.
         auto *session = new QelMeasurementSession(nullptr);
         session->makeConnections(nullptr, nullptr);
         return session;
     },
     "initializationComplete",
     [](auto &rig, auto *session) { as<QelMeasurementSession>(session).makeConnections(rig.som, rig.root); }},
    {"PRPDCapture", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::prpdCapture); }, "prpdRecording",
     [](auto &rig, auto) { delete &rig.root->standardModel(); }},
    {"HQCapture", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::hqCapture); }, "hqRecording",
     [](auto &rig, auto) { delete &rig.root->standardModel(); }},
    {"DCExport", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::dcExport); }, "csvTargetFolder",
     [](auto &, auto *dc) { emit as<DCExportControls>(dc).validChanged(true); }},
    {"Localization", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::pdLocalization); },
     "availableChannels", [](auto &rig, auto) { delete &rig.root->standardModel(); }},
    {"Trend", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::trend); }, "diagramEnabled",
     [](auto &rig, auto) { delete rig.root->trendingController(); }},
    {"XMLExport", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::xmlExport); }, "targetFolder",
     [](auto &rig, auto) { delete rig.root->xmlExportController(); }},
    {"Recording", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::recording); }, "recording",
     [](auto &rig, auto) { rig.root->pdDatasetController()->recordingAllowedBecomes(false); }},
    {"Assessment", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::assessment); },
     "indicateIECCompliance", [](auto &rig, auto) { delete rig.root->standardModel().assessmentStabilityCriteria(); }},
    {"ImpulseDuration", [](auto &rig) { return new PDUnderImpulseControls(rig.som, rig.root, nullptr); },
     "pdEventsRecordingDuration",
     [](auto &, auto *controls) { as<PDUnderImpulseControls>(controls).setPdEventsRecordingDuration(5); }},
    {"ImpulseChannel", [](auto &rig) { return new PDUnderImpulseControls(rig.som, rig.root, nullptr); },
     "pdEventChannel", [](auto &, auto *controls) { as<PDUnderImpulseControls>(controls).setPdEventChannel(nullptr); }},
    {"ActiveChannel", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::activeChannel); }, "valid",
     [](auto &rig, auto) { rig.root->standardModel().primaryChannelGroupBecomes(rig.node(1)); }},
    {"Unit",
     [](auto &rig) {
         auto *unit = new QelAcquisitionUnit(nullptr);
         unit->makeConnections(rig.som, rig.root, qobject_cast<som::AcquisitionUnitNode *>(rig.node(0)->parent()));
         return unit;
     },
     "channelTypes",
     [](auto &, auto *unit) {
         as<QelAcquisitionUnit>(unit).setChannelType(2, QelAcquisitionUnit::QelChannelType_Gating);
     }},
    {"PassFail",
     [](auto &rig) { return new PassFailTest(rig.root->standardModel().passFailValidatorLevels()[0], nullptr); },
     "pdThreshold",
     [](auto &rig, auto) { rig.root->standardModel().passFailValidatorLevels()[0]->enabledBecomes(true); }},
};

// Their timers signal from inside an event, and Qt carries out a deletion posted there only once that event is done.
const Case gathered[] = {
    {"Channels", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::channelCollection); }, "channels",
     removeAUnitAndWait},
    {"Units", [](auto &rig) { return fromSession(rig, &QelMeasurementSession::acquisitionUnitCollection); },
     "acquisitionUnits", removeAUnitAndWait},
};

// GoogleTest finds this overload by argument-dependent lookup and shows a case by its name instead
// of dumping the bytes of the struct.
void PrintTo(const Case &row, std::ostream *out) { *out << row.name; }

// Gives names such as GuiAtOnce and TrendLater. GoogleTest wants them unique within an
// instantiation and without spaces, so Case::name has to be a single plain word.
std::string nameOf(const testing::TestParamInfo<std::tuple<Case, Deletion>> &info)
{
    return std::get<Case>(info.param).name
           + std::string(std::get<Deletion>(info.param) == Deletion::AtOnce ? "AtOnce" : "Later");
}

} // namespace

// HostTest already brings testing::Test, so only the parameter interface is added; TestWithParam
// would bring that base a second time.
class DeletedInsideASignal : public HostTest, public testing::WithParamInterface<std::tuple<Case, Deletion>>
{
protected:
    Messages messages;
};

// Later means from a nested event loop, here that of a unit's change of channel type, as a modal dialog would.
TEST_P(DeletedInsideASignal, LeavesNothingToBeDoneWithTheWrapper)
{
    const auto &[row, deletion] = GetParam();
    QObject *wrapper = own(row.make(rig));
    const QPointer alive(wrapper);
    // Not connected with the wrapper under test, so its nested event loop can go on while that
    // wrapper is destroyed.
    QelAcquisitionUnit unit(nullptr);
    bool deletedInside = false;

    Recorder heard(wrapper);
    heard.handler = [&] {
        // Asking alive first keeps a signal heard after the deletion from deleting twice.
        // takeNames() also empties the record, so last() is the signal that has just come.
        if (!alive || heard.takeNames().last() != row.signal)
            return;
        if (deletion == Deletion::AtOnce) {
            delete wrapper;
        } else {
            // This only posts the deletion; the nested loop of the next call carries it out. In
            // the opposite order the wrapper would outlive the handler.
            wrapper->deleteLater();
            unit.setChannelType(1, QelAcquisitionUnit::QelChannelType_Measurement);
        }
        // Recorded inside the handler, so a signal that never comes, or a deletion that happens
        // only after the emission, fails the expectation below. The handler belongs to the
        // Recorder, which is why it can go on once the wrapper is gone.
        deletedInside = !alive;
    };
    row.fire(rig, wrapper);
    EXPECT_TRUE(deletedInside);
    messages.takeWarnings();
}

INSTANTIATE_TEST_SUITE_P(, DeletedInsideASignal,
                         testing::Combine(testing::ValuesIn(cases), testing::Values(Deletion::AtOnce, Deletion::Later)),
                         nameOf);
// The prefix tells this instantiation from the unnamed one above. Combining with a single value
// keeps the parameter a tuple, as the fixture requires.
INSTANTIATE_TEST_SUITE_P(Gathered, DeletedInsideASignal,
                         testing::Combine(testing::ValuesIn(gathered), testing::Values(Deletion::AtOnce)), nameOf);

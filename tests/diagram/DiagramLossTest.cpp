/*
 * Deletes one host object at a time and checks what a diagram wrapper announces as it becomes
 * invalid. The table lists host objects that a diagram depends on, with the expected signals in
 * order, and both parameterised tests run once per row. The first test checks the full
 * announcement and the state afterwards. The second deletes the wrapper from inside each of these
 * signals in turn and checks that nothing more is heard.
 */
#include <support/HostTest.h>

namespace {

struct Loss
{
    const char *name;
    /// The property that makes the diagram.
    const char *property;
    // Looks the object up in the rig it is given instead of holding a pointer, since the second
    // test builds new rigs of its own.
    std::function<QObject *(standin::Rig &)> hostObject;
    // Signals with their values, separated by spaces, in the order of emission. Empty means that
    // the loss is silent: the diagram still turns invalid, and the second test has no signal to
    // stop at, so its loop does not run.
    const char *announcement;
    // True where the session makes the diagram, false where a channel does.
    bool ofSession = false;
};

// Googletest finds this function through the namespace of Loss and prints the name with a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Loss &loss, std::ostream *out) { *out << loss.name; }

template <class Part>
auto part(Part standin::ChannelParts::*member)
{
    // The pointer to member is captured by value and applied only when called, so one entry works
    // for whichever rig is passed in.
    return [member](standin::Rig &rig) { return rig.parts(1).*member; };
}

const char *const prpd =
    "viewMode(-1) qMax(nan) qMin(nan) vPeakMax(nan) vPeakMin(nan) showPDEvents(false) valid(false)";
const char *const lombe = "displayLombeAxes(false) displayGrid(false) displayGridLabels(false) "
                          "displayUnfilteredPRPD(false) diagramEnabled(false) zoomFactor(nan) xOffset(nan) "
                          "yOffset(nan) inverseGatingEnabled(false) valid(false)";
const char *const virda = "displayVirdaAxes(false) displayGrid(false) displayGridLabels(false) "
                          "displayUnfilteredPRPD(false) diagramEnabled(false) availableChannels() "
                          "triggerThreshold(nan) simultaneityThreshold(nan) zoomFactor(nan) xOffset(nan) yOffset(nan) "
                          "inverseGatingEnabled(false) valid(false)";
const char *const qv = "pdQuantity(-1) voltageQuantity(-1) autoscaleVAxis(false) autoscalePDAxis(false) vScale(nan) "
                       "vOffset(nan) pdScale(nan) pdOffset(nan) valid(false)";
const char *const trend = "trendQuantity(-1) autoscaleVerticalAxis(false) autoscaleHorizontalAxis(false) "
                          "verticalScale(nan) verticalOffset(nan) horizontalScale(nan) horizontalOffset(nan) "
                          "valid(false)";

using Parts = standin::ChannelParts;

const Loss losses[]{
    {"PrpdDiagram", "prpdDiagram", part(&Parts::chargeDiagram), prpd},
    {"PrpdConfig", "prpdDiagram", part(&Parts::prpdDiagram), prpd},
    {"Gating", "prpdDiagram", part(&Parts::gating), prpd},
    {"LombeConfig", "lombeDiagram", part(&Parts::lombeDiagram), lombe},
    {"LombeController", "lombeDiagram", part(&Parts::lombe), lombe},
    {"VirdaConfig", "virdaDiagram", [](auto &rig) { return rig.root->diagramConfigurationModel().virdaConfig(); },
     virda, true},
    {"VirdaController", "virdaDiagram", [](auto &rig) { return rig.root->standardModel().virdaController(); }, virda,
     true},
    {"Scope", "scopeDiagram", part(&Parts::scopeDiagram),
     "autoscaleVerticalAxis(false) verticalScale(nan) verticalOffset(nan) horizontalScale(nan) horizontalOffset(nan) "
     "additionalScopeChannelsVisible() displayTriggerIndicators(false) valid(false)"},
    {"Fft", "scopeFFTDiagram", part(&Parts::fftDiagram),
     "autoscaleVerticalAxis(false) verticalScale(nan) verticalOffset(nan) horizontalScale(nan) horizontalOffset(nan) "
     "displayTriggerIndicators(false) valid(false)"},
    {"QvConfig", "qvDiagram", part(&Parts::qvDiagram), qv},
    {"QvController", "qvDiagram", [](auto &rig) { return rig.root->qvController(); }, qv},
    {"QvNode", "qvDiagram", part(&Parts::node), qv},
    {"TrendConfig", "trendDiagram", part(&Parts::trendDiagram), trend},
    {"TrendController", "trendDiagram", [](auto &rig) { return rig.root->trendingController(); }, trend},
    {"Hq", "hqDiagram", part(&Parts::hqDiagram),
     "autoscaleYAxis(false) logscaleYAxis(false) maxPulses(nan) valid(false)"},
    {"Localization", "pdLocalizationDiagram", part(&Parts::localization),
     "timebase(nan) timeOffset(nan) chargeRatioScale(nan) chargeRatioOffset(nan) autoScaleTimeAxis(false) "
     "autoScaleChargeRatioAxis(false) valid(false)"},
    {"ChannelDcConfig", "dcDiagram", part(&Parts::dcDiagram), ""},
    {"ChannelDcSom", "dcDiagram", [](auto &rig) { return rig.som; }, ""},
    {"DcConfig", "dcDiagram", [](auto &rig) { return rig.root->dcDiagramConfig(); }, "", true},
};

} // namespace

// HostTest is already a fixture, so the parameter comes from WithParamInterface; TestWithParam
// would bring in testing::Test a second time.
class DiagramLoss : public HostTest, public testing::WithParamInterface<Loss>
{};

TEST_P(DiagramLoss, IsAnnouncedInOrderAndLeavesNoValidDiagram)
{
    const Loss &loss = GetParam();
    const QObject *maker = loss.ofSession ? static_cast<QObject *>(session()) : channel(1);
    const auto make = [&] { return own(maker->property(loss.property).value<QObject *>()); };
    const QObject *diagram = make();
    EXPECT_EQ(diagram->property("valid"), true);

    Recorder heard(diagram);
    delete loss.hostObject(rig);
    EXPECT_EQ(heard.takeLine(), loss.announcement);
    EXPECT_EQ(diagram->property("valid"), false);
    // A diagram made after the loss must start out invalid too.
    EXPECT_EQ(make()->property("valid"), false);
}

// Whatever the diagram was still to say after that signal goes unsaid.
TEST_P(DiagramLoss, AClientMayDeleteTheDiagramOnHearingAnyOfIt)
{
    const Loss &loss = GetParam();
    const Texts announced = QString(loss.announcement).split(' ', Qt::SkipEmptyParts);
    for (int last = 0; last < announced.size(); ++last) {
        for (const bool later : {false, true}) {
            SCOPED_TRACE(QString("on %1, %2").arg(announced[last], later ? "later" : "at once").toStdString());
            // A new rig for each round, hiding the fixture's, because the round deletes one of its
            // host objects.
            standin::Rig rig;
            std::unique_ptr<QObject> maker(QelChannel::createBoundChannel(rig.som, rig.root, rig.node(1)));
            if (loss.ofSession) {
                auto *session = new QelMeasurementSession(nullptr);
                session->makeConnections(rig.som, rig.root);
                maker.reset(session);
            }
            QPointer diagram = maker->property(loss.property).value<QObject *>();
            Recorder heard(diagram);
            // Counts the signals heard and deletes the diagram at number last, counted from 0.
            // With last at 1, the first signal passes and the second deletes, so two entries of
            // the announcement are expected.
            heard.handler = [&, count = 0]() mutable {
                if (count++ == last)
                    deleteFromInside(diagram, later);
            };
            delete loss.hostObject(rig);
            EXPECT_TRUE(diagram.isNull());
            EXPECT_EQ(heard.takeLine(), announced.mid(0, last + 1).join(' '));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DiagramLoss, testing::ValuesIn(losses));

#include <assessment/AssessmentOptions.h>
#include <assessment/ChAssessmentResults.h>
#include <channel/ChACOptions.h>
#include <channel/ChAdvancedOptions.h>
#include <channel/ChAuxOptions.h>
#include <channel/ChDCOptions.h>
#include <channel/ChLOMBEOptions.h>
#include <channel/ChMeasurementSetup.h>
#include <channel/ChPDLocalizationOptions.h>
#include <channel/ChPDOptions.h>
#include <channel/ChRIVOptions.h>
#include <channel/ChScopeOptions.h>
#include <channel/ChTestGeneratorOptions.h>
#include <core/AutomationProfile.h>
#include <core/QelAcquisitionUnit.h>
#include <core/QelAcquisitionUnitCollection.h>
#include <core/QelChannelCollection.h>
#include <core/QelSoftware.h>
#include <core/SyncSource.h>
#include <diagram/ChDCDiagramOptions.h>
#include <diagram/ChHQDiagramOptions.h>
#include <diagram/ChLOMBEDiagramOptions.h>
#include <diagram/ChPDLocalizationDiagramOptions.h>
#include <diagram/ChPRPDDiagramOptions.h>
#include <diagram/ChQVDiagramOptions.h>
#include <diagram/ChScopeDiagramOptions.h>
#include <diagram/ChScopeFFTDiagramOptions.h>
#include <diagram/ChTrendDiagramOptions.h>
#include <diagram/DCDiagramOptions.h>
#include <diagram/VIRDADiagramOptions.h>
#include <entry/ScriptBridge.h>
#include <operations/DCExportControls.h>
#include <operations/HQCaptureControls.h>
#include <operations/PDLocalizationControls.h>
#include <operations/PDUnderImpulseControls.h>
#include <operations/PRPDCaptureControls.h>
#include <operations/RecordingControls.h>
#include <operations/ReplayControls.h>
#include <operations/TrendControls.h>
#include <operations/XMLExportControls.h>
#include <rig/LiveValues.h>
#include <support/Client.h>
#include <support/HostTest.h>
#include <support/Stage.h>

#include <QCoreApplication>

#include <cfloat>
#include <climits>
#include <deque>

// These cover every class through its meta-object. Most of what they can find, the sanitizers report.

namespace {

QVariantList badValues(int type, const Client &bound, const Client &unbound)
{
    const QString huge(1 << 20, 'x');
    const auto objectOf = [](const Client &client, int type) {
        const QObject *object = client.wrapperOf(QMetaType::metaObjectForType(type));
        return QVariant(type, &object);
    };
    const int channel = qMetaTypeId<QelChannel *>();

    switch (type) {
    case QMetaType::Bool:
        return {true, false};
    case QMetaType::Double:
        return {noValue, infinity, -infinity, 0.0, -1.0, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN};
    case QMetaType::Int:
        return {INT_MIN, -1, 0, 33, 256, INT_MAX};
    case QMetaType::UInt:
        return {0U, UINT_MAX};
    case QMetaType::ULongLong:
        return {0ULL, ULLONG_MAX};
    case QMetaType::UChar:
        return {QVariant::fromValue<uchar>(0), QVariant::fromValue<uchar>(255)};
    case QMetaType::QString:
        return {QString(), "", "{} %s %n %1", QString("\\..\\") + QChar(0) + QChar(0xd800), "file://[", huge};
    case QMetaType::QByteArray:
        return {QByteArray(), huge.toUtf8()};
    case QMetaType::QColor:
        return {QColor()};
    case QMetaType::QDate:
        return {QDate(), QDate(INT_MAX, 12, 31)};
    case QMetaType::QVariantList:
        return {QVariantList(), QVariantList{QVariant(), "text", huge, noValue, infinity, 1e300, INT_MIN, INT_MAX},
                QVariantList{QVariant(QVariantList{1}), QVariant(channel, nullptr), objectOf(unbound, channel),
                             objectOf(bound, channel), objectOf(bound, qMetaTypeId<QelSoftware *>())}};
    default:
        EXPECT_TRUE(QMetaType::metaObjectForType(type)) << "No bad values for " << QMetaType::typeName(type);
        return {QVariant(type, nullptr), objectOf(unbound, type)};
    }
}

/// Gives each parameter of each slot and each writable property every bad value of its type.
void abuse(QObject *wrapper, const Client &bound, const Client &unbound)
{
    // A switch that stayed flipped would shield the slots that come after it.
    QList<std::pair<QMetaProperty, QVariant>> switches;
    for (const QMetaProperty &property : Client::propertiesOf(wrapper)) {
        if (property.isWritable() && property.userType() == QMetaType::Bool)
            switches.append({property, property.read(wrapper)});
    }
    const auto readAndRestore = [&] {
        Client::read(wrapper);
        for (const auto &[property, value] : switches)
            property.write(wrapper, value);
    };

    for (const QMetaProperty &property : Client::propertiesOf(wrapper)) {
        if (!property.isWritable())
            continue;
        for (const QVariant &value :
             badValues(property.isEnumType() ? QMetaType::Int : property.userType(), bound, unbound))
            property.write(wrapper, value);
        readAndRestore();
    }

    for (const QMetaMethod &slot : Client::slotsOf(wrapper)) {
        const QVariantList ordinary = bound.ordinaryArguments(slot);
        for (int i = 0; i < ordinary.size(); ++i) {
            for (const QVariant &value : badValues(ordinary[i].userType(), bound, unbound)) {
                QVariantList arguments = ordinary;
                arguments[i] = value;
                Client::call(wrapper, slot, arguments);
                readAndRestore();
            }
        }
        Client::call(wrapper, slot, ordinary);
    }
    runEventLoop();
}

/// A class that a C++ client may build itself, with the host objects that it takes.
struct Maker
{
    QString name;
    bool takesSom;
    bool takesNode;
    std::function<QObject *(const som::SOM *, model::RootModel *, som::ChannelGroupNode *)> make;
};

template <class Wrapper>
Maker overRootAndNode()
{
    return {Wrapper::staticMetaObject.className(), false, true,
            [](auto, auto *root, auto *node) -> QObject * { return new Wrapper(root, node, nullptr); }};
}

template <class Wrapper>
Maker overAll()
{
    return {Wrapper::staticMetaObject.className(), true, true,
            [](auto *som, auto *root, auto *node) -> QObject * { return new Wrapper(som, root, node, nullptr); }};
}

template <class Wrapper>
Maker overRoot()
{
    return {Wrapper::staticMetaObject.className(), false, false,
            [](auto, auto *root, auto) -> QObject * { return new Wrapper(root, nullptr); }};
}

template <class Wrapper>
Maker overSomAndRoot()
{
    return {Wrapper::staticMetaObject.className(), true, false,
            [](auto *som, auto *root, auto) -> QObject * { return new Wrapper(som, root, nullptr); }};
}

/// Those bound after they are made.
template <class Wrapper, class... Hosts>
QObject *boundLater(const Hosts &...hosts)
{
    auto *wrapper = new Wrapper(nullptr);
    wrapper->makeConnections(hosts...);
    return wrapper;
}

const Maker makers[] = {
    overRootAndNode<ChPDOptions>(),
    overRootAndNode<ChScopeOptions>(),
    overRootAndNode<ChMeasurementSetup>(),
    overRootAndNode<ChDCOptions>(),
    overRootAndNode<ChLOMBEOptions>(),
    overRootAndNode<ChRIVOptions>(),
    overRootAndNode<ChAdvancedOptions>(),
    overRootAndNode<ChTestGeneratorOptions>(),
    overRootAndNode<ChPDLocalizationOptions>(),
    overRootAndNode<ChScopeFFTDiagramOptions>(),
    overRootAndNode<ChPDLocalizationDiagramOptions>(),
    overRootAndNode<ChHQDiagramOptions>(),
    overRootAndNode<ChTrendDiagramOptions>(),
    overRootAndNode<ChQVDiagramOptions>(),
    overRootAndNode<ChLOMBEDiagramOptions>(),
    overRootAndNode<ChPRPDDiagramOptions>(),
    overRootAndNode<ChAssessmentResults>(),
    overAll<ChACOptions>(),
    overAll<ChAuxOptions>(),
    overAll<ChDCDiagramOptions>(),
    overRoot<RecordingControls>(),
    overRoot<ReplayControls>(),
    overRoot<TrendControls>(),
    overRoot<XMLExportControls>(),
    overRoot<DCExportControls>(),
    overRoot<HQCaptureControls>(),
    overRoot<PRPDCaptureControls>(),
    overRoot<DCDiagramOptions>(),
    overSomAndRoot<VIRDADiagramOptions>(),
    overSomAndRoot<AssessmentOptions>(),
    overSomAndRoot<PDUnderImpulseControls>(),
    overSomAndRoot<PDLocalizationControls>(),
    overSomAndRoot<QelChannelCollection>(),
    overSomAndRoot<QelAcquisitionUnitCollection>(),
    {"ChScopeDiagramOptions", true, true,
     [](auto *som, auto *root, auto *node) -> QObject * {
         return new ChScopeDiagramOptions(root, som, node, nullptr);
     }},
    // The node stands for the channel whose sync source it is, or the unit that carries it.
    {"SyncSource", true, true,
     [](auto *som, auto *root, auto *node) -> QObject * {
         return new SyncSource(node ? node->acSyncSource() : nullptr, som, root, nullptr);
     }},
    {"QelAcquisitionUnit", true, true,
     [](auto *som, auto *root, auto *node) {
         return boundLater<QelAcquisitionUnit>(
             som, root, node ? qobject_cast<som::AcquisitionUnitNode *>(node->parent()) : nullptr);
     }},
    {"QelChannel", true, true,
     [](auto *som, auto *root, auto *node) { return boundLater<QelChannel>(som, root, node); }},
    {"QelMeasurementSession", true, false,
     [](auto *som, auto *root, auto) { return boundLater<QelMeasurementSession>(som, root); }},
    {"AutomationProfile", false, false, [](auto, auto *root, auto) { return boundLater<AutomationProfile>(root); }},
};

} // namespace

class Robustness : public HostTest
{
protected:
    ~Robustness() override
    {
        const QRegExp routine("^(setting pd event channel|setting scope channel|stopping controller)");
        for (const QString &warning : messages.takeWarnings())
            EXPECT_TRUE(warning.contains(routine)) << qPrintable(warning);
    }

    Messages messages;
};

TEST_F(Robustness, TheClientHoldsABoundWrapperOfEveryClass)
{
    const Stage stage;
    Texts reached;
    for (const QObject *wrapper : stage.client.wrappers()) {
        if (wrapper->property("valid") != false)
            reached << wrapper->metaObject()->className();
    }
    for (const QString &name : qalvex::brisel::ScriptBridge::automatableTypes())
        EXPECT_TRUE(reached.contains(name)) << qPrintable(name);
}

TEST_F(Robustness, AnyOneHostObjectMayBeDestroyed)
{
    for (const QString &kind : Stage().hostObjects().keys()) {
        SCOPED_TRACE(qPrintable(kind));
        const Stage stage;

        // The client acts in the middle of it, at the first signal, while most wrappers have not yet heard of the loss.
        bool heard = false;
        const auto act = [&] {
            if (std::exchange(heard, true))
                return;
            stage.client.readEverything();
            stage.client.callEverything();
        };
        std::deque<Recorder> listeners;
        for (const QObject *wrapper : stage.client.wrappers())
            listeners.emplace_back(wrapper).handler = act;

        QObject *victim = stage.hostObjects().value(kind);
        QObject::connect(victim, &QObject::destroyed, act);
        delete victim;
        stage.client.readEverything();
        stage.client.callEverything();
        if (stage.rig.som && stage.rig.root)
            stage.rig.som->addChannelGroup(stage.rig.som->addUnit({}), 1);
        const Client newcomer(new QelSoftware(stage.rig.som, stage.rig.root, stage.rig.view));
        runEventLoop();
    }
}

// A client that hears a wrapper's `destroyed` may act through the others, and the host may change anything: a wrapper
// whose destruction has begun hears none of it and says nothing more.
TEST_F(Robustness, ADyingWrapperHearsAndSaysNothing)
{
    // Each on a stage of its own, all kept until calls that were held back have come due.
    std::deque<Stage> stages;
    for (int i = 0, count = Stage().client.wrappers().size(); i < count; ++i) {
        Stage &stage = stages.emplace_back();
        QObject *dying = stage.client.wrappers().at(i);
        const QString name = dying->metaObject()->className();
        stage.rig.root->standardModel().prpdRecordingTimer()->recordingBecomes(true);

        // Stirred once before, so that calls queued for it wait when it goes.
        Recorder listener(dying);
        stir(stage);
        listener.take();
        QObject::connect(dying, &QObject::destroyed, [&] {
            stir(stage);
            QCoreApplication::sendPostedEvents();
        });
        stage.client.handOver(dying).reset();
        EXPECT_EQ(listener.take(), Texts()) << qPrintable(name);
        stir(stage);
    }
    runEventLoop(1100);
}

// What the test above cannot reach: whatever is still connected to a wrapper once it emits `destroyed` could call it.
// Also once the unit is gone, which leaves the wrappers of its channels unbound.
TEST_F(Robustness, NothingIsConnectedToAWrapperWhenItEmitsDestroyed)
{
    for (const bool unitGone : {false, true}) {
        for (int i = 0, count = Stage().client.wrappers().size(); i < count; ++i) {
            Stage stage;
            QObject *dying = stage.client.wrappers().at(i);
            const QString name = dying->metaObject()->className();
            if (unitGone)
                stage.rig.som->removeUnit(stage.rig.som->auNodes().first());

            Texts connected;
            QObject::connect(dying, &QObject::destroyed, [&] {
                QList<QObject *> senders = stage.everyHostObject() << dying->findChildren<QObject *>();
                for (QObject *wrapper : stage.client.wrappers())
                    senders << wrapper << wrapper->findChildren<QObject *>();
                const QList<QObject *> receivers = dying->findChildren<QObject *>() << dying;
                for (const QObject *sender : qAsConst(senders)) {
                    for (const QObject *receiver : receivers) {
                        if (QObject::disconnect(sender, nullptr, receiver, nullptr)) {
                            connected << QString("%1 to %2")
                                             .arg(sender->metaObject()->className(),
                                                  receiver == dying ? name : "a child");
                        }
                    }
                }
            });
            stage.client.handOver(dying).reset();
            EXPECT_EQ(connected, Texts()) << qPrintable(name) << (unitGone ? " with the unit gone" : "");
        }
    }
}

TEST_F(Robustness, TheWholeHostMayGoWithThrottledCallsPending)
{
    for (const bool topologyFirst : {false, true}) {
        const Stage stage;
        stage.rig.root->standardModel().prpdRecordingTimer()->recordingBecomes(true);
        {
            const standin::LiveValues liveValues(stage.rig);
            runEventLoop(50);
        }
        if (topologyFirst)
            delete stage.rig.som;
        delete stage.rig.root;
        delete stage.rig.som;
        delete stage.rig.view;
        runEventLoop(1100);

        // These hold what they show, or a controller of their own.
        const Texts selfSufficient{"AutomationRectangle", "ChScopeSnapshot", "PDUnderImpulseControls"};
        for (const QObject *wrapper : stage.client.wrappers()) {
            const char *name = wrapper->metaObject()->className();
            if (selfSufficient.contains(name) || !wrapper->property("valid").isValid())
                continue;
            for (const QMetaProperty &property : Client::propertiesOf(wrapper)) {
                if (property.userType() == QMetaType::Double || property.userType() == QMetaType::Bool) {
                    EXPECT_TRUE((Texts{"nan", "false"}.contains(text(property.read(wrapper)))))
                        << name << '.' << property.name();
                }
            }
        }
        stage.client.readEverything();
        stage.client.callEverything();
    }
}

TEST_F(Robustness, AClientMayDeleteAWrapperOnHearingThatItIsNoLongerValid)
{
    const std::function<void(Stage &)> losses[] = {
        [](Stage &stage) { delete stage.rig.som; },
        [](Stage &stage) { delete stage.rig.root; },
        [](Stage &stage) { delete stage.rig.view; },
        [](Stage &stage) { stage.rig.som->removeUnit(stage.rig.som->auNodes().first()); },
        [](Stage &stage) {
            QObject *impulse = stage.client.wrapperOf(&PDUnderImpulseControls::staticMetaObject);
            static_cast<PDUnderImpulseControls *>(impulse)->setPdEventChannel(nullptr);
        },
    };
    for (const auto &lose : losses) {
        Stage stage;
        const int held = stage.client.wrappers().size();
        std::deque<Recorder> listeners;
        for (const QObject *wrapper : stage.client.wrappers()) {
            Recorder &listener = listeners.emplace_back(wrapper);
            listener.handler = [&, wrapper] {
                if (listener.take().contains("validChanged(false)"))
                    stage.client.letGoOf(wrapper);
            };
        }
        lose(stage);
        EXPECT_LT(stage.client.wrappers().size(), held);
    }
}

TEST_F(Robustness, BadInputDoesNoHarm)
{
    const Client unbound(new QelSoftware(nullptr, nullptr, nullptr));
    for (int i = 0, count = Stage().client.wrappers().size(); i < count; ++i) {
        const Stage stage;
        SCOPED_TRACE(stage.client.wrappers().at(i)->metaObject()->className());
        abuse(stage.client.wrappers().at(i), stage.client, unbound);
        stage.client.readEverything();
    }
}

TEST_F(Robustness, BadInputToAnUnboundObjectReachesNoHost)
{
    const Client unbound(new QelSoftware(nullptr, nullptr, nullptr));
    const Stage stage;
    for (QObject *wrapper : unbound.wrappers()) {
        calls.take();
        abuse(wrapper, stage.client, unbound);
        EXPECT_EQ(calls.take(), Texts()) << wrapper->metaObject()->className();
    }
}

TEST_F(Robustness, AWriteFromInsideTheChangeSignalWins)
{
    const Stage stage;
    int reentries = 0;
    for (QObject *wrapper : stage.client.wrappers()) {
        for (const QMetaProperty &property : Client::propertiesOf(wrapper)) {
            const int type = property.userType();
            if (!property.isWritable() || (type != QMetaType::Double && type != QMetaType::QString))
                continue;
            const QVariant initial = property.read(wrapper);
            property.write(wrapper, 0.75);
            const QString expected = text(property.read(wrapper));
            property.write(wrapper, 0.25);

            bool heard = false;
            Recorder listener(wrapper);
            listener.handler = [&] {
                if (!std::exchange(heard, true))
                    property.write(wrapper, 0.75);
            };
            property.write(wrapper, 0.5);
            if (std::exchange(heard, true)) {
                ++reentries;
                EXPECT_EQ(text(property.read(wrapper)), expected)
                    << wrapper->metaObject()->className() << '.' << property.name();
            }
            property.write(wrapper, initial);
        }
    }
    EXPECT_GT(reentries, 0);
}

TEST_F(Robustness, AnySlotMayBeCalledFromInsideAnySignal)
{
    const Stage stage;
    for (QObject *wrapper : stage.client.wrappers()) {
        const auto callAll = [&] {
            for (const QMetaMethod &slot : Client::slotsOf(wrapper))
                Client::call(wrapper, slot, stage.client.ordinaryArguments(slot));
        };
        bool inside = false;
        Recorder listener(wrapper);
        listener.handler = [&] {
            if (std::exchange(inside, true))
                return;
            callAll();
            Client::read(wrapper);
            inside = false;
        };
        callAll();
        runEventLoop();
    }
}

// Every combination of the host objects that the class takes. Some classes make do without the system object model.
TEST_F(Robustness, AWrapperBuiltWithoutItsRootModelOrNodeIsNotValid)
{
    const Client unbound(new QelSoftware(nullptr, nullptr, nullptr));
    for (const Maker &maker : makers) {
        for (int present = 0; present < 8; ++present) {
            const bool som = (present & 1) != 0;
            const bool root = (present & 2) != 0;
            const bool node = (present & 4) != 0;
            if ((som && !maker.takesSom) || (node && !maker.takesNode))
                continue;
            SCOPED_TRACE(testing::Message() << qPrintable(maker.name) << (som ? " som" : "") << (root ? " root" : "")
                                            << (node ? " node" : ""));
            const standin::Rig host;
            bringToLife(host);
            const std::unique_ptr<QObject> wrapper(maker.make(
                som ? host.som.data() : nullptr, root ? host.root.data() : nullptr, node ? host.node(1) : nullptr));
            const bool bound = root && (node || !maker.takesNode);
            const bool valid = wrapper->property("valid").toBool();
            EXPECT_TRUE(bound || !valid);
            EXPECT_TRUE(valid || !bound || (!som && maker.takesSom));

            calls.take();
            Client::read(wrapper.get());
            for (const QMetaMethod &slot : Client::slotsOf(wrapper.get()))
                Client::call(wrapper.get(), slot, unbound.ordinaryArguments(slot));
            runEventLoop();
            // A few act on the root model alone, valid or not, as a channel that is made the active one.
            if (!root) {
                EXPECT_EQ(calls.take(), Texts());
            }
        }
    }

    // These take neither a root model nor a node, but for the root object, which is tried on its own.
    Texts tried{"AutomationGui",   "AutomationRectangle",  "AutomationScreenshot",
                "ChScopeSnapshot", "GateCollection",       "InceptionExtinctionTest",
                "PassFailTest",    "PDUnderImpulseResult", "QelSoftware"};
    for (const Maker &maker : makers)
        tried << maker.name;
    for (const QString &name : qalvex::brisel::ScriptBridge::automatableTypes())
        EXPECT_TRUE(tried.contains(name)) << qPrintable(name);
}

TEST_F(Robustness, TheRootObjectMayBeBuiltOverAnyOfItsHostObjects)
{
    for (int present = 0; present < 8; ++present) {
        SCOPED_TRACE(present);
        const Stage stage;
        const Client client(new QelSoftware((present & 1) != 0 ? stage.rig.som.data() : nullptr,
                                            (present & 2) != 0 ? stage.rig.root.data() : nullptr,
                                            (present & 4) != 0 ? stage.rig.view.data() : nullptr));
        client.readEverything();
        client.callEverything();
        runEventLoop();
    }
}

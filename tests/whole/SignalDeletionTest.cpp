#include <entry/ScriptBridge.h>
#include <qelcore/Impulse.h>
#include <rig/LiveValues.h>
#include <support/HostTest.h>
#include <support/Stage.h>

#include <QDeadlineTimer>
#include <QDir>

#include <deque>

namespace {

/// What a stimulation reports to. Signals count only while it is armed.
struct Probe
{
    /// Runs the event loop for that long, or until the probe has what it waits for.
    void waitUpTo(int milliseconds) const
    {
        for (const QDeadlineTimer deadline(milliseconds); !deadline.hasExpired() && !(enough && enough());)
            runEventLoop(2);
    }

    bool armed = true;
    std::function<bool()> enough;
};

using Wrappers = QList<QPointer<QObject>>;

Wrappers guarded(const QList<QObject *> &objects) { return {objects.begin(), objects.end()}; }

/// Makes signals fire. It may meet any of the wrappers deleted on the way.
struct Stimulation
{
    const char *name;
    std::function<void(const Stage &, const Wrappers &ofTheClass, Probe &)> run;
};

/// Values to write that differ from what the property reads. An object it reads would be the caller's, and none is
/// written.
QVariantList freshValues(const QMetaProperty &property, const QObject *wrapper)
{
    if (property.isEnumType())
        return {0, 1, 2};
    switch (property.userType()) {
    case QMetaType::Bool:
        return {!property.read(wrapper).toBool(), property.read(wrapper)};
    case QMetaType::Double:
        return {0.75, 2.0, property.read(wrapper).toDouble() * 2 + 1};
    case QMetaType::Int:
    case QMetaType::UInt:
        return {1, 2, property.read(wrapper).toInt() + 3};
    case QMetaType::QString:
        return {"Fresh", property.read(wrapper).toString() + "x"};
    default:
        return {};
    }
}

/// Calls the slot with the ordinary arguments, and then with each of the client's objects of an argument's class in
/// its place, and with none. Each call takes the objects that are still there.
void callWithEachObject(const Client &client, const QPointer<QObject> &wrapper, const QMetaMethod &slot)
{
    Client::call(wrapper, slot, client.ordinaryArguments(slot));
    for (int i = 0; i < slot.parameterCount(); ++i) {
        const QMetaObject *meta = QMetaType::metaObjectForType(slot.parameterType(i));
        for (const QPointer<QObject> &candidate : guarded(meta ? client.wrappers() << nullptr : QList<QObject *>())) {
            if (wrapper && (!candidate || candidate->metaObject() == meta)) {
                QVariantList arguments = client.ordinaryArguments(slot);
                const QObject *object = candidate;
                arguments[i] = QVariant(slot.parameterType(i), &object);
                Client::call(wrapper, slot, arguments);
            }
        }
    }
}

/// Writes fresh values to every writable property and calls every slot, of each wrapper while it lives.
void writeAndCall(const Client &client, const Wrappers &wrappers)
{
    for (const QPointer<QObject> &wrapper : wrappers) {
        for (const QMetaProperty &property : wrapper ? Client::propertiesOf(wrapper) : QList<QMetaProperty>()) {
            for (const QVariant &value :
                 property.isWritable() && wrapper ? freshValues(property, wrapper) : QVariantList()) {
                if (wrapper)
                    property.write(wrapper, value);
            }
        }
        for (const QMetaMethod &slot : wrapper ? Client::slotsOf(wrapper) : QList<QMetaMethod>()) {
            if (wrapper)
                callWithEachObject(client, wrapper, slot);
        }
    }
    runEventLoop();
}

/// Emits each wrapper's `validChanged` with what `valid` reads, as any client may.
void reannounce(const Wrappers &wrappers)
{
    for (const QPointer<QObject> &wrapper : wrappers) {
        if (wrapper && wrapper->metaObject()->indexOfSignal("validChanged(bool)") >= 0)
            QMetaObject::invokeMethod(wrapper, "validChanged", Q_ARG(bool, wrapper->property("valid").toBool()));
    }
}

/// What the generic stimulations cannot reach: values whose types no empty signal carries, choices among host
/// objects, and the topology. Then the time for calls held back to come due.
void changeHost(const Stage &stage, const Probe &probe)
{
    const standin::Rig &rig = stage.rig;
    auto &standard = rig.root->standardModel();
    const auto channels = rig.som->channelGroups();
    for (int i = 0; i < channels.size(); ++i) {
        const standin::ChannelParts &parts = rig.parts(i);
        const auto address = channels[i]->address();
        rig.root->auGuard()->entryBecomes(address, {2, {0, 1, 2}, true, false});
        rig.root->assessmentController()->incExtResultBecomes(
            address, 1, {qalvex::assessment::InceptionExtinctionSink::InceptionExtinctionState(1), 1.5, 2.5});
        if (auto *cic = qobject_cast<som::CicPDEventChannel *>(channels[i]->pdEventChannelNode()->pdEventChannel()))
            cic->cicRMSInAmpereBecomes(4);
        parts.dcDiagram->voltageSourceBecomes(channels[(i + 1) % channels.size()]->address());
        parts.pdExporter->errorCodeBecomes(model::config::CsvErrorCode::FileCreationError);
    }
    for (const auto &unit : rig.som->auNodes())
        emit unit->auxChannel()->receivedDataChanged({{9, 9, 9, 9, 9, 9, 0x01, 0x00, 0xfe, 0x04, 9, 9}});
    for (const QPointer<QObject> &object : guarded(stage.everyHostObject())) {
        if (auto *impulse = qobject_cast<model::PDUnderImpulseController *>(object))
            emit impulse->resultReceived({});
    }
    rig.root->trendingController()->errorCodeBecomes(model::config::CsvErrorCode::FileCreationError);
    standard.virdaController()->centerNodeBecomes(rig.node(1)->pdEventChannelNode());
    standard.syncSourceSelection()->activeConfigBecomes(
        model::SyncSourceConfig(model::SyncSourceConfig::Type::InternalTrigger));
    rig.root->cgNameMap().setNameFor(rig.node(1), "L9");
    rig.som->addChannelGroup(rig.som->addUnit({}), 1);
    probe.waitUpTo(1100);
}

/// Destroys the host objects one after the other, the deepest first, so that each wrapper loses what it is bound to
/// while the rest still stands.
void loseHostObjects(const Stage &stage)
{
    QList<QObject *> objects = stage.hostObjects().values();
    const auto depth = [](const QObject *object) {
        int depth = 0;
        for (; object->parent(); object = object->parent())
            ++depth;
        return depth;
    };
    std::stable_sort(objects.begin(), objects.end(),
                     [&](const QObject *a, const QObject *b) { return depth(a) > depth(b); });
    for (const QPointer<QObject> &object : guarded(objects)) {
        delete object;
        runEventLoop();
    }
}

const Stimulation stimulations[] = {
    {"its writes and slots",
     [](const Stage &stage, const Wrappers &ofTheClass, Probe &) { writeAndCall(stage.client, ofTheClass); }},
    {"the client",
     [](const Stage &stage, const Wrappers &, Probe &) {
         stage.client.readEverything();
         writeAndCall(stage.client, guarded(stage.client.wrappers()));
     }},
    {"its validity told again", [](const Stage &, const Wrappers &ofTheClass, Probe &) { reannounce(ofTheClass); }},
    {"live values",
     [](const Stage &stage, const Wrappers &, Probe &) {
         const standin::LiveValues liveValues(stage.rig);
         stage.rig.root->standardModel().prpdRecordingTimer()->timeElapsedBecomes(Timespan::fromSeconds(7));
     }},
    {"live values later",
     [](const Stage &stage, const Wrappers &, Probe &probe) {
         stage.rig.root->standardModel().prpdRecordingTimer()->recordingBecomes(true);
         probe.armed = false;
         const standin::LiveValues liveValues(stage.rig);
         probe.armed = true;
         probe.waitUpTo(1100);
     }},
    {"host signals",
     [](const Stage &stage, const Wrappers &, Probe &) {
         signalEverything(stage.everyHostObject());
         runEventLoop();
     }},
    {"host changes", [](const Stage &stage, const Wrappers &, Probe &probe) { changeHost(stage, probe); }},
    {"losses", [](const Stage &stage, const Wrappers &, Probe &) { loseHostObjects(stage); }},
};

/// One signal of one wrapper, and the stimulation that makes it fire.
struct Row
{
    int wrapper;
    QString signal;
    const Stimulation *stimulation;
};

Texts signalsOf(const QMetaObject *meta)
{
    Texts names;
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            names << meta->method(i).name();
    }
    return names;
}

Wrappers ofClass(const Client &client, const QString &name)
{
    Wrappers wrappers;
    for (QObject *wrapper : client.wrappers()) {
        if (wrapper->metaObject()->className() == name)
            wrappers << wrapper;
    }
    return wrappers;
}

/// Every class of the published interface.
std::vector<std::string> classes()
{
    std::vector<std::string> names;
    for (const QFileInfo &file : QDir(INTERFACE_DIR).entryInfoList({"*.txt"}, QDir::Files, QDir::Name))
        names.push_back(file.baseName().toStdString());
    return names;
}

enum class Way { AtOnce, Later };

/// Signals that nothing here makes fire, and why.
const QMap<QString, QString> silent{
    {"AssessmentOptions.passFailTestsChanged", "its list is constant, and the class never emits the signal"},
    {"AssessmentOptions.inceptionExtinctionTestsChanged", "its list is constant, and the class never emits the signal"},
};

} // namespace

class SignalDeletion : public HostTest, public testing::WithParamInterface<std::string>
{
protected:
    ~SignalDeletion() override
    {
        const QRegExp routine("^(setting pd event channel|setting scope channel|stopping controller)");
        for (const QString &warning : messages.takeWarnings())
            EXPECT_TRUE(warning.contains(routine)) << qPrintable(warning);
    }

    /// Each signal of a wrapper of the class, once for each stimulation that makes it fire.
    QList<Row> record() const
    {
        QList<Row> rows;
        for (const Stimulation &stimulation : stimulations) {
            const Stage stage;
            const Wrappers wrappers = ofClass(stage.client, className());
            Probe probe;
            std::deque<Recorder> recorders;
            QMap<QString, int> firstToFire;
            for (const QPointer<QObject> &wrapper : wrappers) {
                const int index = stage.client.wrappers().indexOf(wrapper);
                Recorder &recorder = recorders.emplace_back(wrapper);
                recorder.handler = [&, index] {
                    const QString signal = recorder.take().last().section('(', 0, 0);
                    if (probe.armed && !firstToFire.contains(signal))
                        firstToFire.insert(signal, index);
                };
            }
            stimulation.run(stage, wrappers, probe);
            for (auto it = firstToFire.begin(); it != firstToFire.end(); ++it)
                rows << Row{it.value(), it.key(), &stimulation};
        }
        return rows;
    }

    /// Has a receiver of the row's signal delete the wrapper, and stimulates the stage as the row says.
    void check(const Row &row, Way way, Stage &stage) const
    {
        QObject *wrapper = stage.client.wrappers().at(row.wrapper);
        const Wrappers wrappers = ofClass(stage.client, className());
        const QPointer alive(wrapper);
        const QString what =
            QString("deleting a %1 %2 inside %3 from %4")
                .arg(className(), way == Way::AtOnce ? "at once" : "later", row.signal, row.stimulation->name);
        trying(what.toUtf8());

        Probe probe;
        bool fired = false;
        probe.enough = [&] { return fired; };
        Recorder listener(wrapper);
        listener.handler = [&] {
            if (listener.take().last().section('(', 0, 0) != row.signal || !probe.armed || std::exchange(fired, true))
                return;
            deleteFromInside(stage.client.handOver(wrapper).release(), way == Way::Later);
        };
        row.stimulation->run(stage, wrappers, probe);
        EXPECT_TRUE(fired) << qPrintable(what);
        EXPECT_FALSE(alive) << qPrintable(what);
    }

    QString className() const { return QString::fromStdString(GetParam()); }

    Messages messages;
};

TEST_P(SignalDeletion, AReceiverMayDeleteTheWrapper)
{
    const QMetaObject *meta = QMetaType::metaObjectForType(QMetaType::type(qPrintable(className() + '*')));
    ASSERT_TRUE(meta);
    const QList<Row> rows = record();
    for (const QString &signal : signalsOf(meta)) {
        const bool fires = std::any_of(rows.begin(), rows.end(), [&](const Row &row) { return row.signal == signal; });
        const QString name = className() + ('.' + signal);
        EXPECT_NE(fires, silent.contains(name)) << qPrintable(name) << (fires ? " fires" : " never fires");
    }

    // Each kept until the calls that were held back for it have come due.
    std::deque<Stage> stages;
    for (const Row &row : rows) {
        for (const Way way : {Way::AtOnce, Way::Later})
            check(row, way, stages.emplace_back());
    }
    trying("letting held calls come due");
    runEventLoop(1100);
}

using SignalDeletionTable = HostTest;

TEST_F(SignalDeletionTable, HoldsEveryClass)
{
    std::vector<std::string> types;
    for (const QString &name : qalvex::brisel::ScriptBridge::automatableTypes())
        types.push_back(name.toStdString());
    std::sort(types.begin(), types.end());
    EXPECT_EQ(classes(), types);
}

INSTANTIATE_TEST_SUITE_P(, SignalDeletion, testing::ValuesIn(classes()),
                         [](const testing::TestParamInfo<std::string> &info) { return info.param; });

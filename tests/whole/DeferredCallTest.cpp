// A wrapper may put a call off: a throttled announcement, a timer, a posted call, a deletion. A client may delete the
// wrapper from inside a signal while that call is pending and then run a nested event loop, as a modal dialog does;
// what was put off must not run on the object that is gone, however many copies of it Qt still holds.
#include <basekit/HostObject.h>
#include <channel/ChACOptions.h>
#include <channel/ChAdvancedOptions.h>
#include <channel/ChPDLocalizationOptions.h>
#include <channel/ChPDOptions.h>
#include <channel/ChRIVOptions.h>
#include <core/QelAcquisitionUnit.h>
#include <core/QelAcquisitionUnitCollection.h>
#include <core/QelChannelCollection.h>
#include <core/SyncSource.h>
#include <diagram/AutomationScreenshot.h>
#include <operations/HQCaptureControls.h>
#include <operations/PDUnderImpulseControls.h>
#include <operations/PRPDCaptureControls.h>
#include <rig/LiveValues.h>
#include <support/HostTest.h>
#include <support/Stage.h>

#include <deque>

namespace {

using Rig = standin::Rig;

/// A class that puts something off, and how to make it do so.
struct Deferrer
{
    const char *name;
    std::function<QObject *(const Rig &)> make;
    /// What makes the wrapper put a call off, done twice, since a throttler lets the first call pass.
    std::function<void(const Rig &, QObject *)> putOff;
    /// When what was put off comes due, in milliseconds.
    int due;
    /// Whether the wrapper says anything then.
    bool heardWhenDue = true;
};

constexpr int throttled = 300;
constexpr int captureThrottled = 1000;
constexpr int posted = 0;
constexpr int debounced = 100;
/// How long `setChannelType` waits for the host.
constexpr int channelTypeWait = 100;

/// A value that no earlier call gave.
double fresh()
{
    static double value = 1;
    return value += 1;
}

template <class Wrapper>
QObject *overRootAndNode(const Rig &rig)
{
    return new Wrapper(rig.root, rig.node(0), nullptr);
}

QObject *unitOf(const Rig &rig)
{
    auto *unit = new QelAcquisitionUnit(nullptr);
    unit->makeConnections(rig.som, rig.root, rig.som->auNodes().first());
    return unit;
}

QObject *screenshotOf(const Rig &rig)
{
    const std::unique_ptr<QelChannel> channel(QelChannel::createBoundChannel(rig.som, rig.root, rig.node(0)));
    return channel->screenshot(0, 40, 30, false);
}

/// Binds the controls to another channel, which replaces their host controller.
void moveImpulseControls(const Rig &rig, QObject *controls)
{
    static int turn = 0;
    const std::unique_ptr<QelChannel> channel(QelChannel::createBoundChannel(rig.som, rig.root, rig.node(++turn % 2)));
    static_cast<PDUnderImpulseControls *>(controls)->setPdEventChannel(channel.get());
    static_cast<PDUnderImpulseControls *>(controls)->setScopeChannel(channel.get());
}

/// A request that the host grants, from the event loop, where the unit waits for the host's answer.
void requestChannelType(const Rig &, QObject *unit)
{
    static int turn = 0;
    const auto type =
        ++turn % 2 == 0 ? QelAcquisitionUnit::QelChannelType_Measurement : QelAcquisitionUnit::QelChannelType_Gating;
    QMetaObject::invokeMethod(
        unit, [unit, type] { static_cast<QelAcquisitionUnit *>(unit)->setChannelType(1, type); }, Qt::QueuedConnection);
}

void elapse(const Rig &rig, QObject *)
{
    rig.root->standardModel().prpdRecordingTimer()->timeElapsedBecomes(Timespan::fromSeconds(fresh()));
}

const Deferrer deferrers[] = {
    {"SyncSource",
     [](const Rig &rig) -> QObject * {
         return new SyncSource(rig.node(0)->acSyncSource(), rig.som, rig.root, nullptr);
     },
     [](const Rig &rig, QObject *) { rig.node(0)->acSyncSource()->frequencyBecomes(50 + fresh() / 1000); }, throttled},
    {"ChACOptions",
     [](const Rig &rig) -> QObject * { return new ChACOptions(rig.som, rig.root, rig.node(0), nullptr); },
     [](const Rig &rig, QObject *) { rig.parts(0).acValues->vRmsBecomes(fresh()); }, throttled},
    {"ChAdvancedOptions", overRootAndNode<ChAdvancedOptions>,
     [](const Rig &rig, QObject *) { rig.node(0)->acChannel()->acLevelBecomes(fresh() / 1e6); }, throttled},
    {"ChPDOptionsValues", overRootAndNode<ChPDOptions>,
     [](const Rig &rig, QObject *) { rig.parts(0).pdValues->qIecBecomes(fresh() * 1e-12); }, throttled},
    {"ChPDOptionsFilterCurrent", overRootAndNode<ChPDOptions>,
     [](const Rig &rig, QObject *) {
         qobject_cast<som::CicPDEventChannel *>(rig.node(0)->pdEventChannelNode()->pdEventChannel())
             ->cicRMSInAmpereBecomes(fresh() * 1e-6);
     },
     throttled},
    {"ChRIVOptions", overRootAndNode<ChRIVOptions>,
     [](const Rig &rig, QObject *) { rig.parts(0).rivValues->rmsVoltageBecomes(static_cast<float>(fresh() * 1e-6)); },
     throttled},
    {"ChPDLocalizationOptions", overRootAndNode<ChPDLocalizationOptions>,
     [](const Rig &rig, QObject *) { rig.parts(0).localization->rPointTimeBecomes(fresh() * 1e-9); }, throttled},
    {"HQCaptureControls", [](const Rig &rig) -> QObject * { return new HQCaptureControls(rig.root, nullptr); }, elapse,
     captureThrottled},
    {"PRPDCaptureControls", [](const Rig &rig) -> QObject * { return new PRPDCaptureControls(rig.root, nullptr); },
     elapse, captureThrottled},
    {"QelMeasurementSession",
     [](const Rig &rig) -> QObject * {
         auto *session = new QelMeasurementSession(nullptr);
         session->makeConnections(rig.som, rig.root);
         return session;
     },
     [](const Rig &rig, QObject *) {
         auto &standard = rig.root->standardModel();
         const auto groups = rig.som->channelGroups();
         standard.primaryChannelGroupBecomes(groups.at((groups.indexOf(standard.primaryChannelGroup()) + 1) % 3));
     },
     posted},
    {"QelChannelCollection",
     [](const Rig &rig) -> QObject * { return new QelChannelCollection(rig.som, rig.root, nullptr); },
     [](const Rig &rig, QObject *) { rig.som->addChannelGroup(rig.som->addUnit({}), 1); }, debounced},
    {"QelAcquisitionUnitCollection",
     [](const Rig &rig) -> QObject * { return new QelAcquisitionUnitCollection(rig.som, rig.root, nullptr); },
     [](const Rig &rig, QObject *) { rig.som->addUnit({}); }, debounced},
    {"QelAcquisitionUnit", unitOf, requestChannelType, channelTypeWait},
    {"AutomationScreenshot", screenshotOf,
     [](const Rig &, QObject *screenshot) { static_cast<AutomationScreenshot *>(screenshot)->generate(0); }, posted},
    {"PDUnderImpulseControls",
     [](const Rig &rig) -> QObject * { return new PDUnderImpulseControls(rig.som, rig.root, nullptr); },
     moveImpulseControls, posted, false},
};

void PrintTo(const Deferrer &deferrer, std::ostream *out) { *out << deferrer.name; }

/// How a client lets go of a wrapper.
struct Deletion
{
    bool followed;
    bool later;
};

const Deletion deletions[] = {{false, false}, {false, true}, {true, false}, {true, true}};

QString nameOf(const Deletion &deletion)
{
    return QString(deletion.later ? "later" : "at once") + (deletion.followed ? ", followed" : ", not followed");
}

/// Where a signal comes from: a host object by its place among those that were there before the wrappers, or among
/// those that came with the wrapper.
struct Sender
{
    int place;
    bool came;
    int signal;
};

/// Wrappers of one class on a rig of their own, one for each way of deleting, bound to the same host objects and each
/// with a call put off.
class Wrappers
{
public:
    Wrappers(const Deferrer &deferrer, const QList<Deletion> &ways)
        : m_ways(ways)
    {
        const QList<QObject *> before = hostObjectsOf(m_rig);
        m_before = {before.begin(), before.end()};
        QSet<QObject *> known(before.begin(), before.end());
        for (const Deletion &way : ways) {
            QObject *wrapper = m_wrappers.emplace_back(deferrer.make(m_rig));
            if (way.followed)
                QObject::connect(wrapper, &QObject::destroyed, &m_follower, [] {});
            for (int time = 0; time < 2; ++time)
                deferrer.putOff(m_rig, wrapper);

            QList<QObject *> came;
            for (QObject *object : wrapper->children() + hostObjectsOf(m_rig)) {
                if (dynamic_cast<standin::HostObject *>(object) && !known.contains(object))
                    came << object;
            }
            known.unite({came.begin(), came.end()});
            m_came.push_back({came.begin(), came.end()});
        }
    }

    ~Wrappers()
    {
        for (const QPointer<QObject> &wrapper : m_wrappers)
            delete wrapper;
    }

    Q_DISABLE_COPY_MOVE(Wrappers)

    /// Has a receiver of each wrapper's signal delete it, as its way says, between `before` and `after`, which are
    /// given the wrapper's index.
    void deleteInside(const QString &signal, const std::function<void(int)> &before,
                      const std::function<void(int)> &after)
    {
        for (int i = 0; i < size(); ++i) {
            Recorder &recorder = m_recorders.emplace_back(m_wrappers[i]);
            recorder.handler = [this, &recorder, signal, before, after, i] {
                if (recorder.take().last().section('(', 0, 0) != signal || m_fired.contains(i))
                    return;
                m_fired << i;
                before(i);
                deleteFromInside(m_wrappers[i], m_ways[i].later);
                after(i);
            };
        }
    }

    /// The sender, for the wrapper at that index.
    QObject *sender(const Sender &sender, int i) const
    {
        return (sender.came ? m_came.at(i) : m_before).value(sender.place);
    }

    QString nameOf(const Sender &sender) const
    {
        const QObject *object = this->sender(sender, 0);
        return QString("%1.%2").arg(object ? object->metaObject()->className() : "(gone)",
                                    object ? object->metaObject()->method(sender.signal).methodSignature() : "");
    }

    /// Emits the signal of the sender of each wrapper, once where they share it.
    void emitFrom(const Sender &sender) const
    {
        for (int i = 0; i < (sender.came ? size() : 1); ++i) {
            if (QObject *object = this->sender(sender, i))
                emitPlain(object, object->metaObject()->method(sender.signal));
        }
    }

    int senders(bool came) const { return static_cast<int>((came ? m_came.at(0) : m_before).size()); }
    const Rig &rig() const { return m_rig; }
    QObject *at(int i) const { return m_wrappers.at(i); }
    int size() const { return static_cast<int>(m_wrappers.size()); }
    int fired() const { return static_cast<int>(m_fired.size()); }

    /// The ways of those still there.
    Texts survivors() const
    {
        Texts ways;
        for (int i = 0; i < size(); ++i) {
            if (m_wrappers[i])
                ways << ::nameOf(m_ways[i]);
        }
        return ways;
    }

private:
    Rig m_rig;
    QList<Deletion> m_ways;
    QList<QPointer<QObject>> m_before;
    QObject m_follower;
    std::vector<QPointer<QObject>> m_wrappers;
    std::vector<QList<QPointer<QObject>>> m_came;
    std::deque<Recorder> m_recorders;
    QSet<int> m_fired;
};

/// The first signal of the wrapper that passes a host signal straight on, for each host signal that has one.
QList<std::pair<Sender, QString>> passedOn(const Deferrer &deferrer)
{
    QList<std::pair<Sender, QString>> found;
    const Wrappers wrappers(deferrer, {deletions[0]});
    Recorder heard(wrappers.at(0));
    for (const bool came : {false, true}) {
        for (int place = 0; place < wrappers.senders(came); ++place) {
            const QPointer object = wrappers.sender({place, came, 0}, 0);
            for (int i = QObject::staticMetaObject.methodCount(); object && i < object->metaObject()->methodCount();
                 ++i) {
                heard.take();
                if (!emitPlain(object, object->metaObject()->method(i)))
                    continue;
                if (const Texts signal = heard.take(); !signal.isEmpty())
                    found << std::pair(Sender{place, came, i}, signal.first().section('(', 0, 0));
            }
        }
    }
    return found;
}

/// The signals that the wrapper makes when what it put off comes due.
Texts ownSignals(const Deferrer &deferrer)
{
    const Wrappers wrappers(deferrer, {deletions[0]});
    Recorder heard(wrappers.at(0));
    runEventLoop(deferrer.due + 50);
    Texts names;
    for (const QString &signal : heard.take()) {
        if (!names.contains(signal.section('(', 0, 0)))
            names << signal.section('(', 0, 0);
    }
    return names;
}

const QList<Deletion> everyWay(std::begin(deletions), std::end(deletions));

/// Each way on its own, for wrappers that hear nothing of one another's host objects.
QList<QList<Deletion>> oneWayEach()
{
    QList<QList<Deletion>> groups;
    for (const Deletion &way : deletions)
        groups.push_back({way});
    return groups;
}

} // namespace

class DeferredCall : public testing::TestWithParam<Deferrer>
{
protected:
    ~DeferredCall() override
    {
        trying("letting what was put off come due");
        runEventLoop(nestedLoop());
        // Moving the impulse controls to a channel is logged as a warning.
        const QRegExp routine("^(setting pd event channel|setting scope channel)");
        for (const QString &warning : messages.takeWarnings())
            EXPECT_TRUE(warning.contains(routine)) << qPrintable(warning);
    }

    /// Long enough for what was put off to come due inside it.
    int nestedLoop() const { return GetParam().due + 50; }

    static void check(const Wrappers &wrappers, const QString &what)
    {
        EXPECT_EQ(wrappers.fired(), wrappers.size()) << qPrintable(what);
        EXPECT_EQ(wrappers.survivors(), Texts()) << qPrintable(what);
    }

    Messages messages;
};

// Deleted from inside a signal that a host object sends straight on. The wrappers of a row hear the one host signal,
// where they share its sender, and once the last is deleted a dialog shows.
TEST_P(DeferredCall, DoesNotOutliveAWrapperDeletedInsideAHostSignal)
{
    for (const auto &[sender, signal] : passedOn(GetParam())) {
        // A sender that came with a wrapper speaks to that wrapper alone.
        for (const QList<Deletion> &ways : sender.came ? oneWayEach() : QList<QList<Deletion>>{everyWay}) {
            Wrappers wrappers(GetParam(), ways);
            const QString what =
                QString("deleting a %1 inside %2 from %3").arg(GetParam().name, signal, wrappers.nameOf(sender));
            trying(what.toUtf8());
            wrappers.deleteInside(
                signal, [](int) {},
                [&](int) {
                    if (wrappers.fired() == wrappers.size())
                        runEventLoop(nestedLoop());
                });
            wrappers.emitFrom(sender);
            check(wrappers, what);
        }
    }
}

// Deleted from inside a signal of what was put off, when it comes due, while the host goes on changing.
TEST_P(DeferredCall, DoesNotOutliveAWrapperDeletedInsideWhatItPutOff)
{
    const Texts heard = ownSignals(GetParam());
    EXPECT_EQ(!heard.isEmpty(), GetParam().heardWhenDue) << testing::PrintToString(heard);
    for (const QString &signal : heard) {
        Wrappers wrappers(GetParam(), everyWay);
        const QString what = QString("deleting a %1 inside %2 when it comes due").arg(GetParam().name, signal);
        trying(what.toUtf8());
        wrappers.deleteInside(
            signal,
            [&](int i) {
                // Posted first, so that the host changes before a `deleteLater()` is carried out.
                QMetaObject::invokeMethod(
                    wrappers.at(i), [&, i] { GetParam().putOff(wrappers.rig(), wrappers.at(i)); },
                    Qt::QueuedConnection);
            },
            [&](int) { runEventLoop(nestedLoop()); });
        waitUntil([&] { return wrappers.fired() == wrappers.size(); });
        check(wrappers, what);
    }
}

INSTANTIATE_TEST_SUITE_P(, DeferredCall, testing::ValuesIn(deferrers),
                         [](const testing::TestParamInfo<Deferrer> &info) { return std::string(info.param.name); });

using DeferredCalls = HostTest;

// A client reads the PD options afresh and, on the fresh object's first live value, lets go of the old one, which a
// model follows, and shows a dialog.
TEST_F(DeferredCalls, OutliveNoReplacedPDOptions)
{
    const standin::LiveValues liveValues(rig);
    QPointer<QObject> old = new ChPDOptions(rig.root, rig.node(0), nullptr);
    QObject model;
    QObject::connect(old, &QObject::destroyed, &model, [] {});
    runEventLoop(100);

    const std::unique_ptr<QObject> replacement(new ChPDOptions(rig.root, rig.node(0), nullptr));
    Recorder heard(replacement.get());
    heard.handler = [&] {
        if (!old || !heard.take().last().startsWith("qIecChanged"))
            return;
        delete old;
        runEventLoop(700);
    };
    EXPECT_TRUE(waitUntil([&] { return !old; }));
    runEventLoop(400);
}

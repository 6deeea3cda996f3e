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
#include <support/HostTest.h>

#include <QPointer>

// A client may delete a wrapper from inside any of its signals, at once or through a nested event loop. Each case
// below starts what a wrapper says on one occasion, mostly several signals in a row, and has a client delete it at each
// of them in turn: nothing more may be heard, and under the sanitizers nothing may be read of it afterwards.

namespace {

template <class Wrapper>
std::function<QObject *(standin::Rig &)> overRootAndNode()
{
    return [](standin::Rig &rig) -> QObject * { return new Wrapper(rig.root, rig.node(1), nullptr); };
}

template <class Wrapper>
std::function<QObject *(standin::Rig &)> overAll()
{
    return [](standin::Rig &rig) -> QObject * { return new Wrapper(rig.som, rig.root, rig.node(1), nullptr); };
}

/// As any client may.
void reannounce(standin::Rig &, QObject *wrapper)
{
    QMetaObject::invokeMethod(wrapper, "validChanged", Q_ARG(bool, wrapper->property("valid").toBool()));
}

struct Sequence
{
    const char *name;
    std::function<QObject *(standin::Rig &)> make;
    std::function<void(standin::Rig &, QObject *)> start;
    /// What it ends with, where a held-back call brings it.
    QString last = {};
};

const QList<Sequence> sequences{
    {"AC options losing the overview", overAll<ChACOptions>(), [](auto &rig, auto) { delete rig.parts(1).overview; }},
    {"AC live values", overAll<ChACOptions>(), [](auto &rig, auto) { rig.parts(1).acValues->vRmsBecomes(2); },
     "iDcChanged"},
    {"advanced options losing the misc model", overRootAndNode<ChAdvancedOptions>(),
     [](auto &rig, auto) { delete rig.parts(1).misc; }},
    {"advanced levels", overRootAndNode<ChAdvancedOptions>(),
     [](auto &rig, auto) { rig.node(1)->acChannel()->acLevelBecomes(0.5); }},
    {"AUX port lost", overAll<ChAuxOptions>(), [](auto &rig, auto) { delete rig.som->auNodes().at(0)->auxChannel(); }},
    {"DC counters", overRootAndNode<ChDCOptions>(),
     [](auto &rig, auto) { rig.parts(1).dcMeasurement->countersBecome(1, 2); }},
    {"DC statistics", overRootAndNode<ChDCOptions>(),
     [](auto &rig, auto) { rig.parts(1).dcMeasurement->statsBecome(Timespan::fromSeconds(1), 2); }},
    {"DC options reannounced", overRootAndNode<ChDCOptions>(), reannounce},
    {"LOMBE options losing the filter", overRootAndNode<ChLOMBEOptions>(),
     [](auto &rig, auto) { delete rig.parts(1).filter; }},
    {"LOMBE bands", overRootAndNode<ChLOMBEOptions>(),
     [](auto &rig, auto) { rig.parts(1).filter->is3BandEnabledBecomes(true); }},
    {"measurement setup reannounced", overRootAndNode<ChMeasurementSetup>(), reannounce},
    {"localization losing its controller", overRootAndNode<ChPDLocalizationOptions>(),
     [](auto &rig, auto) { delete rig.parts(1).localization; }},
    {"localization results", overRootAndNode<ChPDLocalizationOptions>(),
     [](auto &rig, auto) { rig.parts(1).localization->rPointTimeBecomes(1); }},
    {"PD options losing the overview", overRootAndNode<ChPDOptions>(),
     [](auto &rig, auto) { delete rig.parts(1).overview; }},
    {"PD live values", overRootAndNode<ChPDOptions>(), [](auto &rig, auto) { rig.parts(1).pdValues->qIecBecomes(1); }},
    {"RIV options losing the tableau", overRootAndNode<ChRIVOptions>(),
     [](auto &rig, auto) { delete rig.parts(1).rivValues; }},
    {"RIV live values", overRootAndNode<ChRIVOptions>(),
     [](auto &rig, auto) { rig.parts(1).rivValues->rmsVoltageBecomes(1); }},
    {"RIV dwell time set", overRootAndNode<ChRIVOptions>(),
     [](auto &, QObject *riv) { static_cast<ChRIVOptions *>(riv)->setDwellTime(0.5); }},
    {"scope options losing the channel properties", overRootAndNode<ChScopeOptions>(),
     [](auto &rig, auto) { delete rig.parts(1).properties; }},
    {"test generator reannounced", overRootAndNode<ChTestGeneratorOptions>(), reannounce},
};

void PrintTo(const Sequence &sequence, std::ostream *out) { *out << sequence.name; }

enum class Deletion { AtOnce, Later };

/// The signals that the sequence makes, with the wrapper deleted at the one counted from 1, or at none if that is 0.
Texts heardDeletingAt(const Sequence &sequence, qsizetype at, Deletion deletion)
{
    standin::Rig rig;
    QPointer<QObject> wrapper = sequence.make(rig);
    Recorder heard(wrapper);
    qsizetype count = 0;
    heard.handler = [&] {
        if (++count != at)
            return;
        deleteFromInside(wrapper, deletion == Deletion::Later);
    };
    sequence.start(rig, wrapper);
    if (!sequence.last.isEmpty()) {
        EXPECT_TRUE(at == 0 ? heard.waitFor(sequence.last) : waitUntil([&] { return wrapper.isNull(); }));
    }
    EXPECT_EQ(at == 0, !wrapper.isNull());
    delete wrapper;
    return heard.take();
}

} // namespace

class DeletionInsideASignal : public testing::TestWithParam<Sequence>
{};

TEST_P(DeletionInsideASignal, EndsWhatTheWrapperWasSaying)
{
    const Texts whole = heardDeletingAt(GetParam(), 0, Deletion::AtOnce);
    ASSERT_FALSE(whole.isEmpty());
    // A held-back call comes from the event loop, and there Qt keeps a `deleteLater()` until that call is over.
    const auto deletions =
        GetParam().last.isEmpty() ? QList{Deletion::AtOnce, Deletion::Later} : QList{Deletion::AtOnce};
    for (const Deletion deletion : deletions) {
        for (qsizetype at = 1; at <= whole.size(); ++at) {
            SCOPED_TRACE(testing::Message() << "deleted " << (deletion == Deletion::AtOnce ? "at once" : "later")
                                            << " at " << whole.at(at - 1).toStdString());
            EXPECT_EQ(heardDeletingAt(GetParam(), at, deletion), whole.mid(0, at));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DeletionInsideASignal, testing::ValuesIn(sequences),
                         [](const testing::TestParamInfo<Sequence> &info) {
                             QString name;
                             for (const QString &word : QString(info.param.name).split(' '))
                                 name += word.left(1).toUpper() + word.mid(1);
                             return name.toStdString();
                         });

/*
 * Runs scripts in a ScriptRunner and checks two things: how signals are joined to slots, and when
 * the objects handed to a script are deleted. The wiring tests use the Wiring object as the
 * script's root and read its list of calls. The lifetime tests run against the host fixture
 * through aliveAtEachPrint, where each print in the script becomes a measuring point. The last
 * tests walk the meta-objects of every automatable type, so a type added to that list is covered
 * by them too.
 */
#include <ScriptRunner.h>
#include <TypeChecks.h>
#include <entry/ScriptBridge.h>
#include <support/HostTest.h>

#include <QMetaEnum>
#include <QStringList>

#include <limits>
#include <set>

using qalvex::brisel::ScriptBridge;

namespace {

/// Runs a script. Each line that it prints is paired with how many of the objects handed to it are alive then.
std::vector<std::pair<QString, int>> aliveAtEachPrint(const QString &source)
{
    ScriptRunner runner;
    std::set<QObject *> alive;
    // The set is fed by adoption and emptied by destruction. An object announced twice is inserted
    // once, so it gets a single connection and counts once.
    QObject::connect(&runner, &ScriptRunner::adopted, &runner, [&](QObject *object) {
        if (alive.insert(object).second)
            QObject::connect(object, &QObject::destroyed, &runner, [&alive, object] { alive.erase(object); });
    });
    std::vector<std::pair<QString, int>> lines;
    QObject::connect(&runner, &ScriptRunner::printed, &runner,
                     [&](const QString &line) { lines.emplace_back(line, static_cast<int>(alive.size())); });

    // A script that throws fails the test here, which lets the scripts below check their own state
    // with throw.
    EXPECT_TRUE(runner.run("script.js", source, ScriptBridge::rootObjects().first()));
    // Taken while the runner still lives, so it shows what run() itself leaves behind.
    lines.emplace_back("ended", static_cast<int>(alive.size()));
    return lines;
}

/// Known to no one as a type, so that a script is handed none.
class Unlisted : public QObject
{
    Q_OBJECT
};

/// Signals and slots of the kinds that a script wires together. Each slot notes how it was called.
class Wiring : public QObject
{
    Q_OBJECT

public:
    /// Of another size than an int.
    enum class Byte : quint8 { Low = 1, High = 200 };
    // Makes the enum known to the meta-object system, without which neither the signal nor the
    // slots could be matched by it.
    Q_ENUM(Byte)

    QStringList calls;
    // Counts how often again() was entered.
    int depth = 0;
    // Counts the objects that make() and makeUnlisted() have created and that are not yet
    // destroyed.
    int alive = 0;

public slots:
    // Emits each of the seven signals once with fixed arguments, so a script that has connected
    // one of them sees one call for each fire().
    void fire()
    {
        emit twoArguments(-3, 0.5);
        emit oneInt(-3);
        emit oneUint(7);
        emit oneBig(5);
        // The largest value has no exact double, so it shows whether an argument was passed
        // through one on its way.
        emit oneHuge(std::numeric_limits<qulonglong>::max());
        emit oneByte(Byte::High);
        emit none();
    }

    // Connected to none(), this slot calls itself without end, each round passing through the host
    // and the engine.
    void again()
    {
        ++depth;
        emit none();
    }

    void warn() { qWarning("from the host"); }

    void takeInt(int count) { note("takeInt", count); }
    void takeIntDouble(int count, double level) { note("takeIntDouble", count, level); }
    void takeDouble(double level) { note("takeDouble", level); }
    void takeUint(uint count) { note("takeUint", count); }
    void takeBig(qulonglong count) { note("takeBig", count); }
    void takeFlag(bool on) { note("takeFlag", on); }
    void takeByte(Wiring::Byte value) { note("takeByte", static_cast<int>(value)); }
    Wiring::Byte toByte(int count)
    {
        note("toByte", count);
        return Byte::Low;
    }
    void pick(int count) { note("pick", count); }
    void pick(int count, double level) { note("pick", count, level); }
    void withDefault(int count, double level = 1) { note("withDefault", count, level); }
    void reset() { note("reset"); }

    /// The caller's, as every object that a slot returns.
    QObject *make(int count)
    {
        note("make", count);
        auto *made = new QObject;
        ++alive;
        // Uses this object as the context, so the count is kept only while the Wiring lives; it
        // has to outlive the runner.
        connect(made, &QObject::destroyed, this, [this] { --alive; });
        return made;
    }

    Unlisted *makeUnlisted()
    {
        note("makeUnlisted");
        auto *made = new Unlisted;
        ++alive;
        connect(made, &QObject::destroyed, this, [this] { --alive; });
        return made;
    }

signals:
    void twoArguments(int count, double level);
    void oneInt(int count);
    void oneUint(uint count);
    void oneBig(qulonglong count);
    void oneHuge(qulonglong count);
    void oneByte(Wiring::Byte value);
    void none();

private:
    template <class... Values>
    void note(const char *slot, Values... values)
    {
        // Joins the name and the values, as in "takeIntDouble(-3,0.5)". QString::number gives a
        // double six digits, hence 1.84467e+19 in the table below.
        calls << QString("%1(%2)").arg(slot, QStringList{QString::number(values)...}.join(','));
    }
};

} // namespace

TEST(ScriptRunner, GivesASlotTheFirstArgumentsOfASignalOrRefusesItAtConnect)
{
    struct Case
    {
        const char *signal;
        const char *slot;
        // Either the call that the slot notes or the message of the error that connect throws.
        QString outcome;
    };
    // A slot may take fewer arguments than the signal has, never more, and of two overloads the
    // one that uses more of them is called. A conversion passes from int to double, from uint to
    // qulonglong and from qulonglong to double. It is refused where a value could be lost, as from
    // int to uint or bool, and from qulonglong to uint.
    const std::vector<Case> cases{
        {"twoArguments", "takeInt", "takeInt(-3)"},
        {"twoArguments", "takeIntDouble", "takeIntDouble(-3,0.5)"},
        {"twoArguments", "pick", "pick(-3,0.5)"},
        {"oneInt", "pick", "pick(-3)"},
        {"oneInt", "withDefault", "withDefault(-3,1)"},
        {"oneInt", "takeDouble", "takeDouble(-3)"},
        {"oneUint", "takeBig", "takeBig(7)"},
        {"oneBig", "takeDouble", "takeDouble(5)"},
        {"oneHuge", "takeBig", "takeBig(18446744073709551615)"},
        {"oneHuge", "takeDouble", "takeDouble(1.84467e+19)"},
        {"none", "reset", "reset()"},
        {"none", "takeInt", "Wiring.takeInt(int) cannot take the arguments of Wiring.none()"},
        {"none", "pick", "Wiring.pick(int) or Wiring.pick(int,double) cannot take the arguments of Wiring.none()"},
        {"oneInt", "takeIntDouble", "Wiring.takeIntDouble(int,double) cannot take the arguments of Wiring.oneInt(int)"},
        {"oneUint", "takeInt", "Wiring.takeInt(int) cannot take the arguments of Wiring.oneUint(uint)"},
        {"oneInt", "takeUint", "Wiring.takeUint(uint) cannot take the arguments of Wiring.oneInt(int)"},
        {"oneInt", "takeBig", "Wiring.takeBig(qulonglong) cannot take the arguments of Wiring.oneInt(int)"},
        {"oneInt", "takeFlag", "Wiring.takeFlag(bool) cannot take the arguments of Wiring.oneInt(int)"},
        {"oneBig", "takeUint", "Wiring.takeUint(uint) cannot take the arguments of Wiring.oneBig(qulonglong)"},
        // An enum of its own type, and one returned.
        {"oneByte", "takeByte", "takeByte(200)"},
        {"oneInt", "toByte", "toByte(-3)"},
        {"twoArguments", "oneInt", "Wiring.oneInt is a signal and cannot handle Wiring.twoArguments(int,double)"},
    };
    for (const auto &[signal, slot, outcome] : cases) {
        Wiring wiring;
        ScriptRunner runner;
        // Printed errors go into the same list as the calls, so one comparison covers both
        // outcomes.
        QObject::connect(&runner, &ScriptRunner::printed, &runner, [&](const QString &line) { wiring.calls << line; });
        // Once connected, and once disconnected.
        const QString source = QString(R"(
            try {
                qelsoftware.%1.connect(qelsoftware.%2);
                qelsoftware.fire();
                qelsoftware.%1.disconnect(qelsoftware.%2);
                qelsoftware.fire();
            } catch (error) {
                print(error.message);
            })")
                                   .arg(signal, slot);
        // True even for a refused pair, since the script catches the error itself.
        EXPECT_TRUE(runner.run("script.js", source, &wiring));
        // One entry and no more: the second fire() comes after disconnect and must add nothing,
        // and a refusal at connect skips both.
        EXPECT_EQ(wiring.calls, QStringList{outcome}) << signal << " to " << slot;
    }
}

TEST(ScriptRunner, StopsASlotThatKeepsItsOwnSignalGoingAtTheLineThatStartedIt)
{
    Wiring wiring;
    ScriptRunner runner;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(
        runner.run("script.js", "qelsoftware.none.connect(qelsoftware.again);\nqelsoftware.again();", &wiring));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "script.js:2: RangeError: Maximum call stack size exceeded.\n");
    // The recursion ends at the engine's own stack limit and not after the first few rounds.
    EXPECT_GT(wiring.depth, 100);
}

TEST(ScriptRunner, StopsAtAValueThatAHandlerThrowsAndPassesOnOtherWarnings)
{
    // A message handler is a plain function pointer, so the lambda can capture nothing and the
    // list has to be static.
    static QStringList warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { warnings << message; });
    Wiring wiring;
    ScriptRunner runner;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(runner.run("script.js",
                            "qelsoftware.warn();\nqelsoftware.none.connect(() => { throw 'no'; });\n"
                            "qelsoftware.fire();\nqelsoftware.warn();",
                            &wiring));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "script.js:2: no\n");
    // The handler is global to the process and must be put back for the tests that follow.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, QStringList{"from the host"});
}

TEST(ScriptRunner, DeletesWhatASlotHandedAsAHandlerReturns)
{
    Wiring wiring;
    {
        // The runner ends with this block, so the checks after it see what is left once the engine
        // is gone.
        ScriptRunner runner;
        EXPECT_TRUE(
            runner.run("script.js", "qelsoftware.oneInt.connect(qelsoftware.make);\nqelsoftware.fire();", &wiring));
    }
    EXPECT_EQ(wiring.calls, QStringList{"make(-3)"});
    // No script variable ever held the returned object, so only the runner could delete it.
    EXPECT_EQ(wiring.alive, 0);
}

TEST(ScriptRunner, StopsAtASlotHandedAsAHandlerThatReturnsWhatAScriptCannotBeHanded)
{
    Wiring wiring;
    {
        ScriptRunner runner;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(runner.run("script.js", "qelsoftware.none.connect(qelsoftware.makeUnlisted);\nqelsoftware.fire();",
                                &wiring));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "script.js:2: TypeError: Wiring.makeUnlisted() returns Unlisted*, which a script cannot be handed\n");
    }
    // Not called, as when the script calls it: what it made would be nobody's.
    EXPECT_EQ(wiring.calls, QStringList{});
    EXPECT_EQ(wiring.alive, 0);
}

using ScriptRunnerTest = HostTest;

// The library skips each entry of a list that it cannot use, so the script host must know what every one takes.
TEST_F(ScriptRunnerTest, KnowsWhatTheEntriesOfEveryListThatAScriptHandsTheLibraryAre)
{
    // Only parameters and properties that are lists are looked at. Their entries need a definite
    // type, for QVariant would let through what the library then skips.
    const auto expectKnown = [](const scripthost::Receiver &receiver, const QString &member) {
        if (receiver.type != QMetaType::QVariantList)
            return;
        // Stops only this lambda and keeps the lines below from reading entries that are not
        // there.
        ASSERT_TRUE(receiver.entries) << qPrintable(member);
        EXPECT_NE(receiver.entries->type, QMetaType::QVariant) << qPrintable(member);
        EXPECT_NE(receiver.entries->type, QMetaType::UnknownType) << qPrintable(member);
    };
    // Counted from the meta-objects and not from receiverOf, so that a list which receiverOf took
    // for something else is still missed in the final sum.
    int lists = 0;
    for (const QString &name : ScriptBridge::automatableTypes()) {
        // Types are registered as pointers, so the lookup needs the star after the name.
        const QMetaObject *meta = QMetaType::metaObjectForType(QMetaType::type(qPrintable(name + '*')));
        ASSERT_TRUE(meta) << qPrintable(name);
        // Starts behind QObject's own methods, which every type inherits.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.access() != QMetaMethod::Public || method.methodType() == QMetaMethod::Signal)
                continue;
            for (int p = 0; p < method.parameterCount(); ++p) {
                lists += method.parameterType(p) == QMetaType::QVariantList;
                expectKnown(scripthost::receiverOf(method, p), name + '.' + method.methodSignature());
            }
        }
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.isWritable())
                continue;
            lists += property.userType() == QMetaType::QVariantList;
            expectKnown(scripthost::receiverOf(property), name + '.' + property.name());
        }
    }
    // Three methods and two properties.
    EXPECT_EQ(lists, 5);
}

TEST_F(ScriptRunnerTest, DeletesWhatTheScriptHoldsNoMoreOnceTheEngineCollects)
{
    // Each step acts, collects, waits and only then prints, so the count shows what is held and
    // not what merely awaits collection. The last step also checks the handlers: two changes of L2
    // are heard once because the handler disconnects itself, and L3's change sets the bandwidth of
    // L1.
    const auto lines = aliveAtEachPrint(R"(
        // In functions of their own, so that the engine holds no temporary of theirs afterwards.
        const step = (name, action) => {
            action();
            gc();
            wait(0);
            print(name);
        };
        let channels, kept;
        step("read", () => {
            channels = qelsoftware.measurementSession.channelCollection;
            kept = channels.channelByName("L1").pd;
            for (let round = 0; round < 100; ++round)
                channels.channelByName("L1").pd.qIec + channels.channelAtIndex(1).pd.bandwidth;
        });

        // A handler holds the object that it hears, and a slot that is one holds its own object.
        let heard = 0;
        step("connected", () => {
            const pd = channels.channelByName("L2").pd;
            const hearOnce = () => {
                ++heard;
                pd.bandwidthChanged.disconnect(hearOnce);
            };
            pd.bandwidthChanged.connect(hearOnce);
            channels.channelByName("L3").pd.bandwidthChanged.connect(channels.channelByName("L1").pd.setBandwidth);
        });
        step("heard", () => {
            channels.channelByName("L2").pd.bandwidth = 160e3;
            channels.channelByName("L2").pd.bandwidth = 650e3;
            channels.channelByName("L3").pd.bandwidth = 650e3;
            if (heard !== 1 || kept.bandwidth !== 650e3)
                throw new Error(`Heard ${heard}, and L1 has ${kept.bandwidth}`);
        });
    )");
    // Each object holds its maker: channels with the session, and kept with its channel; then L2's options and L3's,
    // which have handlers, and the L1 options that L3 sets, each with its channel.
    const std::vector<std::pair<QString, int>> expected{{"read", 4}, {"connected", 10}, {"heard", 8}, {"ended", 0}};
    // The first four are the session, the collection, L1 and its options. Connecting adds three
    // channels with their options, which makes 10. The handler that disconnected itself lets go of
    // L2 and its options, which leaves 8.
    EXPECT_EQ(lines, expected);
}

TEST_F(ScriptRunnerTest, DeletesWhatALoopWithoutAWaitDropsButNothingUnderAHandler)
{
    // Reads the same property again and again and drops each result. The script never waits, so
    // deletion has to happen between its own calls.
    const auto lines = aliveAtEachPrint(R"(
        const session = qelsoftware.measurementSession;
        for (let round = 1; round <= 8000; ++round) {
            session.dcExport;
            if (round % 2000 === 0)
                print("loop");
        }

        // Heard from inside a write, with no wait before the script's next read.
        const pd = session.activeChannel.pd;
        pd.bandwidthChanged.connect(() => {
            for (let round = 0; round < 2000; ++round)
                session.dcExport;
            print("handler");
        });
        pd.bandwidth = 160e3;
        session.dcExport;
        print("after the handler");
    )");
    // The engine collects when its own heap has grown enough, here after some hundred reads.
    ASSERT_EQ(lines.size(), 7U);
    // With nothing deleted, the count would have reached 2000 at the first print already and grown
    // by as much at each one after.
    for (int line = 0; line < 4; ++line)
        EXPECT_LT(lines[line].second, 2000) << "after " << (line + 1) * 2000 << " reads";
    // The handler runs inside the write to bandwidth. Its 2000 reads all stay alive, on top of
    // what the script holds, until that write has returned.
    EXPECT_GT(lines[4].second, 2000) << "in the handler";
    // One more read after the write is enough for the dropped objects to go.
    EXPECT_LT(lines[5].second, 2000) << "after the handler";
    EXPECT_EQ(lines[6].second, 0);
}

TEST_F(ScriptRunnerTest, DeletesWhatALoopDropsWhileTheHostPilesUpWorkThatOnlyAWaitLetsItDo)
{
    // Each change of the active channel leaves the host work for every session read and still alive, and each
    // screenshot its drawing. Whatever stays alive makes every later round dearer.
    const auto lines = aliveAtEachPrint(R"(
        const channel = qelsoftware.measurementSession.activeChannel;
        for (let round = 1; round <= 12000; ++round) {
            qelsoftware.measurementSession.channelCollection.channelAtIndex(round % 3).makeChannelActive();
            if (round % 1200 === 0)
                print("switching");
        }
        for (let round = 1; round <= 30000; ++round) {
            channel.screenshot(1, 8, 8, false).generate(0);
            if (round % 3000 === 0)
                print("screenshots");
        }
    )");
    // A tenth of either loop reads 3,000 objects or more; the engine collects after some hundred.
    ASSERT_EQ(lines.size(), 21U);
    // Each loop prints ten times, and the end adds one line. A print comes after 1200 rounds of
    // three reads or 3000 screenshots, so the limit of 1000 is passed at once if dropped objects
    // pile up.
    for (const auto &[what, alive] : lines)
        EXPECT_LT(alive, 1000) << what.toStdString();
}

TEST_F(ScriptRunnerTest, DeletesWhatHandlersDropWhileTheScriptWaits)
{
    // Each screenshot's handler drops it and asks for the next, all while the script waits.
    const auto lines = aliveAtEachPrint(R"(
        const channel = qelsoftware.measurementSession.activeChannel;
        let taken = 0;
        const take = () => {
            const shot = channel.screenshot(1, 64, 64, false);
            const heard = () => {
                shot.qImageChanged.disconnect(heard);
                gc();
                print(++taken);
                if (taken < 100)
                    take();
            };
            shot.qImageChanged.connect(heard);
            shot.generate(0);
        };
        take();
        while (taken < 100)
            wait(100);
    )");
    // The handler prints the numbers 1 to 100, once for each screenshot, and the end adds a line.
    ASSERT_EQ(lines.size(), 101U);
    // The session, the channel and the screenshot heard, with at most the one before it.
    for (const auto &[taken, alive] : lines)
        EXPECT_LE(alive, 4) << "at " << taken.toStdString();
}

// At four bytes a pixel, 4096 by 4096 makes 64 MiB, so twenty rounds without a collection would
// hold 1280 MiB. No script here calls gc(), so the collection has to be prompted by that memory.
TEST_F(ScriptRunnerTest, CollectsWhatIsDroppedByTheMemoryItHolds)
{
    // Each screenshot weighs a few bytes in the engine's heap, and 64 MiB beside it.
    const std::pair<const char *, const char *> takers[]{
        {"at the top", "const take = () => channel.screenshot(1, 4096, 4096, false).generate(0);"},
        {"in a handler", R"(
            const pd = channel.pd;
            pd.bandwidthChanged.connect(() => channel.screenshot(1, 4096, 4096, false).generate(0));
            const take = () => {
                pd.bandwidth = pd.bandwidth === 160e3 ? 650e3 : 160e3;
            };)"},
    };
    // The taker is pasted into the script as its definition of take. The one with a handler
    // switches the bandwidth between two values, so that each round is a change and sends the
    // signal.
    for (const auto &[where, taker] : takers) {
        const auto lines = aliveAtEachPrint(QString(R"(
            const channel = qelsoftware.measurementSession.activeChannel;
            %1
            for (let round = 0; round < 20; ++round) {
                take();
                wait(5);
                print(round);
            }
        )")
                                                .arg(taker));
        // Twenty rounds and the end.
        ASSERT_EQ(lines.size(), 21U);
        // The session, the channel, its options in the handler's case, and the last one or two screenshots.
        for (const auto &[round, alive] : lines)
            EXPECT_LE(alive, 5) << where << ", after round " << round.toStdString();
    }

    // Bytes, here 32 MiB a round, weigh as little. Only a collection deletes the session dropped before the loop.
    const auto lines = aliveAtEachPrint(R"(
        const kept = qelsoftware.measurementSession.activeChannel.screenshot(1, 4096, 2048, false);
        kept.generate(0);
        wait(5);
        qelsoftware.measurementSession;
        for (let round = 0; round < 10; ++round) {
            kept.imageAsBMPByteArray();
            wait(1);
        }
        print("bytes");
    )");
    // The screenshot with its channel and session.
    const std::vector<std::pair<QString, int>> expected{{"bytes", 3}, {"ended", 0}};
    // A fourth object would be the session read before the loop and dropped, which shows that the
    // bytes had prompted no collection.
    EXPECT_EQ(lines, expected);
}

TEST_F(ScriptRunnerTest, PublishesEveryEnumMemberOfEveryTypeUnderItsClassName)
{
    const QStringList types = ScriptBridge::automatableTypes();
    QString source;
    for (const QString &name : types) {
        const QMetaObject *meta = QMetaType::metaObjectForType(QMetaType::type(qPrintable(name + '*')));
        ASSERT_TRUE(meta) << qPrintable(name);
        // Starts at 0, unlike the walk over methods above, so enums that a type inherits must be
        // readable under its own name as well.
        for (int i = 0; i < meta->enumeratorCount(); ++i) {
            const QMetaEnum enumerator = meta->enumerator(i);
            for (int key = 0; key < enumerator.keyCount(); ++key) {
                const QString member = name + '.' + enumerator.key(key);
                // Writes one check for each key, with the strict comparison so that undefined or a
                // string of digits fails too. Both places are filled in one call, and the message
                // reads the member again to show what it held.
                source += QString("if (%1 !== %2) throw new Error(`%1 reads ${%1}, not %2`);\n")
                              .arg(member, QString::number(enumerator.value(key)));
            }
        }
    }
    // Without a single enum the script would be empty and would pass without checking anything.
    ASSERT_FALSE(source.isEmpty());
    ScriptRunner runner;
    // The list of types is handed over here, and the names in the script depend on it. The first
    // wrong member throws and makes the run fail.
    EXPECT_TRUE(runner.run("script.js", source, ScriptBridge::rootObjects().first(), types));
}

#include "ScriptRunnerTest.moc"

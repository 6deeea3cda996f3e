// Each piece of work is measured beside its floor: bare Qt doing the same over the same stand-in object.
#include <ScriptRunner.h>
#include <binding/AutomationRectangle.h>
#include <channel/ChPDOptions.h>
#include <core/QelChannel.h>
#include <core/QelChannelCollection.h>
#include <core/QelMeasurementSession.h>
#include <diagram/ChPRPDDiagramOptions.h>
#include <diagram/GateCollection.h>
#include <entry/ScriptBridge.h>
#include <operations/DCExportControls.h>
#include <rig/LiveValues.h>
#include <rig/Rig.h>

#include <QCoreApplication>
#include <QMetaProperty>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

using namespace qalvex::brisel::model;
using benchmark::State;
using Filter = PDFilterModel;
using Tableau = PdEventChannelValuesTableau;

// Both operator new and Qt's containers end up here.
static size_t allocations = 0;
extern "C" void *__libc_malloc(size_t size);
extern "C" void *malloc(size_t size) noexcept
{
    ++allocations;
    return __libc_malloc(size);
}

class PlainOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double bandwidth READ bandwidth WRITE setBandwidth NOTIFY bandwidthChanged)

public:
    explicit PlainOptions(Filter *filter)
        : m_filter(filter)
    {
        connect(filter, &Filter::bandwidthChanged, this, &PlainOptions::bandwidthChanged);
    }

    double bandwidth() const { return m_filter->bandwidth(); }
    void setBandwidth(double value) { m_filter->setBandwidth(value); }

signals:
    void bandwidthChanged(double bandwidth);

private:
    Filter *m_filter;
};

namespace {

template <class Options>
std::unique_ptr<Options> makeOptions(const standin::Rig &rig)
{
    if constexpr (std::is_same_v<Options, ChPDOptions>)
        return std::make_unique<Options>(rig.root, rig.node(0), nullptr);
    else
        return std::make_unique<Options>(rig.parts(0).filter);
}

template <class Options>
QMetaProperty bandwidthProperty()
{
    return Options::staticMetaObject.property(Options::staticMetaObject.indexOfProperty("bandwidth"));
}

template <class Options>
void read(State &state)
{
    const standin::Rig rig;
    const auto options = makeOptions<Options>(rig);
    const QMetaProperty property = bandwidthProperty<Options>();
    for (auto _ : state)
        benchmark::DoNotOptimize(property.read(options.get()));
}

template <class Options>
void writeAndHear(State &state)
{
    const standin::Rig rig;
    const auto options = makeOptions<Options>(rig);
    const QMetaProperty property = bandwidthProperty<Options>();
    benchmark::IterationCount heard = 0;
    QObject::connect(options.get(), &Options::bandwidthChanged, options.get(), [&] { ++heard; });

    for (auto _ : state)
        property.write(options.get(), heard % 2 == 0 ? 100e3 : 160e3);
    if (heard != state.iterations())
        state.SkipWithError("a change was not heard");
}

/// No event loop runs, so after the first value the throttler holds back all.
template <bool ours>
void liveValue(State &state)
{
    const standin::Rig rig;
    Tableau *tableau = rig.parts(0).pdValues;
    std::unique_ptr<QObject> receiver = std::make_unique<QObject>();
    if (ours)
        receiver = makeOptions<ChPDOptions>(rig);
    else
        QObject::connect(tableau, &Tableau::qIecChanged, receiver.get(), [](double) {});
    emit tableau->qIecChanged(1e-12);

    const size_t before = allocations;
    for (auto _ : state)
        emit tableau->qIecChanged(2e-12);
    const size_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
}

void makeAndDeleteOurs(State &state)
{
    const standin::Rig rig;
    auto *node = rig.node(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChPDOptions(rig.root, node, nullptr));
}

/// The 40 connections of a ChPDOptions, each from the same signal into an empty lambda.
void makeAndDeletePlain(State &state)
{
    using qalvex::som::CicPDEventChannel;
    const standin::Rig rig;
    const standin::ChannelParts &host = rig.parts(0);
    const auto *input = qobject_cast<CicPDEventChannel *>(host.node->pdEventChannelNode()->pdEventChannel());
    const auto calibration = host.filter->pdCalibrationController();

    for (auto _ : state) {
        QObject plain;
        const auto follow = [&plain](const auto &sender, auto... signal) {
            (QObject::connect(sender, signal, &plain, [] {}), ...);
        };
        follow(&plain, &QObject::objectNameChanged);
        follow(host.chargeDiagram, &diagram::ChargeDiagramModel::pdThresholdModeChanged,
               &diagram::ChargeDiagramModel::pdThresholdChanged);
        follow(host.pdValues, &QObject::destroyed, &Tableau::qIecChanged, &Tableau::fQIecChanged,
               &Tableau::totalRateChanged, &Tableau::minimumChargeChanged, &Tableau::maximumChargeChanged,
               &Tableau::averageChargeChanged, &Tableau::qIecAverageChargeChanged, &Tableau::quadraticRateChanged,
               &Tableau::dischargePowerChanged, &Tableau::dischargeCurrentChanged,
               &Tableau::chargeDetectionThresholdChanged);
        follow(host.filter, &QObject::destroyed, &Filter::centerFrequencyChanged, &Filter::bandwidthChanged,
               &Filter::isTimeDomainIntegrationEnabledChanged, &Filter::t1Changed, &Filter::t2Changed,
               &Filter::legacyHighBandwidthChanged, &Filter::pdFilterPresetChanged,
               &Filter::chargeCalibrationFactorChanged, &Filter::pdVoltageCalibrationFactorChanged,
               &Filter::availableBandwidthsChanged, &Filter::availablePdFilterPresetsChanged,
               &Filter::mVPdEnabledChanged, &Filter::isPeakVoltageModeEnabledChanged);
        follow(calibration, &CalibrationController::lastCalibratedOnChanged, &CalibrationController::calibratedChanged);
        follow(host.misc, &MiscChannelModel::tRefChanged, &MiscChannelModel::pdDeadTimeChanged);
        follow(input, &CicPDEventChannel::pdFilterDeadTimeFromBWChanged, &CicPDEventChannel::cicRMSInAmpereChanged);
        follow(host.overview, &QObject::destroyed, &MeasurementOverviewModel::dominantChargeStdChanged,
               &MeasurementOverviewModel::dominantPdVoltageStdChanged);
        follow(host.iecValidator, &qalvex::algo::pd::IEC60270Validator::verdictChanged);
        follow(host.ieeeValidator, &qalvex::algo::pd::IEEEC57113Validator::verdictChanged);
    }
}

template <int count>
void channels(State &state)
{
    // Kept between repetitions: building a large rig takes longer than measuring it.
    static standin::Rig rig;
    for (int have = rig.som->channelGroups().size(); have < count; ++have) {
        rig.addUnit({.serialNumber = {qalvex::devices::DeviceType::Zorin, "ZO"}, .bus = 2, .position = have},
                    {QString::number(have * 7919 % 10007)});
    }

    const QelChannelCollection collection(rig.som, rig.root, nullptr);
    while (state.KeepRunningBatch(count)) {
        for (const QVariant &channel : collection.channels())
            delete channel.value<QelChannel *>();
    }
}

/// One edge edit among this many PRPD gates, with a rectangle held for each, as a script that read `gates` holds them.
template <int count>
void gateEdit(State &state)
{
    const standin::Rig rig;
    QList<qalvex::algo::pd::LogicalXYValuesSelection> gates;
    for (int i = 0; i < count; ++i)
        gates << qalvex::algo::pd::LogicalXYValuesSelection(i / 4096.0, 0.5, i, i + 1.0);
    rig.parts(0).gating->phaseAmpGatesBecomes(gates);
    const ChPRPDDiagramOptions diagram(rig.root, rig.node(0), nullptr);
    const std::unique_ptr<GateCollection> collection(diagram.gates());
    std::vector<std::unique_ptr<AutomationRectangle>> rectangles;
    for (const QVariant &rectangle : collection->gates())
        rectangles.emplace_back(rectangle.value<AutomationRectangle *>());

    AutomationRectangle &edited = *rectangles[count / 2];
    bool wide = false;
    for (auto _ : state)
        edited.setXTo((wide = !wide) ? 270.0 : 180.0);
}

/// ChPDOptions of one channel, each with a receiver of its `destroyed`, deleted while this many others stay alive, as
/// a client that follows each of them leaves them.
template <int alive>
void deleteListened(State &state)
{
    const standin::Rig rig;
    const auto listened = [&rig] {
        auto *options = new ChPDOptions(rig.root, rig.node(0), nullptr);
        QObject::connect(options, &QObject::destroyed, [] {});
        return options;
    };
    std::vector<std::unique_ptr<ChPDOptions>> others;
    for (int i = 0; i < alive; ++i)
        others.emplace_back(listened());

    constexpr int batch = 50;
    std::vector<ChPDOptions *> doomed;
    while (state.KeepRunningBatch(batch)) {
        state.PauseTiming();
        for (int i = 0; i < batch; ++i)
            doomed.push_back(listened());
        state.ResumeTiming();
        for (ChPDOptions *options : std::exchange(doomed, {}))
            delete options;
    }
}

std::vector<std::unique_ptr<DCExportControls>> dcExports(const standin::Rig &rig, int count)
{
    std::vector<std::unique_ptr<DCExportControls>> made;
    made.reserve(count);
    for (int i = 0; i < count; ++i)
        made.push_back(std::make_unique<DCExportControls>(rig.root, nullptr));
    return made;
}

/// A DCExportControls made and deleted while this many others stay, as a loop in a script's handler leaves them.
template <int alive>
void makeDCExport(State &state)
{
    const standin::Rig rig;
    const auto others = dcExports(rig, alive);
    for (auto _ : state)
        benchmark::DoNotOptimize(DCExportControls(rig.root, nullptr));
}

/// A DCExportControls writes a setting, which the host's data nodes pass on to their dependants, after this many others
/// were held at once and deleted, as a script that once kept thousands leaves them.
template <int dropped>
void writeDCExport(State &state)
{
    const standin::Rig rig;
    dcExports(rig, dropped);
    DCExportControls controls(rig.root, nullptr);
    bool caret = false;
    for (auto _ : state)
        controls.setCsvColumnSeparator((caret = !caret) ? DCExportControls::CsvColumnSeparatorSymbol_Caret
                                                        : DCExportControls::CsvColumnSeparatorSymbol_Tab);
}

double heapInKiB()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// In KiB, after 1,000 and after 100,000 wrappers made and deleted and as many changes of the active channel.
std::pair<double, double> heapInUse()
{
    const standin::Rig rig;
    QelMeasurementSession session(nullptr);
    session.makeConnections(rig.som, rig.root);
    const std::unique_ptr<QelChannel> active(session.activeChannel());

    int round = 0;
    const auto heapAfter = [&](int rounds) {
        for (; round < rounds; ++round) {
            delete active->pd();
            rig.root->cgSelection().select(rig.node((round + 1) % 3));
            QCoreApplication::processEvents();
        }
        return heapInKiB();
    };
    return {heapAfter(1'000), heapAfter(100'000)};
}

double residentInMiB()
{
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double pages = 0;
    statm >> size >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most that the process has held since the kernel's record was last reset.
double peakInMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    return binding::noValue;
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// Runs a script on a rig with live values. Each line that it prints is passed on with its number, from 1.
bool runScript(const QString &source, const std::function<void(int)> &printed)
{
    const standin::Rig rig;
    const standin::LiveValues liveValues(rig);
    qalvex::brisel::ScriptBridge::initialize(rig.som, rig.root, rig.view, {});
    ScriptRunner runner;
    int lines = 0;
    QObject::connect(&runner, &ScriptRunner::printed, &runner, [&](const QString &) { printed(++lines); });
    const bool ran = runner.run("bench.js", source, qalvex::brisel::ScriptBridge::rootObjects().first());
    qalvex::brisel::ScriptBridge::deinitialize();
    return ran;
}

/// The same work is timed early and late in a long script.
struct Drift
{
    double firstSeconds = binding::noValue;
    double lastSeconds = binding::noValue;
    double heapEarly = binding::noValue;
    double heapLate = binding::noValue;
};

/// A script that prints once before its rounds and once a round. The first and the last `timed` rounds are timed, and
/// the heap is taken after each. Setting up the rig and the engine is not timed.
Drift drift(const QString &loop, int rounds, int timed)
{
    Drift result;
    Clock::time_point start;
    const bool ran = runScript(loop.arg(rounds), [&](int line) {
        const int round = line - 1;
        if (round == 0 || round == rounds - timed) {
            start = Clock::now();
        } else if (round == timed) {
            result.firstSeconds = secondsSince(start);
            result.heapEarly = heapInKiB();
        } else if (round == rounds) {
            result.lastSeconds = secondsSince(start);
            result.heapLate = heapInKiB();
        }
    });
    return ran ? result : Drift{};
}

/// A script that reads a live value through a fresh chain of objects once a millisecond, as an unattended monitor
/// would.
Drift pollingScript()
{
    const QString loop = R"(
        print("start");
        for (let round = 0; round < %1; ++round) {
            print(qelsoftware.measurementSession.activeChannel.pd.qIec);
            wait(1);
        }
    )";
    return drift(loop, 20'000, 2'000);
}

/// A loop that reads and drops an object, and never waits.
Drift loopWithoutWait()
{
    const QString loop = R"(
        const session = qelsoftware.measurementSession;
        print("start");
        for (let round = 0; round < %1; ++round) {
            session.dcExport;
            print(round);
        }
    )";
    return drift(loop, 16'000, 1'000);
}

/// A loop that never waits, and so leaves the host's work of each change of the active channel posted, for every
/// session that it has read.
Drift channelSwitchesWithoutWait()
{
    const QString loop = R"(
        print("start");
        for (let round = 1; round <= %1; ++round) {
            qelsoftware.measurementSession.channelCollection.channelAtIndex(round % 3).makeChannelActive();
            print(round);
        }
    )";
    return drift(loop, 30'000, 3'000);
}

/// Seconds for a script that asks for this many small screenshots without a wait, from its start until the script host
/// is done with it, at its fastest of three.
double screenshotRequests(int rounds)
{
    double fastest = std::numeric_limits<double>::infinity();
    for (int run = 0; run < 3; ++run) {
        Clock::time_point start;
        const bool ran = runScript(QString(R"(
            const channel = qelsoftware.measurementSession.activeChannel;
            print("start");
            for (let round = 0; round < %1; ++round)
                channel.screenshot(1, 8, 8, false).generate(0);
        )")
                                       .arg(rounds),
                                   [&](int) { start = Clock::now(); });
        if (!ran)
            return binding::noValue;
        fastest = std::min(fastest, secondsSince(start));
    }
    return fastest;
}

/// The most memory held above the start while a script runs, in MiB.
double peakWhile(const QString &script)
{
    // Starts the kernel's record of the peak afresh, from what the process holds now.
    std::ofstream("/proc/self/clear_refs") << 5;
    const double before = residentInMiB();
    const bool ran = runScript(script, [](int) {});
    return ran ? peakInMiB() - before : binding::noValue;
}

/// A script takes a full-HD screenshot in each of 1,000 rounds and drops it.
double screenshotPeak()
{
    return peakWhile(R"(
        const channel = qelsoftware.measurementSession.activeChannel;
        for (let round = 0; round < 1000; ++round) {
            channel.screenshot(1, 1920, 1080, false).generate(0);
            wait(5);
        }
    )");
}

/// A handler is handed 100 screenshots of 4096 by 4096, 64 MiB each.
double handlerImagesPeak()
{
    return peakWhile(R"(
        const shot = qelsoftware.measurementSession.activeChannel.screenshot(1, 4096, 4096, false);
        let heard = 0;
        shot.qImageChanged.connect(image => ++heard);
        for (let round = 0; round < 100; ++round) {
            shot.generate(0);
            while (heard <= round)
                wait(1);
        }
    )");
}

/// Keeps the fastest repetition of each benchmark, which is the one least disturbed by the rest of the machine.
class Fastest : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double time = run.error_occurred ? binding::noValue : run.GetAdjustedCPUTime();
            double &best = nanoseconds.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
            if (const auto counter = run.counters.find("allocations"); counter != run.counters.end())
                allocations[run.run_name.function_name] += counter->second;
        }
    }

    std::map<std::string, double> nanoseconds;
    std::map<std::string, double> allocations;
};

struct Row
{
    std::string work;
    void (*ours)(State &);
    void (*floor)(State &);
    double goal;
    bool mayAllocate = true;
};

bool report(const std::string &work, const std::string &ours, const std::string &floor, const std::string &ratio,
            const std::string &goal, bool met)
{
    fmt::print("{:<56}{:>12}{:>12}{:>11}   {}{}\n", work, ours, floor, ratio, goal, met ? "" : "   MISSED");
    return met;
}

/// The late rounds of a script against its early ones, which they may take at most twice as long as.
bool reportDrift(const std::string &work, const Drift &drift, const std::string &goal)
{
    return report(work, fmt::format("{:.2f} s", drift.lastSeconds), fmt::format("{:.2f} s", drift.firstSeconds),
                  fmt::format("{:.2f}x", drift.lastSeconds / drift.firstSeconds), goal,
                  drift.lastSeconds <= 2 * drift.firstSeconds);
}

} // namespace

int main(int argc, char *argv[])
{
    // Interleaved, so that a busy moment hits a row and its floor alike.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    int count = argc + 1;
    benchmark::Initialize(&count, arguments.data());

    const QCoreApplication application(argc, argv);
    qalvex::brisel::ScriptBridge::initialize(nullptr, nullptr, nullptr, {});

    // First, while the allocator's caches hold nothing from the other rows.
    const auto [heapEarly, heapLate] = heapInUse();

    const Row rows[] = {
        {"read bandwidth", read<ChPDOptions>, read<PlainOptions>, 1.5},
        {"write bandwidth and hear it", writeAndHear<ChPDOptions>, writeAndHear<PlainOptions>, 1.5},
        {"live value held back", liveValue<true>, liveValue<false>, 1.5, false},
        {"make and delete ChPDOptions", makeAndDeleteOurs, makeAndDeletePlain, 2},
        {"per channel, 1,024 against 64", channels<1024>, channels<64>, 2},
        {"one gate edit, 1,000 gates against 100", gateEdit<1000>, gateEdit<100>, 15},
        {"delete a listened wrapper, 10,000 alive against 1,000", deleteListened<10'000>, deleteListened<1'000>, 2},
        {"make DCExportControls, 4,000 kept", makeDCExport<4000>, makeDCExport<0>, 1.5},
        {"write a DC export setting, 8,000 dropped", writeDCExport<8000>, writeDCExport<0>, 1.5},
    };
    for (const Row &row : rows) {
        benchmark::RegisterBenchmark(row.work.c_str(), row.ours)->Repetitions(10)->MinTime(0.1);
        benchmark::RegisterBenchmark((row.work + " floor").c_str(), row.floor)->Repetitions(10)->MinTime(0.1);
    }
    Fastest results;
    benchmark::RunSpecifiedBenchmarks(&results);
    qalvex::brisel::ScriptBridge::deinitialize();
    const Drift polling = pollingScript();
    const Drift loop = loopWithoutWait();
    const Drift switches = channelSwitchesWithoutWait();
    const double fewRequests = screenshotRequests(10'000);
    const double manyRequests = screenshotRequests(100'000);
    const double screenshots = screenshotPeak();
    const double handledImages = handlerImagesPeak();

    bool met = report("work", "ours", "floor", "ratio", "goal", true);
    for (const Row &row : rows) {
        const double ours = results.nanoseconds[row.work];
        const double floor = results.nanoseconds[row.work + " floor"];
        const double allocated = results.allocations[row.work];
        met &= report(row.work, fmt::format("{:.1f} ns", ours), fmt::format("{:.1f} ns", floor),
                      fmt::format("{:.2f}x", ours / floor),
                      fmt::format("<= {}x", row.goal)
                          + (row.mayAllocate ? "" : fmt::format(", no allocation ({} made)", allocated)),
                      ours / floor <= row.goal && allocated == 0);
    }
    met &= report("heap after 100,000 against 1,000", fmt::format("{:.0f} KiB", heapLate),
                  fmt::format("{:.0f} KiB", heapEarly), fmt::format("{:+.1f} KiB", heapLate - heapEarly),
                  "within 64 KiB", heapLate - heapEarly <= 64);
    met &= reportDrift("polling script, last 2,000 rounds", polling, "<= 2x the first 2,000");
    const double growth = (polling.heapLate - polling.heapEarly) / 1024;
    met &= report("polling script, heap after 20,000", fmt::format("{:.1f} MiB", polling.heapLate / 1024),
                  fmt::format("{:.1f} MiB", polling.heapEarly / 1024), fmt::format("{:+.1f} MiB", growth),
                  "within 20 MiB of round 2,000", growth <= 20);
    met &= reportDrift("no-wait loop, last 1,000 of 16,000 reads", loop, "<= 2x the first 1,000");
    met &= reportDrift("switching channels, last 3,000 of 30,000", switches, "<= 2x the first 3,000");
    met &= report("100,000 screenshots, end included", fmt::format("{:.2f} s", manyRequests),
                  fmt::format("{:.2f} s", fewRequests), fmt::format("{:.1f}x", manyRequests / fewRequests),
                  "<= 20x 10,000", manyRequests <= 20 * fewRequests);
    met &= report("1,000 screenshots dropped, peak memory", fmt::format("{:+.0f} MiB", screenshots), "", "",
                  "within 256 MiB of the start", screenshots <= 256);
    met &= report("100 images 4096x4096 to a handler, peak", fmt::format("{:+.0f} MiB", handledImages), "", "",
                  "within 256 MiB of the start", handledImages <= 256);
    return met ? 0 : 1;
}

#include "main.moc"

/*
 * Tests the DC options of a channel: thresholds and counters, capturing, and the export to a PD
 * and a DC file. The host may replace, drop or delete either exporter at any moment, even from a
 * receiver of the signal that announces it, so much of this concerns which exporter the object
 * follows and what it last said of it. Recorder compares signals in order, while LastHeard
 * compares the last announced values with what the properties read. Several tests depend on the
 * order of connection: a handler connected before the object is made hears the host first.
 */
#include <channel/ChDCOptions.h>
#include <support/HostTest.h>

using model::config::CsvErrorCode;

class DCOptions : public HostTest
{
protected:
    // The exporter belongs to the host's channel parts and has its name before the host announces
    // it, so the name is there when the object first reads it.
    model::CsvController *exporterOf(const QString &filename)
    {
        auto *exporter = new model::CsvController(&host);
        exporter->filenameBecomes(filename);
        return exporter;
    }

    standin::ChannelParts &host = rig.parts(1);
    model::DCExportController *exports = rig.root->dcExportController();
    ChDCOptions *dc = own(channel(1)->dc());
};

TEST_F(DCOptions, SettingsReachTheHost)
{
    // The first limit exceeds 32 bits, so it shows that the value is not cut short on its way.
    // Durations are given in seconds.
    checkSettings(dc, host.dcDiagram,
                  {{"pdThresholdCharge", 1, "setDCThresholdCharge(1)"},
                   {"pdThresholdVoltage", 2, "setDCThresholdVoltage(2)"},
                   {"counter1Enabled", true, "setCounter1Enabled(true)"},
                   {"counter1ThresholdCharge", 3, "setCounter1ChargeThreshold(3)"},
                   {"counter1ThresholdVoltage", 4, "setCounter1VoltageThreshold(4)"},
                   {"counter1Duration", 0.5, "setCounter1Duration(0.5 s)"},
                   {"counter1Limit", 5'000'000'000ULL, "setCounter1Limit(5000000000)"},
                   {"counter2Enabled", true, "setCounter2Enabled(true)"},
                   {"counter2ThresholdCharge", 6, "setCounter2ChargeThreshold(6)"},
                   {"counter2ThresholdVoltage", 7, "setCounter2VoltageThreshold(7)"},
                   {"counter2Duration", 0.25, "setCounter2Duration(0.25 s)"},
                   {"counter2Limit", 8, "setCounter2Limit(8)"}});
}

TEST_F(DCOptions, CountersStartFromTheHostsAndAnnounceOnlyChanges)
{
    host.dcMeasurement->countersBecome(3, 4);
    // Made after the host has counted, so it has to read the counters itself instead of waiting
    // for a signal.
    auto *fresh = own(channel(1)->dc());
    EXPECT_EQ(fresh->counter1Value(), 3U);
    EXPECT_EQ(fresh->counter2Value(), 4U);

    Recorder heard(fresh);
    host.dcMeasurement->countersBecome(3, 5);
    // The event count is announced in 32 bits: 2^32 + 7 arrives as 7.
    host.dcMeasurement->statsBecome(Timespan::fromSeconds(1.5), (1ULL << 32) + 7);
    EXPECT_EQ(heard.takeLine(), "counter2Value(5) totalNumberOfPDEvents(7) runningCaptureTime(1.5)");
    fresh->clear();
    EXPECT_EQ(heard.takeLine(), "counter1Value(0) counter2Value(0) totalNumberOfPDEvents(0) runningCaptureTime(0)");

    // Deletes the source between the two counter signals. The 9 for the second counter is then not
    // announced.
    QObject::connect(fresh, &ChDCOptions::counter1ValueChanged, [&] { delete host.dcMeasurement; });
    host.dcMeasurement->countersBecome(8, 9);
    EXPECT_EQ(heard.takeLine(), "counter1Value(8)");
}

TEST_F(DCOptions, AnExportStartsOnlyDuringACapture)
{
    Recorder heard(dc);
    // Without a running capture the request does not reach the host.
    dc->startExporting();
    EXPECT_EQ(calls.take(), Texts());
    EXPECT_EQ(dc->dcCsvError(), ChDCOptions::CsvErrorCode_Unknown);

    dc->startCapture();
    dc->startExporting();
    dc->stopCapture();
    dc->stopExporting();
    EXPECT_EQ(heard.takeLine(),
              "capturing(true) pdCsvFileName(exports/pd.csv) dcCsvError(0) "
              "dcCsvFileName(exports/dc.csv) exportingToCsv(true) capturing(false) exportingToCsv(false)");

    // The PD exporter's code 2 has no counterpart and reads as -1, the DC exporter's creation
    // error as 1.
    host.pdExporter->errorCodeBecomes(CsvErrorCode(2));
    host.dcExporter->errorCodeBecomes(CsvErrorCode::FileCreationError);
    EXPECT_EQ(heard.takeLine(), "pdCsvError(-1) dcCsvError(1)");
}

TEST_F(DCOptions, AnObjectMadeDuringAnExportHearsItFail)
{
    // Runs before the object exists, so the object sees no start signal and has to pick up the DC
    // exporter when it is made.
    host.pdExporter->startOrStop(true);
    Recorder heard(own(channel(1)->dc()));
    host.dcExporter->errorCodeBecomes(CsvErrorCode::FileCreationError);
    EXPECT_EQ(heard.takeLine(), "dcCsvError(1)");
}

TEST_F(DCOptions, AnObjectMadeDuringAnExportStartsFromItsDcFileName)
{
    host.pdExporter->startOrStop(true);
    Recorder stopHeard(own(channel(1)->dc()));
    host.pdExporter->startOrStop(false);
    // The DC file name is not announced, since the object had it from the beginning.
    EXPECT_EQ(stopHeard.takeLine(), "exportingToCsv(false)");

    host.pdExporter->startOrStop(true);
    Recorder lossHeard(own(channel(1)->dc()));
    // The exporter is taken away during the export: the name is emptied and the error returns to
    // unknown.
    exports->dcExporterBecomes(host, nullptr);
    EXPECT_EQ(lossHeard.takeLine(), "dcCsvFileName() dcCsvError(-1)");
}

TEST_F(DCOptions, FollowsAReplacedPdExporter)
{
    host.pdExporter->startOrStop(true);
    model::CsvController *old = host.pdExporter;
    Recorder heard(dc);
    // Another channel's exporter and the one already in use are both no change.
    exports->pdExporterBecomes(rig.parts(0), exporterOf("other"));
    exports->pdExporterBecomes(host, old);
    EXPECT_EQ(heard.take(), Texts());

    // The new exporter is not running, so the end of the export is announced ahead of its name.
    exports->pdExporterBecomes(host, exporterOf("new"));
    // The replaced exporter is still alive but no longer followed. The DC exporter was not
    // replaced, and its error comes through.
    old->errorCodeBecomes(CsvErrorCode::FileCreationError);
    host.dcExporter->errorCodeBecomes(CsvErrorCode::FileCreationError);
    host.pdExporter->filenameBecomes("newer");
    EXPECT_EQ(heard.takeLine(), "exportingToCsv(false) pdCsvFileName(new) dcCsvError(1) pdCsvFileName(newer)");

    // Losing the PD exporter drops the DC file as well, although the DC exporter itself remains.
    // The validity changes without a signal.
    exports->pdExporterBecomes(host, nullptr);
    EXPECT_FALSE(dc->valid());
    EXPECT_EQ(heard.takeLine(), "pdCsvFileName() dcCsvFileName() dcCsvError(-1)");
}

TEST_F(DCOptions, FollowsAReplacedOrDroppedDcExporter)
{
    Recorder heard(dc);
    auto *first = exporterOf("first");
    exports->dcExporterBecomes(host, first);
    // Its error is 0 like that of the first, so only the name is announced.
    exports->dcExporterBecomes(host, exporterOf("second"));
    exports->dcExporterBecomes(rig.parts(0), exporterOf("other"));
    // Ignored, because the first exporter has already been replaced.
    first->errorCodeBecomes(CsvErrorCode::FileCreationError);
    host.dcExporter->filenameBecomes("third");
    exports->dcExporterBecomes(host, nullptr);
    EXPECT_EQ(heard.takeLine(), "dcCsvFileName(first) dcCsvError(0) dcCsvFileName(second) dcCsvFileName(third) "
                                "dcCsvFileName() dcCsvError(-1)");
}

TEST_F(DCOptions, TheDcExportersErrorIsAnnouncedWheneverItChanges)
{
    Recorder heard(dc);
    exports->dcExporterBecomes(host, exporterOf("first"));
    host.dcExporter->errorCodeBecomes(CsvErrorCode::FileCreationError);
    // An error of 1 falls back to -1 when the exporter goes, just as 0 does in the test before.
    exports->dcExporterBecomes(host, nullptr);
    EXPECT_EQ(heard.takeLine(), "dcCsvFileName(first) dcCsvError(0) dcCsvError(1) dcCsvFileName() dcCsvError(-1)");

    exports->dcExporterBecomes(host, exporterOf("second"));
    heard.take();
    // Replacing the PD exporter must not cut the connection to the DC exporter, whose error is
    // heard right after.
    exports->pdExporterBecomes(host, exporterOf("new"));
    host.dcExporter->errorCodeBecomes(CsvErrorCode::FileCreationError);
    exports->pdExporterBecomes(host, nullptr);
    EXPECT_EQ(heard.takeLine(), "pdCsvFileName(new) dcCsvError(1) pdCsvFileName() dcCsvFileName() dcCsvError(-1)");
}

TEST_F(DCOptions, ALossIsSilentAndLeavesTheCounters)
{
    host.dcMeasurement->countersBecome(3, 0);
    Recorder heard(dc);
    delete host.dcDiagram;
    // Not announced any more, since the object is no longer valid.
    host.dcMeasurement->statsBecome({}, 1);
    EXPECT_FALSE(dc->valid());
    EXPECT_EQ(dc->counter1Value(), 3U);
    EXPECT_EQ(heard.take(), Texts());

    // The neutral values hang on this signal and not on the loss itself. They are heard ahead of
    // valid(false), and the first counter falls from 3 to 0 only now; the second was 0 already and
    // stays silent.
    emit dc->validChanged(false);
    EXPECT_EQ(heard.takeLine(),
              "capturing(false) counter1Enabled(false) counter2Enabled(false) pdThresholdCharge(nan) "
              "counter1ThresholdCharge(nan) counter2ThresholdCharge(nan) pdThresholdVoltage(nan) "
              "counter1ThresholdVoltage(nan) counter2ThresholdVoltage(nan) counter1Duration(nan) "
              "counter2Duration(nan) counter1Limit(0) counter2Limit(0) totalNumberOfPDEvents(0) "
              "runningCaptureTime(nan) exportingToCsv(false) pdCsvFileName() pdCsvError(-1) dcCsvError(-1) "
              "counter1Value(0) valid(false)");
}

TEST_F(DCOptions, AClientMayDeleteItFromTheSignalsOfAnExport)
{
    // A row names the signal during which the client deletes the object, and the host's action
    // that leads to it.
    const std::pair<const char *, std::function<void()>> rows[] = {
        {"dcCsvFileNameChanged", [this] { exports->dcExporterBecomes(host, exporterOf("first")); }},
        {"exportingToCsvChanged", [this] { host.pdExporter->startOrStop(false); }},
        {"exportingToCsvChanged", [this] { exports->pdExporterBecomes(host, exporterOf("new")); }},
        {"pdCsvFileNameChanged", [this] { exports->pdExporterBecomes(host, exporterOf("newer")); }},
    };
    for (const auto &[signal, act] : rows) {
        SCOPED_TRACE(signal);
        // The export has to be running, as two of the rows wait for the signal that it has ended.
        // An exporter put in place by an earlier row is started here too.
        host.pdExporter->startOrStop(true);
        // Turns null on deletion, which proves below that the awaited signal really came.
        const QPointer doomed = own(channel(1)->dc());
        Recorder listener(doomed);
        // Deletes the object from inside its own signal, so whatever the object does after
        // emitting must not touch its members.
        listener.handler = [&] {
            if (listener.take().join(' ').contains(signal))
                delete doomed;
        };
        act();
        EXPECT_FALSE(doomed);
    }
}

// An earlier receiver has the host replace the exporter again, so that a later object hears the newest first.
TEST_F(DCOptions, FollowsThePdExporterThatTheHostHasWhenItsSignalArrives)
{
    // With 1 the chain ends at the second exporter, with 2 at the third, which nests the host's
    // signals one level deeper.
    for (const int replacements : {1, 2}) {
        SCOPED_TRACE(replacements);
        const QList<model::CsvController *> chain{exporterOf("older"), exporterOf("newer"), exporterOf("newest")};
        const auto again = QObject::connect(exports, &model::DCExportController::pdExporterChanged,
                                            [&](auto, const QPointer<model::CsvController> &exporter) {
                                                // Goes one step along the chain until the wanted
                                                // number of replacements is reached; an exporter
                                                // outside the chain gives -1 and is left alone.
                                                if (const int i = chain.indexOf(exporter); i >= 0 && i < replacements)
                                                    exports->pdExporterBecomes(host, chain[i + 1]);
                                            });
        // Has to be made after the connection above. It then hears the final exporter first and
        // the outdated ones afterwards, as the nested signals return.
        auto *later = own(channel(1)->dc());
        LastHeard heard(later);
        exports->pdExporterBecomes(host, chain.first());
        EXPECT_EQ(later->pdCsvFileName(), chain[replacements]->filename());
        EXPECT_EQ(heard.untrue(), Texts());

        later->startCapture();
        later->startExporting();
        // The command has to reach the exporter that the host ended up with, not the one named by
        // the signal that arrived last.
        EXPECT_EQ(calls.take(chain[replacements]), Texts{"setExporting(true)"});
        EXPECT_EQ(calls.take(chain.first()), Texts());
        later->stopCapture();
        // The handler refers to locals of this pass, whereas the controller lives on into the
        // next.
        QObject::disconnect(again);
    }
}

TEST_F(DCOptions, WhatItLastSaidOfTheDcFileIsWhatItReads)
{
    // Each row on a host of its own, so that no handler outlives it.
    struct Stage
    {
        // Declared first, because the members below are initialised from it in order.
        standin::Rig rig;
        standin::ChannelParts &host = rig.parts(1);
        model::DCExportController *exports = rig.root->dcExportController();
        // Guarded pointers, as some rows delete the older exporter.
        QPointer<model::CsvController> older = new model::CsvController(&host);
        QPointer<model::CsvController> newer = new model::CsvController(&host);
    };
    using Exports = model::DCExportController;
    const struct
    {
        const char *name;
        // Runs before the object under test is made, so connections made here are served ahead of
        // it; act runs afterwards.
        std::function<void(Stage &)> prepare;
        std::function<void(Stage &)> act;
    } rows[] = {
        {"replaced again by an earlier receiver",
         [](Stage &s) {
             // The object hears of the newer exporter first and of the older one second, and must
             // stay with the newer.
             QObject::connect(s.exports, &Exports::dcExporterChanged, [&s](auto, const auto &exporter) {
                 if (exporter == s.older)
                     s.exports->dcExporterBecomes(s.host, s.newer);
             });
         },
         [](Stage &s) { s.exports->dcExporterBecomes(s.host, s.older); }},
        {"destroyed", [](Stage &s) { s.exports->dcExporterBecomes(s.host, s.older); },
         [](Stage &s) { delete s.older; }},
        {"destroyed and replaced at once, unannounced", [](Stage &s) { s.exports->dcExporterBecomes(s.host, s.older); },
         [](Stage &s) {
             // Put in place without a signal, so the destruction of the older exporter is all that
             // the object hears of the change.
             s.host.dcExporter = s.newer;
             delete s.older;
         }},
        {"replaced along with the PD exporter",
         [](Stage &s) {
             // The signal for the DC exporter arrives while the one for the PD exporter has not
             // reached the object yet.
             QObject::connect(s.exports, &Exports::pdExporterChanged,
                              [&s] { s.exports->dcExporterBecomes(s.host, s.newer); });
         },
         [](Stage &s) { s.exports->pdExporterBecomes(s.host, s.older); }},
        // The DC exporter is announced for a PD exporter that a later object has not heard of, and never will.
        {"announced for a PD exporter that the host takes back at once",
         [](Stage &s) {
             QObject::connect(s.exports, &Exports::pdExporterChanged,
                              [&s, first = s.host.pdExporter](auto, const auto &exporter) {
                                  if (exporter == s.older) {
                                      s.exports->dcExporterBecomes(s.host, s.newer);
                                      // The first PD exporter is back before the object hears of
                                      // any change: its signal arrives first, followed by the
                                      // outdated one for the older.
                                      s.exports->pdExporterBecomes(s.host, first);
                                  }
                              });
         },
         [](Stage &s) { s.exports->pdExporterBecomes(s.host, s.older); }},
        {"announced for a PD exporter that the host takes back while announcing it",
         [](Stage &s) {
             QObject::connect(s.exports, &Exports::pdExporterChanged, [&s](auto, const auto &exporter) {
                 if (exporter == s.older)
                     s.exports->dcExporterBecomes(s.host, s.newer);
             });
             // Here the PD exporter returns from inside the DC signal, which is itself sent from
             // inside the PD signal, so the object hears of the return before either of the other
             // two.
             QObject::connect(s.exports, &Exports::dcExporterChanged,
                              [&s, first = s.host.pdExporter](auto, const auto &exporter) {
                                  if (exporter == s.newer)
                                      s.exports->pdExporterBecomes(s.host, first);
                              });
         },
         [](Stage &s) { s.exports->pdExporterBecomes(s.host, s.older); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Stage stage;
        stage.older->filenameBecomes("older");
        stage.newer->filenameBecomes("newer");
        row.prepare(stage);
        auto *later = own(new ChDCOptions(stage.rig.root, stage.host.node, nullptr));
        LastHeard heard(later);
        row.act(stage);
        // Changes the newer exporter once more after the event. An object that missed it would
        // keep saying the old name, and one that follows it without cause would announce what it
        // does not read.
        stage.newer->filenameBecomes("newer, renamed");
        stage.newer->errorCodeBecomes(CsvErrorCode::FileCreationError);
        // Limited to the two DC properties; the PD ones are covered by the test before.
        EXPECT_EQ(heard.untrue({"dcCsvFileName", "dcCsvError"}), Texts());
    }
}

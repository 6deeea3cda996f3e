/*
 * Tests the trend controls against the host's trending controller: settings on their way out,
 * readings on their way back, values that fit neither side, and the loss of the controller. The
 * two sides number some choices differently, so several rows look uneven on purpose.
 */
#include <operations/TrendControls.h>
#include <support/HostTest.h>

using namespace model::config;

class Trend : public HostTest
{
protected:
    model::trending::TrendingController *host = rig.root->trendingController();
    TrendControls *trend = own(session()->trend());
};

TEST_F(Trend, SettingsReachTheHost)
{
    // The decimal symbols are translated: 2 is sent as 1 and 6 as 0. Separators and time formats
    // keep their numbers, and both ends of their ranges are tried. A policy of 9 is passed on
    // unchecked.
    checkSettings(trend, host,
                  {{"diagramEnabled", true, "setTrendLinesEnabled(true)"},
                   {"trendInterval", 0.5, "setDecimationPeriod(0.5 s)"},
                   {"decimationPolicy", 9, "setDecimationPolicy(9)"},
                   {"targetFolder", "trends", "setDirectory(trends)"},
                   {"baseFileName", "cable", "setBaseFilename(cable)"},
                   {"columnSeparator", 0, "setColumnSeparator(0)"},
                   {"columnSeparator", 5, "setColumnSeparator(5)"},
                   {"decimalSymbol", 2, "setDecimalSeparator(1)"},
                   {"decimalSymbol", 6, "setDecimalSeparator(0)"},
                   {"timeFormat", 3, "setTimeFormat(3)"},
                   {"timeFormat", 0, "setTimeFormat(0)"}});
}

TEST_F(Trend, ReadingsFollowTheHost)
{
    // A file name from the host keeps its backslashes, unlike a folder that is sent. A separator
    // or symbol that the client has no value for reads as -1.
    checkReadings(trend, {{"exporting", [&] { trend->startExporting(); }, true},
                          {"exporting", [&] { trend->stopExporting(); }, false},
                          {"fileName", [&] { host->filenameBecomes("a\\b.csv"); }, "a\\b.csv"},
                          {"errorCode", [&] { host->errorCodeBecomes(CsvErrorCode::FileCreationError); }, 1},
                          {"columnSeparator", [&] { host->columnSeparatorBecomes(ColumnSeparator(6)); }, -1},
                          {"decimalSymbol", [&] { host->decimalSeparatorBecomes(DecimalSeparator(2)); }, -1}});
}

TEST_F(Trend, UnfitSymbolsUnknownFormatsAndARepeatedFolderAreIgnored)
{
    // These lie just outside what is taken: separators go from 0 to 5 and time formats from 0 to
    // 3. The property still accepts the write, so setProperty() returns true.
    const std::pair<const char *, int> unfit[] = {{"columnSeparator", -1}, {"columnSeparator", 6}, {"decimalSymbol", 0},
                                                  {"decimalSymbol", 1},    {"timeFormat", -1},     {"timeFormat", 4}};
    for (const auto &[name, value] : unfit)
        EXPECT_TRUE(trend->setProperty(name, value));
    // The second call changes nothing and is not sent.
    trend->setTargetFolder("a\\b");
    trend->setTargetFolder("a\\b");
    trend->clearDiagrams();
    EXPECT_EQ(calls.take(host), (Texts{"setDirectory(a/b)", "clearTrendLines()"}));
}

TEST_F(Trend, AnnouncesTheLossOfItsControllerWithoutTheErrorCode)
{
    // An error is set first, so that the last check shows it being cleared although no signal
    // tells of it.
    host->errorCodeBecomes(CsvErrorCode::FileCreationError);
    Recorder heard(trend);
    delete host;
    EXPECT_EQ(heard.takeLine(), "diagramEnabled(false) trendInterval(nan) decimationPolicy(-1) targetFolder() "
                                "baseFileName() columnSeparator(-1) exporting(false) fileName() decimalSymbol(-1) "
                                "timeFormat(-1) valid(false)");
    EXPECT_EQ(trend->errorCode(), TrendControls::TrendErrorCode_NoError);
}

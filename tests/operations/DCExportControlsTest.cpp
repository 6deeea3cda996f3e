/*
 * Exercises the CSV export settings of DCExportControls between two sources: the host's
 * configuration record, which holds what was asked for, and the profile's limits, which decide
 * what may be set and what is read. Writes go through properties or setters into the record, and
 * objects on the same session announce the resulting changes. The tests cover clamping, limits
 * that come and go, handlers that write or delete during a signal, and the loss of the root model.
 */
#include <operations/DCExportControls.h>
#include <qelcore/Records.h>
#include <support/HostTest.h>
#include <support/Messages.h>

using model::config::ColumnSeparator;
using model::config::CsvExportData;
using model::config::DecimalSeparator;
using model::config::TimeFormat;
using model::profile::Elements;
using model::profile::Fixed;
using model::profile::Range;

class DCExport : public HostTest
{
protected:
    CsvExportData configured() const { return config.value().dc.csvExport; }
    // Replaces the whole configuration record, so everything outside the CSV settings returns to
    // its default.
    void configure(const CsvExportData &csv) { config.set({.dc = {csv}}); }
    // A change to limits has no effect until this hands it to the profile.
    void applyLimits() { rig.root->profile().data().set({.configuration = {.dcTab = {limits}}}); }

    // Joins the settings as valid|folder|base name|column|decimal|time. The folder comes before
    // the base name here, whereas CsvExportData starts with the base name.
    QString values(const QObject *controls) const
    {
        Texts values;
        for (const char *name : {"valid", "csvTargetFolder", "csvBaseFileName", "csvColumnSeparator",
                                 "csvDecimalSeparator", "csvTimeFormat"})
            values << text(controls->property(name));
        return values.join('|');
    }

    // Tests go on using this handle after deleting rig.root, to show that orphaned controls leave
    // the record alone.
    qalvex::data::Data<model::config::ConfigurationData> config = rig.root->config();
    model::profile::CsvExportProfileData limits;
    // Differs from the default record in every field, so applying it changes all five settings.
    // Its enums read as 3, 1 and 2.
    const CsvExportData other{"base", " a\\b", ColumnSeparator::Pipe, DecimalSeparator::Comma, TimeFormat::Iso8601};
    DCExportControls *dc = own(session()->dcExport());
    Recorder heard{dc};
};

TEST_F(DCExport, SettingsReachTheRecordAndEveryObjectAnnouncesThemOnce)
{
    Recorder secondHeard(own(session()->dcExport()));
    // The second round writes the same values again and must add no signal to either recorder.
    for (int round = 0; round < 2; ++round) {
        dc->setProperty("csvTargetFolder", " a\\b");
        dc->setProperty("csvBaseFileName", "base");
        dc->setProperty("csvColumnSeparator", 3);
        dc->setProperty("csvDecimalSeparator", 1);
        dc->setProperty("csvTimeFormat", 2);
    }
    EXPECT_TRUE(configured() == other);
    EXPECT_EQ(values(dc), "true| a\\b|base|3|1|2");
    for (Recorder *recorder : {&heard, &secondHeard}) {
        EXPECT_EQ(recorder->takeLine(), "csvTargetFolder( a\\b) csvBaseFileName(base) csvColumnSeparator(3) "
                                        "csvDecimalSeparator(1) csvTimeFormat(2)");
    }
}

// It announces no change of validity of its own accord after it is made, but answers one from anyone with every
// setting.
TEST_F(DCExport, ValidChangedAnnouncesEverySettingAsItReads)
{
    configure(other);
    EXPECT_EQ(reannounce(dc),
              "csvTargetFolder( a\\b) csvBaseFileName(base) csvColumnSeparator(3) csvDecimalSeparator(1) "
              "csvTimeFormat(2) valid(true)");
    // Without the root, text reads empty and enums read -1, which lies outside their ranges and so
    // cannot be taken for a real choice.
    delete rig.root;
    EXPECT_EQ(reannounce(dc), "csvTargetFolder() csvBaseFileName() csvColumnSeparator(-1) csvDecimalSeparator(-1) "
                              "csvTimeFormat(-1) valid(false)");
}

TEST_F(DCExport, EnumsAreClampedToTheirRanges)
{
    // The upper ends are 5, 1 and 3 and the lower end is 0 for all three: a request for 9 reads
    // back as 5|1|3, one for -1 as 0|0|0.
    for (const auto &[request, expected] : {std::pair{9, "true|exports|dc|5|1|3"}, {-1, "true|exports|dc|0|0|0"}}) {
        for (const char *name : {"csvColumnSeparator", "csvDecimalSeparator", "csvTimeFormat"})
            dc->setProperty(name, request);
        EXPECT_EQ(values(dc), expected);
    }
}

TEST_F(DCExport, TheProfileOverridesWhatIsConfiguredWithoutOverwritingIt)
{
    limits = {{Fixed<QString>{"name"}},
              {Fixed<QString>{"folder"}},
              {Fixed<ColumnSeparator>{ColumnSeparator::Tilde}},
              {Fixed<DecimalSeparator>{DecimalSeparator::Comma}},
              {Fixed<TimeFormat>{TimeFormat::Linear}}};
    applyLimits();
    EXPECT_EQ(values(dc), "true|folder|name|4|1|3");
    EXPECT_EQ(heard.take().size(), 5);
    // The limits change only what is read; the record still holds its defaults.
    EXPECT_TRUE(configured() == CsvExportData());

    // Every setting is fixed by the profile, so the new record stays hidden and nothing is
    // announced until the limits go.
    configure(other);
    EXPECT_EQ(heard.take(), Texts());
    limits = {};
    applyLimits();
    // The decimal separator is missing because it was fixed to Comma and the record now holds
    // Comma too, so its reading stays 1.
    EXPECT_EQ(heard.takeLine(), "csvTargetFolder( a\\b) csvBaseFileName(base) csvColumnSeparator(3) csvTimeFormat(2)");
}

TEST_F(DCExport, AForbiddenRequestIsConstrainedOnceAndThenRefused)
{
    // The default, 1, lies below this range and reads as 2 once the limits apply. The request for
    // Caret is then brought to the upper end, Tilde, which is 4. By the time Tab is requested the
    // stored value is an allowed one, so it stays and no signal follows.
    limits.columnSeparator = {Range<ColumnSeparator>{ColumnSeparator::Comma, ColumnSeparator::Tilde}};
    applyLimits();
    dc->setCsvColumnSeparator(DCExportControls::CsvColumnSeparatorSymbol_Caret);
    dc->setCsvColumnSeparator(DCExportControls::CsvColumnSeparatorSymbol_Tab);
    EXPECT_EQ(heard.takeLine(), "csvColumnSeparator(2) csvColumnSeparator(4)");
    EXPECT_EQ(configured().columnSeparator, ColumnSeparator::Tilde);
}

TEST_F(DCExport, WritesFromAHandlerAreKeptAndOnlyThatOfAnotherSettingIsAnnounced)
{
    // The handler changes the very setting it is told about. Announcing "a!" would call it again
    // with one more "!" each time, without end, so that write is kept in silence, while the folder
    // is announced as usual.
    QObject::connect(dc, &DCExportControls::csvBaseFileNameChanged, [this](const QString &name) {
        dc->setCsvBaseFileName(name + '!');
        dc->setCsvTargetFolder(name);
    });
    dc->setCsvBaseFileName("a");
    EXPECT_EQ(heard.takeLine(), "csvBaseFileName(a) csvTargetFolder(a)");
    EXPECT_EQ(values(dc), "true|a|a!|1|0|0");
}

TEST_F(DCExport, AHandlerReadsTheHostsNewRecordAndARefusedRequestChangesNothing)
{
    limits.baseFileName = {Elements<QString>{"a", "b"}};
    applyLimits();
    dc->setCsvBaseFileName("a");
    heard.take();
    QString read;
    // The folder is announced before the base name, yet the handler must already read the new "b":
    // the record changes as a whole before the first signal. "zzz" is not in the list and must not
    // displace "b".
    QObject::connect(dc, &DCExportControls::csvTargetFolderChanged, [&] {
        read = dc->csvBaseFileName();
        dc->setCsvBaseFileName("zzz");
    });

    configure({.baseFileName = "b", .targetFolder = "t2"});
    EXPECT_EQ(read, "b");
    EXPECT_EQ(configured().baseFileName, "b");
    EXPECT_EQ(heard.takeLine(), "csvTargetFolder(t2) csvBaseFileName(b)");
}

TEST_F(DCExport, AListThatAllowsNothingWarnsOfAChangeButNotOfAPoll)
{
    Messages messages;
    limits.baseFileName = {Elements<QString>()};
    applyLimits();
    // With an empty list no value can be allowed, so the request draws a warning but still takes
    // effect. Reading must stay quiet, or a client that polls would flood the log.
    dc->setCsvBaseFileName("a");
    EXPECT_FALSE(messages.takeWarnings().isEmpty());
    for (int poll = 0; poll < 3; ++poll)
        EXPECT_EQ(dc->csvBaseFileName(), "a");
    EXPECT_EQ(messages.takeWarnings(), Texts());
}

TEST_F(DCExport, AHandlerMayDeleteTheObjectAndChangeTheRecordAgain)
{
    // This runs while setCsvBaseFileName is still on the stack. After emitting, the setter must
    // neither touch its object nor write its own record again, or "a" would replace the handler's
    // record.
    QObject::connect(dc, &DCExportControls::csvBaseFileNameChanged, [this] {
        delete dc;
        configure(other);
    });
    dc->setCsvBaseFileName("a");
    EXPECT_TRUE(configured() == other);
}

TEST_F(DCExport, NeedsTheRootModelAloneAndLosesItSilently)
{
    delete rig.som;
    EXPECT_TRUE(own(session()->dcExport())->valid());

    delete rig.root;
    configure(other);
    // Both the orphaned object and one made after the loss accept every write, as setProperty
    // returning true shows, but drop the value.
    for (auto *controls : {dc, own(session()->dcExport())}) {
        for (const char *name :
             {"csvTargetFolder", "csvBaseFileName", "csvColumnSeparator", "csvDecimalSeparator", "csvTimeFormat"})
            EXPECT_TRUE(controls->setProperty(name, 0));
        EXPECT_EQ(values(controls), "false|||-1|-1|-1");
    }
    EXPECT_TRUE(configured() == other);
    EXPECT_EQ(heard.take(), Texts());
}

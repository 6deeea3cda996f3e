/*
 * Models exports as state: a directory, a base name, the resulting file name and a flag that tells
 * whether an export is running. Exporter holds that logic, and the CSV and XML controllers add
 * their suffix and format settings. DCExportController finds a channel's exporters, announces
 * replacements and ties the DC exporter to the PD exporter, so that one start or stop drives both.
 */
#pragma once

#include <qelcore/ChannelTable.h>

// An export of the stand-in names its file and writes none.

namespace standin {

// The suffix is fixed at construction, while directory and base name can change at any time and
// count from the next start.
class Exporter : public HostObject
{
    Q_OBJECT
public:
    Exporter(QString suffix, QObject *parent)
        : HostObject(parent)
        , m_suffix(std::move(suffix))
    {}

    HOST_VALUE(QString, directory, setDirectory, "exports")
    HOST_VALUE(QString, baseFilename, setBaseFilename, "export")
    HOST_READING(QString, filename, QString())
    HOST_READING(bool, exporting, false)

    void setExporting(bool exporting)
    {
        if (accept("setExporting", exporting))
            startOrStop(exporting);
    }

    // The part of setExporting that follows accept, public so that one exporter can drive another
    // without a second request passing through accept.
    void startOrStop(bool exporting)
    {
        // The name is set before the flag, so a slot on exportingChanged already reads the right
        // one. With the base name "pd" and the default directory, a CSV export gives
        // "exports/pd.csv". Stopping keeps the last name.
        if (exporting)
            filenameBecomes(directory() + '/' + baseFilename() + m_suffix);
        exportingBecomes(exporting);
    }

private:
    QString m_suffix;
};

} // namespace standin

namespace qalvex::brisel::model {

class CsvController : public standin::Exporter
{
    Q_OBJECT
public:
    // Passes just the suffix on, so a subclass that inherits this constructor exports to .csv as
    // well.
    explicit CsvController(QObject *parent)
        : Exporter(".csv", parent)
    {}

    HOST_VALUE(config::ColumnSeparator, columnSeparator, setColumnSeparator, config::ColumnSeparator::SemiColon)
    HOST_VALUE(config::DecimalSeparator, decimalSeparator, setDecimalSeparator, config::DecimalSeparator::Period)
    HOST_VALUE(config::TimeFormat, timeFormat, setTimeFormat, config::TimeFormat::Default)
    HOST_READING(config::CsvErrorCode, errorCode, config::CsvErrorCode::NoError)
};

// Works on the exporters stored in ChannelParts and keeps none itself, so its answers follow the
// table.
class DCExportController : public QObject
{
    Q_OBJECT
public:
    DCExportController(standin::ChannelLookup channels, QObject *parent)
        : QObject(parent)
        , m_channels(std::move(channels))
    {}

    QPointer<CsvController> pdExporterForCgNode(const QPointer<som::ChannelGroupNode> &node) const
    {
        return m_channels.find(node, &standin::ChannelParts::pdExporter);
    }

    // Callers must expect null, also for a known channel, until its first PD export has created
    // the exporter.
    QPointer<CsvController> dcExporterForCgNode(const QPointer<som::ChannelGroupNode> &node) const
    {
        return m_channels.find(node, &standin::ChannelParts::dcExporter);
    }

    // To drive the stand-in. An exporter may be null; the one it replaces lives on.
    void pdExporterBecomes(standin::ChannelParts &parts, CsvController *exporter)
    {
        // The pointer is replaced before the signal, so a slot that asks pdExporterForCgNode gets
        // the new exporter.
        parts.pdExporter = exporter;
        emit pdExporterChanged(parts.node, exporter);
    }

    void dcExporterBecomes(standin::ChannelParts &parts, CsvController *exporter)
    {
        parts.dcExporter = exporter;
        // The PD exporter, not the node, tells listeners which channel this is about.
        emit dcExporterChanged(parts.pdExporter, exporter);
    }

    /// Starts and stops the channel's DC exporter with its PD exporter, making one at the first start.
    void followPdExporter(standin::ChannelParts &channel)
    {
        // The relay is tied to the channel, which may outlive this controller. The guarded pointer
        // then prevents the creation of a new exporter, while an existing one still follows.
        const auto follow = [self = QPointer(this)](standin::ChannelParts *parts, bool exporting) {
            if (self && exporting && !parts->dcExporter) {
                // The channel is the parent, so the exporter lives as long as the channel and not
                // as long as this controller.
                auto *exporter = new CsvController(parts);
                // Naming it before it is announced lets listeners see "dc" at once, and keeps its
                // file, "exports/dc.csv" by default, apart from that of the PD exporter.
                exporter->baseFilenameBecomes("dc");
                self->dcExporterBecomes(*parts, exporter);
            }
            // A stop that arrives before any start finds no exporter and does nothing.
            if (parts->dcExporter)
                parts->dcExporter->startOrStop(exporting);
        };
        // The relay gets the PD exporter that the channel holds at this call, so the channel must
        // have one by then.
        standin::relay(channel.pdExporter, &CsvController::exportingChanged, &channel, follow);
    }

signals:
    void pdExporterChanged(QPointer<som::ChannelGroupNode> node, QPointer<CsvController> exporter);
    void dcExporterChanged(QPointer<CsvController> pdExporter, QPointer<CsvController> dcExporter);

private:
    standin::ChannelLookup m_channels;
};

namespace trending {

// A CSV exporter with trend settings added; file naming and the start and stop logic are
// inherited.
class TrendingController : public CsvController
{
    Q_OBJECT
public:
    using CsvController::CsvController;
    HOST_VALUE(bool, trendLinesEnabled, setTrendLinesEnabled, false)
    HOST_VALUE(utilities::Timespan, decimationPeriod, setDecimationPeriod, utilities::Timespan::fromSeconds(1))
    HOST_VALUE(config::DecimationPolicy, decimationPolicy, setDecimationPolicy, config::DecimationPolicy::Average)
    HOST_ACTION(clearTrendLines)
};

} // namespace trending

namespace reporting {

// Shares the start and stop logic of Exporter but not the CSV format settings. The report texts
// are plain settings and play no part in the file name.
class XMLExportController : public standin::Exporter
{
    Q_OBJECT
public:
    explicit XMLExportController(QObject *parent)
        : Exporter(".xml", parent)
    {}

    HOST_VALUE(config::ScreenshotsSize, screenshotsSize, setScreenshotsSize, config::ScreenshotsSize::Medium)
    HOST_VALUE(int, selectedDiagramsMask, setSelectedDiagramsMask, 0)
    HOST_VALUE(bool, excludePrpdNeedles, setExcludePrpdNeedles, false)
    HOST_VALUE(utilities::Timespan, decimationPeriod, setDecimationPeriod, utilities::Timespan::fromSeconds(1))
    HOST_VALUE(config::DecimationPolicy, decimationPolicy, setDecimationPolicy, config::DecimationPolicy::Average)
    HOST_VALUE(QString, operatorName, setOperatorName, QString())
    HOST_VALUE(QDate, date, setDate, QDate())
    HOST_VALUE(double, testVoltage, setTestVoltage, 0.0)
    HOST_VALUE(utilities::Timespan, duration, setDuration, 0)
    HOST_VALUE(QString, customer, setCustomer, QString())
    HOST_VALUE(QString, orderNumber, setOrderNumber, QString())
    HOST_VALUE(QString, specimenTypeNumber, setSpecimenTypeNumber, QString())
    HOST_VALUE(QString, customFieldOneName, setCustomFieldOneName, QString())
    HOST_VALUE(QString, customFieldOne, setCustomFieldOne, QString())
    HOST_VALUE(QString, customFieldTwoName, setCustomFieldTwoName, QString())
    HOST_VALUE(QString, customFieldTwo, setCustomFieldTwo, QString())
    HOST_VALUE(QString, customFieldThreeName, setCustomFieldThreeName, QString())
    HOST_VALUE(QString, customFieldThree, setCustomFieldThree, QString())
    HOST_VALUE(QString, customFieldFourName, setCustomFieldFourName, QString())
    HOST_VALUE(QString, customFieldFour, setCustomFieldFour, QString())
    HOST_VALUE(QString, customFieldFiveName, setCustomFieldFiveName, QString())
    HOST_VALUE(QString, customFieldFive, setCustomFieldFive, QString())
};

} // namespace reporting

} // namespace qalvex::brisel::model

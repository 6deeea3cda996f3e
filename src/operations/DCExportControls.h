#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>

#include <QObject>
#include <QPointer>

#include <memory>

/// The settings of the DC CSV export, as the active user profile allows them.
/// A request that the profile forbids is ignored, unless it forbids the configured value too: then an allowed value
/// near the request is stored. An enum outside its range is taken as its first or last proper member.
/// A change made from a handler of the same setting's signal takes effect, but is not announced.
class SCRIPTBRIDGE_EXPORT DCExportControls : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{1B732E16-D06D-4327-B4C3-85BC69620F2D}")
    Q_CLASSINFO("InterfaceID", "{CF338A09-1D2F-4DB9-941B-47B6DBAF1144}")
    Q_CLASSINFO("EventsID", "{DE148B78-05D5-4653-A226-FF8D36092FD0}")
    Q_CLASSINFO("CoClassAlias", "DCExportControls")
    Q_CLASSINFO("ToSuperClass", "DCExportControls")

    /// Turns false without a signal when the host's model goes.
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// Taken as it is written, backslashes included.
    Q_PROPERTY(QString csvTargetFolder READ csvTargetFolder WRITE setCsvTargetFolder NOTIFY csvTargetFolderChanged)
    Q_PROPERTY(QString csvBaseFileName READ csvBaseFileName WRITE setCsvBaseFileName NOTIFY csvBaseFileNameChanged)
    Q_PROPERTY(CsvColumnSeparatorSymbol csvColumnSeparator READ csvColumnSeparator WRITE setCsvColumnSeparator NOTIFY
                   csvColumnSeparatorChanged)
    Q_PROPERTY(CsvDecimalSeparatorSymbol csvDecimalSeparator READ csvDecimalSeparator WRITE setCsvDecimalSeparator
                   NOTIFY csvDecimalSeparatorChanged)
    Q_PROPERTY(CsvTimeFieldFormat csvTimeFormat READ csvTimeFormat WRITE setCsvTimeFormat NOTIFY csvTimeFormatChanged)

public:
    enum CsvColumnSeparatorSymbol : int {
        CsvColumnSeparatorSymbol_Unknown = -1,
        CsvColumnSeparatorSymbol_Tab = 0,
        CsvColumnSeparatorSymbol_SemiColon = 1,
        CsvColumnSeparatorSymbol_Comma = 2,
        CsvColumnSeparatorSymbol_Pipe = 3,
        CsvColumnSeparatorSymbol_Tilde = 4,
        CsvColumnSeparatorSymbol_Caret = 5,
    };
    Q_ENUM(CsvColumnSeparatorSymbol)

    enum CsvDecimalSeparatorSymbol : int {
        CsvDecimalSeparatorSymbol_Unknown = -1,
        CsvDecimalSeparatorSymbol_Period = 0,
        CsvDecimalSeparatorSymbol_Comma = 1,
    };
    Q_ENUM(CsvDecimalSeparatorSymbol)

    enum CsvTimeFieldFormat : int {
        CsvTimeFieldFormat_Unknown = -1,
        CsvTimeFieldFormat_Default = 0,
        CsvTimeFieldFormat_ExcelCompatible = 1,
        CsvTimeFieldFormat_ISO8601 = 2,
        CsvTimeFieldFormat_Linear = 3,
    };
    Q_ENUM(CsvTimeFieldFormat)

    DCExportControls(qalvex::brisel::model::RootModel *root, QObject *parent);
    ~DCExportControls() override;

    bool valid() const;
    QString csvTargetFolder() const;
    QString csvBaseFileName() const;
    CsvColumnSeparatorSymbol csvColumnSeparator() const;
    CsvDecimalSeparatorSymbol csvDecimalSeparator() const;
    CsvTimeFieldFormat csvTimeFormat() const;

public slots:
    void setCsvTargetFolder(const QString &csvTargetFolder);
    void setCsvBaseFileName(const QString &csvBaseFileName);
    void setCsvColumnSeparator(CsvColumnSeparatorSymbol csvColumnSeparator);
    void setCsvDecimalSeparator(CsvDecimalSeparatorSymbol csvDecimalSymbol);
    void setCsvTimeFormat(CsvTimeFieldFormat csvTimeFormat);

signals:
    void validChanged(bool valid);
    void csvTargetFolderChanged(const QString &csvTargetFolder);
    void csvBaseFileNameChanged(const QString &csvBaseFileName);
    void csvColumnSeparatorChanged(int csvColumnSeparator);
    void csvDecimalSeparatorChanged(int decimalSymbol);
    void csvTimeFormatChanged(int timeFormat);

private:
    struct Settings;

    void followSettings();
    void announceAll();

    QPointer<qalvex::brisel::model::RootModel> m_root;
    std::unique_ptr<Settings> m_settings;
};

/*
 * Gives scripts one object for the trend diagrams and their export, with settings as properties,
 * actions as slots and changes as signals. The Q_CLASSINFO entries hold the identifiers that
 * ActiveQt needs to expose the class over COM. No setting is stored here: the fields are a guarded
 * pointer to the trending controller and a set of connections. The state of an export shows in the
 * read-only properties exporting, fileName and errorCode, whereas startExporting and stopExporting
 * are the requests.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// The lines of the trend diagrams and the CSV export of the trend values.
class SCRIPTBRIDGE_EXPORT TrendControls : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{5bb1e88f-3ec9-4677-ac13-3a67e4e5b95d}")
    Q_CLASSINFO("InterfaceID", "{7911b0f3-62b4-4bbc-87dc-a1d54b91eee8}")
    Q_CLASSINFO("EventsID", "{3dcb76c9-054c-4c36-8f89-7fdb6b4cf54a}")
    Q_CLASSINFO("CoClassAlias", "TrendControls")
    Q_CLASSINFO("ToSuperClass", "TrendControls")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool diagramEnabled READ diagramEnabled WRITE setDiagramEnabled NOTIFY diagramEnabledChanged)
    /// In seconds.
    Q_PROPERTY(double trendInterval READ trendInterval WRITE setTrendInterval NOTIFY trendIntervalChanged)
    /// How the values of one interval are reduced to one.
    Q_PROPERTY(TrendDecimationPolicy decimationPolicy READ decimationPolicy WRITE setDecimationPolicy NOTIFY
                   decimationPolicyChanged)
    /// Backslashes are written as forward slashes.
    Q_PROPERTY(QString targetFolder READ targetFolder WRITE setTargetFolder NOTIFY targetFolderChanged)
    Q_PROPERTY(QString baseFileName READ baseFileName WRITE setBaseFileName NOTIFY baseFileNameChanged)
    /// The period and unknown symbols are ignored.
    Q_PROPERTY(TrendSymbol columnSeparator READ columnSeparator WRITE setColumnSeparator NOTIFY columnSeparatorChanged)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    /// Anything but the comma and the period is ignored.
    Q_PROPERTY(TrendSymbol decimalSymbol READ decimalSymbol WRITE setDecimalSymbol NOTIFY decimalSymbolChanged)
    /// An unknown format is ignored.
    Q_PROPERTY(TrendTimeFormat timeFormat READ timeFormat WRITE setTimeFormat NOTIFY timeFormatChanged)
    Q_PROPERTY(TrendErrorCode errorCode READ errorCode NOTIFY errorCodeChanged)

public:
    // ActiveQt puts the numbers of an enum into the type library, so a script may hold them as
    // literals, and renumbering would change what it asks for. Unknown sits at -1, outside the run
    // of real policies from 0 to 4.
    enum TrendDecimationPolicy : int {
        TrendDecimationPolicy_Unknown = -1,
        TrendDecimationPolicy_Average = 0,
        TrendDecimationPolicy_Min = 1,
        TrendDecimationPolicy_Max = 2,
        TrendDecimationPolicy_Median = 3,
        TrendDecimationPolicy_SingleSample = 4,
    };
    Q_ENUM(TrendDecimationPolicy)

    enum TrendSymbol : int {
        TrendSymbol_Unknown = -1,
        TrendSymbol_Tab = 0,
        TrendSymbol_SemiColon = 1,
        TrendSymbol_Comma = 2,
        TrendSymbol_Pipe = 3,
        TrendSymbol_Tilde = 4,
        TrendSymbol_Caret = 5,
        // Meant for decimalSymbol, since columnSeparator ignores it. That leaves Comma as the one
        // symbol that both properties take.
        TrendSymbol_Period = 6,
    };
    Q_ENUM(TrendSymbol)

    enum TrendTimeFormat : int {
        TrendTimeFormat_Unknown = -1,
        TrendTimeFormat_Default = 0,
        TrendTimeFormat_ExcelCompatible = 1,
        TrendTimeFormat_ISO8601 = 2,
        TrendTimeFormat_Linear = 3,
    };
    Q_ENUM(TrendTimeFormat)

    enum TrendErrorCode : int {
        // Zero, so that a script can test errorCode as a plain condition.
        TrendErrorCode_NoError = 0,
        TrendErrorCode_FileCreationError = 1,
    };
    Q_ENUM(TrendErrorCode)

    TrendControls(qalvex::brisel::model::RootModel *root, QObject *parent);
    ~TrendControls() override;

    bool valid() const;
    bool diagramEnabled() const;
    double trendInterval() const;
    TrendDecimationPolicy decimationPolicy() const;
    QString targetFolder() const;
    QString baseFileName() const;
    TrendSymbol columnSeparator() const;
    bool exporting() const;
    QString fileName() const;
    TrendSymbol decimalSymbol() const;
    TrendTimeFormat timeFormat() const;
    TrendErrorCode errorCode() const;

public slots:
    void setDiagramEnabled(bool diagramEnabled);
    void setTrendInterval(double trendInterval);
    void setDecimationPolicy(TrendDecimationPolicy decimationPolicy);
    void setTargetFolder(const QString &targetFolder);
    void setBaseFileName(const QString &baseFileName);
    void setColumnSeparator(TrendSymbol columnSeparator);
    void setDecimalSymbol(TrendSymbol decimalSymbol);
    void setTimeFormat(TrendTimeFormat timeFormat);
    void clearDiagrams();
    void startExporting();
    void stopExporting();

signals:
    void validChanged(bool valid);
    void diagramEnabledChanged(bool diagramEnabled);
    void trendIntervalChanged(double trendInterval);
    // The signals of the enum properties carry a plain int, to be compared with the enumerators of
    // the property's type: a 3 here is TrendDecimationPolicy_Median.
    void decimationPolicyChanged(int decimationPolicy);
    void targetFolderChanged(const QString &targetFolder);
    void baseFileNameChanged(const QString &baseFileName);
    void columnSeparatorChanged(int columnSeparator);
    void exportingChanged(bool exporting);
    void fileNameChanged(const QString &fileName);
    void decimalSymbolChanged(int decimalSymbol);
    void timeFormatChanged(int timeFormat);
    void errorCodeChanged(int errorCode);

private:
    void followController();
    void announceAll();

    // A QPointer turns null by itself when the controller is destroyed, so this object may outlive
    // it. Test it before use.
    QPointer<qalvex::brisel::model::trending::TrendingController> m_controller;
    // A member because the links last longer than the call that makes them.
    binding::Connections m_connections;
};

// Lets a QVariant carry the pointer. The macro has to stand outside any namespace and after the
// class, whose full definition shows Qt that it derives from QObject.
Q_DECLARE_METATYPE(TrendControls *)

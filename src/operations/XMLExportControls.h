/*
 * Offers the XML report to scripts as one object, with the class information that ActiveQt needs
 * for COM. The properties fall into settings of the export and header fields of the report, and
 * startReporting and stopReporting switch the export. The values live in the controller behind
 * m_controller: getters read it, setters write it, and its change signals come back as the signals
 * declared here. When the controller is destroyed the object remains as an empty shell, with valid
 * false, fallback values from the getters and setters without effect.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVariant>

/// The XML report: where it goes, what it shows, and the fields of its header.
class SCRIPTBRIDGE_EXPORT XMLExportControls : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{da7b8e61-b2c4-4156-aab6-ee264eeb13b9}")
    Q_CLASSINFO("InterfaceID", "{e326f3ab-5ce7-436e-8ab0-15635743018a}")
    Q_CLASSINFO("EventsID", "{f0c6e153-a762-45fe-a85a-0682168d9642}")
    Q_CLASSINFO("CoClassAlias", "XMLExportControls")
    Q_CLASSINFO("ToSuperClass", "XMLExportControls")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// Backslashes are written as forward slashes.
    Q_PROPERTY(QString targetFolder READ targetFolder WRITE setTargetFolder NOTIFY targetFolderChanged)
    Q_PROPERTY(QString baseFileName READ baseFileName WRITE setBaseFileName NOTIFY baseFileNameChanged)
    Q_PROPERTY(
        XMLScreenshotsSize screenshotsSize READ screenshotsSize WRITE setScreenshotsSize NOTIFY screenshotsSizeChanged)
    /// `XMLDiagram` values as integers, in ascending order. Any other entry of a written list is skipped.
    Q_PROPERTY(QVariantList screenshotTypes READ screenshotTypes WRITE setScreenshotTypes NOTIFY screenshotTypesChanged)
    Q_PROPERTY(bool excludeNeedles READ excludeNeedles WRITE setExcludeNeedles NOTIFY excludeNeedlesChanged)
    /// An unknown policy is written as the average.
    Q_PROPERTY(XMLDecimationPolicy decimationPolicy READ decimationPolicy WRITE setDecimationPolicy NOTIFY
                   decimationPolicyChanged)
    /// In seconds.
    Q_PROPERTY(double decimationPeriod READ decimationPeriod WRITE setDecimationPeriod NOTIFY decimationPeriodChanged)
    Q_PROPERTY(QString operatorName READ operatorName WRITE setOperatorName NOTIFY operatorNameChanged)
    Q_PROPERTY(QDate reportDate READ reportDate WRITE setReportDate NOTIFY reportDateChanged)
    Q_PROPERTY(double testVoltage READ testVoltage WRITE setTestVoltage NOTIFY testVoltageChanged)
    /// In seconds.
    Q_PROPERTY(double testDuration READ testDuration WRITE setTestDuration NOTIFY testDurationChanged)
    Q_PROPERTY(QString customer READ customer WRITE setCustomer NOTIFY customerChanged)
    Q_PROPERTY(QString orderNumber READ orderNumber WRITE setOrderNumber NOTIFY orderNumberChanged)
    Q_PROPERTY(
        QString specimenTypeNumber READ specimenTypeNumber WRITE setSpecimenTypeNumber NOTIFY specimenTypeNumberChanged)
    Q_PROPERTY(
        QString customFieldOneName READ customFieldOneName WRITE setCustomFieldOneName NOTIFY customFieldOneNameChanged)
    Q_PROPERTY(QString customFieldOne READ customFieldOne WRITE setCustomFieldOne NOTIFY customFieldOneChanged)
    Q_PROPERTY(
        QString customFieldTwoName READ customFieldTwoName WRITE setCustomFieldTwoName NOTIFY customFieldTwoNameChanged)
    Q_PROPERTY(QString customFieldTwo READ customFieldTwo WRITE setCustomFieldTwo NOTIFY customFieldTwoChanged)
    Q_PROPERTY(QString customFieldThreeName READ customFieldThreeName WRITE setCustomFieldThreeName NOTIFY
                   customFieldThreeNameChanged)
    Q_PROPERTY(QString customFieldThree READ customFieldThree WRITE setCustomFieldThree NOTIFY customFieldThreeChanged)
    Q_PROPERTY(QString customFieldFourName READ customFieldFourName WRITE setCustomFieldFourName NOTIFY
                   customFieldFourNameChanged)
    Q_PROPERTY(QString customFieldFour READ customFieldFour WRITE setCustomFieldFour NOTIFY customFieldFourChanged)
    Q_PROPERTY(QString customFieldFiveName READ customFieldFiveName WRITE setCustomFieldFiveName NOTIFY
                   customFieldFiveNameChanged)
    Q_PROPERTY(QString customFieldFive READ customFieldFive WRITE setCustomFieldFive NOTIFY customFieldFiveChanged)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
    /// With the platform's separators, whereas the signal carries the name as the host spells it.
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)

public:
    // The sizes are cast to and from the controller's enum, so their numbers have to match it.
    // Unknown is 3 and not -1 as in XMLDecimationPolicy, so a test for a negative number does not
    // find it.
    enum XMLScreenshotsSize : int {
        XMLScreenshotsSize_Unknown = 3,
        XMLScreenshotsSize_Small = 0,
        XMLScreenshotsSize_Medium = 1,
        XMLScreenshotsSize_Large = 2,
    };
    Q_ENUM(XMLScreenshotsSize)

    enum XMLDiagram : int {
        // An enumerator is the position of a bit in the controller's mask: PRPD at 1 has the bit
        // value 2, and Trend at 10 has 1024. Renumbering one would make scripts and controller
        // speak of different diagrams.
        XMLDiagram_SystemOverview = 0,
        XMLDiagram_PRPD = 1,
        XMLDiagram_HQ = 2,
        XMLDiagram_Ellipse = 3,
        XMLDiagram_Meters = 4,
        XMLDiagram_PDScope = 5,
        XMLDiagram_VIRDA = 6,
        XMLDiagram_LOMBE = 7,
        XMLDiagram_PDScopeFFT = 8,
        XMLDiagram_QV = 9,
        XMLDiagram_Trend = 10,
        XMLDiagram_PDLocalization = 11,
        XMLDiagram_DC = 12,
        XMLDiagram_DC_Count = 13,
    };
    Q_ENUM(XMLDiagram)

    enum XMLDecimationPolicy : int {
        // Read when there is no controller or when its policy has no counterpart here.
        XMLDecimationPolicy_Unknown = -1,
        // From here to SingleSample the numbers run without a gap, which the range test for a
        // known policy depends on. They have to equal those of config::DecimationPolicy, because
        // the values are cast.
        XMLDecimationPolicy_Average = 0,
        XMLDecimationPolicy_Min = 1,
        XMLDecimationPolicy_Max = 2,
        XMLDecimationPolicy_Median = 3,
        XMLDecimationPolicy_SingleSample = 4,
    };
    Q_ENUM(XMLDecimationPolicy)

    XMLExportControls(qalvex::brisel::model::RootModel *root, QObject *parent);
    ~XMLExportControls() override;

    // A fallback can look like a real value, such as an empty name or exporting false. This tells
    // whether a controller stands behind it.
    bool valid() const;
    QString targetFolder() const;
    QString baseFileName() const;
    XMLScreenshotsSize screenshotsSize() const;
    // Built anew from the controller's mask on each call, so changing the returned list has no
    // effect until it is written back.
    QVariantList screenshotTypes() const;
    bool excludeNeedles() const;
    XMLDecimationPolicy decimationPolicy() const;
    double decimationPeriod() const;
    QString operatorName() const;
    // Without a controller the date is a default QDate, for which isValid() is false.
    QDate reportDate() const;
    // Without a controller this gives binding::noValue, as decimationPeriod and testDuration do.
    double testVoltage() const;
    double testDuration() const;
    QString customer() const;
    QString orderNumber() const;
    QString specimenTypeNumber() const;
    // The name and the content of a custom field are separate properties with separate signals,
    // and a setter passes on just its own half. The same holds for the other four fields.
    QString customFieldOneName() const;
    QString customFieldOne() const;
    QString customFieldTwoName() const;
    QString customFieldTwo() const;
    QString customFieldThreeName() const;
    QString customFieldThree() const;
    QString customFieldFourName() const;
    QString customFieldFour() const;
    QString customFieldFiveName() const;
    QString customFieldFive() const;
    bool exporting() const;
    QString fileName() const;

public slots:
    void setTargetFolder(const QString &targetFolder);
    void setBaseFileName(const QString &baseFileName);
    void setScreenshotsSize(XMLScreenshotsSize screenshotsSize);
    // Replaces the selection rather than adding to it: after writing 1, 4 a diagram 7 that was
    // selected before is no longer in the mask.
    void setScreenshotTypes(const QVariantList &screenshotTypes);
    void setExcludeNeedles(bool excludeNeedles);
    void setDecimationPolicy(XMLDecimationPolicy policy);
    // The controller gets a Timespan made from the seconds; decimationPeriod converts back.
    void setDecimationPeriod(double period);
    void setOperatorName(const QString &operatorName);
    void setReportDate(const QDate &date);
    void setTestVoltage(double testVoltage);
    void setTestDuration(double testDuration);
    void setCustomer(const QString &customer);
    void setOrderNumber(const QString &orderNumber);
    void setSpecimenTypeNumber(const QString &specimenTypeNumber);
    void setCustomFieldOneName(const QString &customFieldOneName);
    void setCustomFieldOne(const QString &customFieldOne);
    void setCustomFieldTwoName(const QString &customFieldTwoName);
    void setCustomFieldTwo(const QString &customFieldTwo);
    void setCustomFieldThreeName(const QString &customFieldThreeName);
    void setCustomFieldThree(const QString &customFieldThree);
    void setCustomFieldFourName(const QString &customFieldFourName);
    void setCustomFieldFour(const QString &customFieldFour);
    void setCustomFieldFiveName(const QString &customFieldFiveName);
    void setCustomFieldFive(const QString &customFieldFive);
    // Returns no result. Watch exportingChanged or read exporting to learn whether the export
    // runs.
    void startReporting();
    void stopReporting();

signals:
    // The constructor connects announceAll to this before a listener can connect, so with direct
    // connections the property signals go out ahead of a listener's own validChanged handler.
    void validChanged(bool valid);
    void targetFolderChanged(const QString &targetFolder);
    void baseFileNameChanged(const QString &baseFileName);
    // Carries the number of an XMLScreenshotsSize, whereas decimationPolicyChanged carries the
    // enum itself.
    void screenshotsSizeChanged(int screenshotsSize);
    void screenshotTypesChanged();
    void excludeNeedlesChanged(bool excludeNeedles);
    void decimationPolicyChanged(XMLDecimationPolicy policy);
    void decimationPeriodChanged(double period);
    void operatorNameChanged(const QString &operatorName);
    void reportDateChanged(const QDate &reportDate);
    void testVoltageChanged(double testVoltage);
    void testDurationChanged(double testDuration);
    void customerChanged(const QString &customer);
    void orderNumberChanged(const QString &orderNumber);
    void specimenTypeNumberChanged(const QString &specimenTypeNumber);
    void customFieldOneNameChanged(const QString &customFieldOneName);
    void customFieldOneChanged(const QString &customFieldOne);
    void customFieldTwoNameChanged(const QString &customFieldTwoName);
    void customFieldTwoChanged(const QString &customFieldTwo);
    void customFieldThreeNameChanged(const QString &customFieldThreeName);
    void customFieldThreeChanged(const QString &customFieldThree);
    void customFieldFourNameChanged(const QString &customFieldFourName);
    void customFieldFourChanged(const QString &customFieldFour);
    void customFieldFiveNameChanged(const QString &customFieldFiveName);
    void customFieldFiveChanged(const QString &customFieldFive);
    void exportingChanged(bool exporting);
    void fileNameChanged(const QString &fileName);

private:
    // Called once, from the constructor. A second call would link the signals again and announce a
    // change twice.
    void followController();
    void announceAll();

    // Not owned: the destructor does not delete it. It turns null when the controller is
    // destroyed, which is what valid() tests.
    QPointer<qalvex::brisel::model::reporting::XMLExportController> m_controller;
    // Filled by the constructor and followController, and handed to binding::cutOff by the
    // destructor.
    binding::Connections m_connections;
};

// Needed for a QVariant to carry the pointer.
Q_DECLARE_METATYPE(XMLExportControls *)

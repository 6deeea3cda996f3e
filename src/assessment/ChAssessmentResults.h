#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>
#include <topokit/SOMAddress.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

/// One channel's verdicts. Each list has an element per enabled level, except that a verdict which the enums do not
/// know is left out. A change of levels or of the sync source is announced only with the host's next results.
class SCRIPTBRIDGE_EXPORT ChAssessmentResults : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{3ede6e0d-c6a6-4259-90c2-9e38b5679ea5}")
    Q_CLASSINFO("InterfaceID", "{30a88294-24ba-473a-9a25-a696c5301c3e}")
    Q_CLASSINFO("EventsID", "{a1546e5f-22f3-4a09-b238-57ac0e02c087}")
    Q_CLASSINFO("CoClassAlias", "ChAssessmentResults")
    Q_CLASSINFO("ToSuperClass", "ChAssessmentResults")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// The enums' values as plain integers. Synchronised to the line or the internal trigger, no voltage is measured.
    Q_PROPERTY(QVariantList passFailResults READ passFailResults NOTIFY passFailResultsChanged)
    Q_PROPERTY(
        QVariantList inceptionExtinctionStates READ inceptionExtinctionStates NOTIFY inceptionExtinctionStatesChanged)
    /// NaN for a level that has no result yet.
    Q_PROPERTY(QVariantList inceptionVoltages READ inceptionVoltages NOTIFY inceptionVoltagesChanged)
    Q_PROPERTY(QVariantList extinctionVoltages READ extinctionVoltages NOTIFY extinctionVoltagesChanged)

public:
    enum class PassFailResult : int {
        PassFail_Unknown = 0,
        PassFail_Pass = 1,
        PassFail_Fail = 2,
        PassFail_ChargeNotCalibrated = 3,
        PassFail_VoltageNotCalibrated = 4,
        PassFail_VoltageBelowThreshold = 5,
        PassFail_VoltageUnstable = 6,
        PassFail_NoMeasurement = 7,
        PassFail_NoPDMeasured = 8,
        PassFail_NoVoltageMeasured = 9,
    };
    Q_ENUM(PassFailResult)

    enum class InceptionExtinctionState : int {
        InceptionExtinction_WaitingForInception = 0,
        InceptionExtinction_InceptionOccurred = 1,
        InceptionExtinction_ExtinctionOccurred = 2,
        InceptionExtinction_ChargeNotCalibrated = 3,
        InceptionExtinction_VoltageNotCalibrated = 4,
        InceptionExtinction_VoltageUnstable = 5,
        InceptionExtinction_NoPDMeasured = 6,
        InceptionExtinction_NoVoltageMeasured = 7,
        InceptionExtinction_PreliminaryInceptionOccurred = 8,
        InceptionExtinction_PreliminaryExtinctionOccurred = 9,
    };
    Q_ENUM(InceptionExtinctionState)

    ChAssessmentResults(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChAssessmentResults() override;

    bool valid() const;
    QVariantList passFailResults() const;
    QVariantList inceptionExtinctionStates() const;
    QVariantList inceptionVoltages() const;
    QVariantList extinctionVoltages() const;

signals:
    void validChanged(bool valid);
    void passFailResultsChanged();
    void inceptionExtinctionStatesChanged();
    void inceptionVoltagesChanged();
    void extinctionVoltagesChanged();

private:
    // The host's results for the enabled levels. Empty while this object is not valid.
    auto passFailEntries() const;
    auto incExtEntries() const;

    bool voltageMeasured() const;
    void announceChangesOf(QVariantList (ChAssessmentResults::*list)() const, void (ChAssessmentResults::*changed)());

    QPointer<qalvex::brisel::model::StandardModel> m_standard;
    QPointer<qalvex::som::IPDEventChannel> m_channel;
    QPointer<qalvex::brisel::model::assessment::AssessmentController> m_controller;
    qalvex::som::SOMAddress m_address;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChAssessmentResults *)

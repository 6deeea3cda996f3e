/*
 * Declares the scriptable face of one inception/extinction level. Properties, slots and signals
 * all lead to a single gate object, which holds the host's level and its connections.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <assessment/GatedLevel.h>
#include <binding/HostTypes.h>

#include <QObject>

/// One level of the inception/extinction assessment.
/// A value reads false or NaN and ignores writes while the switch that it needs is off, and so do all without a level.
class SCRIPTBRIDGE_EXPORT InceptionExtinctionTest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{430c2151-ac44-48de-ab36-02031008ec11}")
    Q_CLASSINFO("InterfaceID", "{5d9de42c-78f7-4007-8ac0-0f4d746e3be3}")
    Q_CLASSINFO("EventsID", "{7fa0f81b-b9c8-4e09-bfee-d044ddf1e3bb}")
    Q_CLASSINFO("CoClassAlias", "InceptionExtinctionTest")
    Q_CLASSINFO("ToSuperClass", "InceptionExtinctionTest")

    Q_PROPERTY(bool levelEnabled READ levelEnabled WRITE setLevelEnabled NOTIFY levelEnabledChanged)
    /// For charge mode and for mV-PD mode. Both need `levelEnabled`.
    Q_PROPERTY(double pdThreshold READ pdThreshold WRITE setPDThreshold NOTIFY pdThresholdChanged)
    Q_PROPERTY(double mVPDThreshold READ mVPDThreshold WRITE setMilliVoltPDThreshold NOTIFY mVPDThresholdChanged)
    /// Needs `levelEnabled`.
    Q_PROPERTY(bool lockInVoltageEnabled READ lockInVoltageEnabled WRITE setLockInVoltageEnabled NOTIFY
                   lockInVoltageEnabledChanged)
    /// Needs `lockInVoltageEnabled`.
    Q_PROPERTY(double lockInVoltage READ lockInVoltage WRITE setLockInVoltage NOTIFY lockInVoltageChanged)

public:
    // The level may be null: the object then still works, with its switches off and its numbers
    // NaN. It is held by a QPointer and not owned, so the host may delete it at any time.
    InceptionExtinctionTest(QPointer<qalvex::brisel::model::InceptionExtinctionAssessorLevel> level, QObject *parent);
    ~InceptionExtinctionTest() override;

    bool levelEnabled() const;
    double pdThreshold() const;
    double mVPDThreshold() const;
    bool lockInVoltageEnabled() const;
    double lockInVoltage() const;

public slots:
    void setLevelEnabled(bool levelEnabled);
    void setPDThreshold(double pdThreshold);
    void setMilliVoltPDThreshold(double mVPDThreshold);
    void setLockInVoltageEnabled(bool voltageThresholdEnabled);
    void setLockInVoltage(double voltageThreshold);

signals:
    // Brings the four signals below with it, because each value depends on this switch. With a
    // charge threshold of 10, switching the level off announces NaN, and switching it on again
    // announces 10.
    void levelEnabledChanged(bool levelEnabled);
    void pdThresholdChanged(double pdThreshold);
    void mVPDThresholdChanged(double mVdThreshold);
    void lockInVoltageEnabledChanged(bool voltageThresholdEnabled);
    void lockInVoltageChanged(double voltageThreshold);

private:
    // The lock-in switch counts only while the level is on: with the level off it reads false,
    // even if the host has it stored as true.
    binding::GatedLevel<qalvex::brisel::model::InceptionExtinctionAssessorLevel,
                        binding::VoltageSwitch::NeedsLevelEnabled>
        m_level;
};

// Lets a QVariant carry the pointer, which does not make it the owner.
Q_DECLARE_METATYPE(InceptionExtinctionTest *)

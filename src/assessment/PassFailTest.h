#pragma once

#include <ScriptBridgeExport.h>
#include <assessment/GatedLevel.h>
#include <binding/HostTypes.h>

#include <QObject>

/// One level of the pass/fail assessment.
/// A value reads false or NaN and ignores writes while the switch that it needs is off, and so do all without a level.
class SCRIPTBRIDGE_EXPORT PassFailTest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{a066074a-2616-4b74-85e1-4981bdaa0362}")
    Q_CLASSINFO("InterfaceID", "{7afc4932-9320-47bc-8b09-1e520e056bed}")
    Q_CLASSINFO("EventsID", "{7519d52c-4dc6-4046-9187-ec8a9f778ce5}")
    Q_CLASSINFO("CoClassAlias", "PassFailTest")
    Q_CLASSINFO("ToSuperClass", "PassFailTest")

    Q_PROPERTY(bool levelEnabled READ levelEnabled WRITE setLevelEnabled NOTIFY levelEnabledChanged)
    /// For charge mode and for mV-PD mode. Both need `levelEnabled`.
    Q_PROPERTY(double pdThreshold READ pdThreshold WRITE setPDThreshold NOTIFY pdThresholdChanged)
    Q_PROPERTY(double mVPDThreshold READ mVPDThreshold WRITE setMilliVoltPDThreshold NOTIFY mVPDThresholdChanged)
    /// Does not need `levelEnabled`.
    Q_PROPERTY(bool voltageThresholdEnabled READ voltageThresholdEnabled WRITE setVoltageThresholdEnabled NOTIFY
                   voltageThresholdEnabledChanged)
    /// Needs `voltageThresholdEnabled`.
    Q_PROPERTY(double voltageThreshold READ voltageThreshold WRITE setVoltageThreshold NOTIFY voltageThresholdChanged)

public:
    PassFailTest(QPointer<qalvex::brisel::model::PassFailValidatorLevel> level, QObject *parent);
    ~PassFailTest() override;

    bool levelEnabled() const;
    double pdThreshold() const;
    double mVPDThreshold() const;
    bool voltageThresholdEnabled() const;
    double voltageThreshold() const;

public slots:
    void setLevelEnabled(bool levelEnabled);
    void setPDThreshold(double pdThreshold);
    void setMilliVoltPDThreshold(double mVPDThreshold);
    void setVoltageThresholdEnabled(bool voltageThresholdEnabled);
    void setVoltageThreshold(double voltageThreshold);

signals:
    void levelEnabledChanged(bool levelEnabled);
    void pdThresholdChanged(double pdThreshold);
    void mVPDThresholdChanged(double mVPDThreshold);
    void voltageThresholdEnabledChanged(bool voltageThresholdEnabled);
    void voltageThresholdChanged(double voltageThreshold);

private:
    binding::GatedLevel<qalvex::brisel::model::PassFailValidatorLevel, binding::VoltageSwitch::Independent> m_level;
};

Q_DECLARE_METATYPE(PassFailTest *)

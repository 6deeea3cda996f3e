#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

class InceptionExtinctionTest;
class PassFailTest;

/// The compliance assessment's settings for all channels. Each test that it hands out is new and the caller's to own.
class SCRIPTBRIDGE_EXPORT AssessmentOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{2d54e1ad-4b88-4692-b339-737bf22122a4}")
    Q_CLASSINFO("InterfaceID", "{6866fcfc-c98c-4a1d-8eda-8f4bf4aca1e6}")
    Q_CLASSINFO("EventsID", "{415cfc89-7889-4765-9d1f-f17692cb6d18}")
    Q_CLASSINFO("CoClassAlias", "AssessmentOptions")
    Q_CLASSINFO("ToSuperClass", "AssessmentOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// Level 1, then level 2.
    Q_PROPERTY(QVariantList passFailTests READ passFailTests CONSTANT)
    Q_PROPERTY(QVariantList inceptionExtinctionTests READ inceptionExtinctionTests CONSTANT)
    Q_PROPERTY(bool indicateIECCompliance READ indicateIECCompliance WRITE setIndicateIECCompliance NOTIFY
                   indicateIECComplianceChanged)
    Q_PROPERTY(bool indicateIEEECompliance READ indicateIEEECompliance WRITE setIndicateIEEECompliance NOTIFY
                   indicateIEEEComplianceChanged)
    Q_PROPERTY(bool voltageStabilityCriteriaEnabled READ voltageStabilityCriteriaEnabled WRITE
                   setVoltageStabilityCriteriaEnabled NOTIFY voltageStabilityCriteriaEnabledChanged)
    /// These three are in the host's own units.
    Q_PROPERTY(double stabilityVoltTolerance READ stabilityVoltTolerance WRITE setStabilityVoltTolerance NOTIFY
                   stabilityVoltToleranceChanged)
    Q_PROPERTY(double stabilityAssessmentTime READ stabilityAssessmentTime WRITE setStabilityAssessmentTime NOTIFY
                   stabilityAssessmentTimeChanged)
    Q_PROPERTY(double stabilitySuppressionTime READ stabilitySuppressionTime WRITE setStabilitySuppressionTime NOTIFY
                   stabilitySuppressionTimeChanged)

public:
    AssessmentOptions(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root, QObject *parent);
    ~AssessmentOptions() override;

    bool valid() const;
    QVariantList passFailTests() const;
    QVariantList inceptionExtinctionTests() const;
    bool indicateIECCompliance() const;
    bool indicateIEEECompliance() const;
    bool voltageStabilityCriteriaEnabled() const;
    double stabilityVoltTolerance() const;
    double stabilityAssessmentTime() const;
    double stabilitySuppressionTime() const;

public slots:
    void setIndicateIECCompliance(bool indicateIECCompliance);
    void setIndicateIEEECompliance(bool indicateIEEECompliance);
    void setVoltageStabilityCriteriaEnabled(bool value);
    void setStabilityVoltTolerance(double value);
    void setStabilityAssessmentTime(double value);
    void setStabilitySuppressionTime(double value);
    void resetPassFailAssessments();
    void resetInceptionExtinctionAssessments();
    /// Index 0 is level 1. Never null: an index other than 0 and 1 gives a test without a level.
    PassFailTest *passFailTestAtIndex(int index);
    InceptionExtinctionTest *inceptionExtinctionTestAtIndex(int index);
    /// If there is no such channel, the host still gets the request, with an empty address.
    void enableStabilityLoggingByTopology(bool enable, int bus, int position, int channelNumber, int level,
                                          const QString &fileName);

signals:
    void validChanged(bool valid);
    void indicateIECComplianceChanged(bool indicateIECCompliance);
    void indicateIEEEComplianceChanged(bool indicateIEEECompliance);
    void voltageStabilityCriteriaEnabledChanged(bool value);
    void stabilityVoltToleranceChanged(double value);
    void stabilityAssessmentTimeChanged(double value);
    void stabilitySuppressionTimeChanged(double value);
    /// These two are never emitted: the levels are fixed.
    void passFailTestsChanged();
    void inceptionExtinctionTestsChanged();

private:
    // Both are null while this object is not valid.
    qalvex::brisel::model::StandardsDisplayConfiguration *display() const;
    qalvex::brisel::model::assessment::AssessmentController *controller() const;

    void announceAll();

    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::assessment::AssessmentStabilityCriteria> m_criteria;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(AssessmentOptions *)

#pragma once

#include <qelcore/Assessment.h>
#include <qelcore/ChannelTable.h>
#include <qelcore/SyncSourceSelection.h>

#include <array>

namespace qalvex::brisel::model {

class IStandardModel : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;

signals:
    void cgNodeHandled(QPointer<som::ChannelGroupNode> node);
    /// The node and its models still exist.
    void cgNodeRemoved(QPointer<som::ChannelGroupNode> node);
    void primarySelectionChanged();
    void acValuesTableauChanged(const QPointer<som::IACChannel> &channel);
    void acCalibControllerChanged(const QPointer<som::IACChannel> &channel);
    void pdPipeChanged(const som::PDEventChannelNode *node);
    void effectivePdPipeChanged();
};

/// A model that is missing, or asked for with a null key, is null.
class StandardModel : public IStandardModel
{
    Q_OBJECT
    using Parts = standin::ChannelParts;
    using Group = QPointer<som::ChannelGroupNode>;
    using PdNode = QPointer<som::PDEventChannelNode>;
    using AcChannel = QPointer<som::IACChannel>;
    using RivChannel = QPointer<som::IRIVChannel>;

public:
    template <class Level>
    using Levels = std::array<QPointer<Level>, 2>;

    StandardModel(const som::SOM *som, standin::ChannelLookup channels, QObject *parent);

    HOST_READING(bool, inReplayMode, false)

    QList<Group> allChannelGroups() const { return m_som ? m_som->channelGroups() : QList<Group>(); }
    Group primaryChannelGroup() const { return m_primary; }

    QPointer<SyncSourceSelection> syncSourceSelection() const { return m_syncSources; }
    QPointer<VIRDAController> virdaController() const { return m_virda; }
    QPointer<algo::pd::PRPDRecordingTimer> prpdRecordingTimer() const { return m_recordingTimer; }
    QPointer<PDLocTriggerSelectionModel> pdLocTriggerSelectionModel() const { return m_localizationTrigger; }
    QPointer<assessment::AssessmentStabilityCriteria> assessmentStabilityCriteria() const { return m_stability; }
    Levels<PassFailValidatorLevel> passFailValidatorLevels() const { return m_passFail; }
    Levels<InceptionExtinctionAssessorLevel> inceptExtinctAssessorLevels() const { return m_incExt; }
    QList<QPointer<algo::pd::PDEventSink>> pdEventSinks() const;
    algo::pd::PDPipe pdPipe(const PdNode &node) const;

    auto measurementOverview(const Group &key) const { return m_channels.find(key, &Parts::overview); }
    auto acMeasurementSetupController(const Group &key) const { return m_channels.find(key, &Parts::acSetup); }
    auto pdScopeTriggerSelectionModel(const Group &key) const { return m_channels.find(key, &Parts::scopeTrigger); }
    auto pdEventChannelValuesTableau(const PdNode &key) const { return m_channels.find(key, &Parts::pdValues); }
    auto pdFilterModel(const PdNode &key) const { return m_channels.find(key, &Parts::filter); }
    auto iec60270Validator(const PdNode &key) const { return m_channels.find(key, &Parts::iecValidator); }
    auto ieeeC57113Validator(const PdNode &key) const { return m_channels.find(key, &Parts::ieeeValidator); }
    auto phaseAmplGating(const PdNode &key) const { return m_channels.find(key, &Parts::gating); }
    auto dcMeasurement(const PdNode &key) const { return m_channels.find(key, &Parts::dcMeasurement); }
    auto lombeController(const PdNode &key) const { return m_channels.find(key, &Parts::lombe); }
    auto pdLocalizationController(const PdNode &key) const { return m_channels.find(key, &Parts::localization); }
    auto acChannelValuesTableau(const AcChannel &key) const { return m_channels.find(key, &Parts::acValues); }
    auto acCalibrationController(const AcChannel &key) const { return m_channels.find(key, &Parts::acCalibration); }
    auto rivChannelValuesTableau(const RivChannel &key) const { return m_channels.find(key, &Parts::rivValues); }
    auto rivCalibrationController(const RivChannel &key) const { return m_channels.find(key, &Parts::rivCalibration); }

    // To drive the stand-in. A model may be null; the one it replaces lives on.
    void primaryChannelGroupBecomes(const Group &node);
    void acValuesTableauBecomes(Parts &parts, AcChannelValuesTableau *tableau);
    void acCalibrationControllerBecomes(Parts &parts, ACCalibrationController *controller);

private:
    QPointer<const som::SOM> m_som;
    standin::ChannelLookup m_channels;
    Group m_primary;
    QPointer<SyncSourceSelection> m_syncSources;
    QPointer<VIRDAController> m_virda = new VIRDAController(this);
    QPointer<algo::pd::PRPDRecordingTimer> m_recordingTimer = new algo::pd::PRPDRecordingTimer(this);
    QPointer<PDLocTriggerSelectionModel> m_localizationTrigger = new PDLocTriggerSelectionModel(this);
    QPointer<assessment::AssessmentStabilityCriteria> m_stability = new assessment::AssessmentStabilityCriteria(this);
    Levels<PassFailValidatorLevel> m_passFail{new PassFailValidatorLevel(this), new PassFailValidatorLevel(this)};
    Levels<InceptionExtinctionAssessorLevel> m_incExt{new InceptionExtinctionAssessorLevel(this),
                                                      new InceptionExtinctionAssessorLevel(this)};
};

} // namespace qalvex::brisel::model

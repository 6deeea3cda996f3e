#pragma once

#include <qelcore/Diagrams.h>
#include <qelcore/Exports.h>
#include <qelcore/Recording.h>
#include <qelcore/Screenshots.h>
#include <qelcore/StandardModel.h>
#include <topokit/AcquisitionUnitGuard.h>

#include <system_error>

namespace qalvex::data {
template <class Record>
class Data;
}

namespace qalvex::brisel::model {

class RootModel;

namespace config {
struct ConfigurationData;
}

namespace profile {

class Profile;

/// The default profile goes by the empty name.
class ProfileFolder : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(QStringList, available, "Cables", "Transformers")

    QString selected() const { return m_selected; }
    bool selectForced(const QString &name);

signals:
    void selectedChanged(QString before, QString now);

private:
    QString m_selected;
};

} // namespace profile

/// A part of the root model that serves all channels.
class RootPart : public standin::HostObject
{
public:
    explicit RootPart(RootModel *root);

protected:
    RootModel &root() const;

    standin::ChannelLookup m_channels;
};

class ChannelGroupNameMap : public RootPart
{
    Q_OBJECT
public:
    using RootPart::RootPart;

    QString nameFor(const QPointer<som::ChannelGroupNode> &node) const;
    std::pair<std::errc, QPointer<som::ChannelGroupNode>> setNameFor(const QPointer<som::ChannelGroupNode> &node,
                                                                     const QString &name);

signals:
    void nameChanged(QPointer<som::ChannelGroupNode> node, QString name);
};

class ChannelGroupSelection : public RootPart
{
    Q_OBJECT
public:
    using RootPart::RootPart;

    void select(const QPointer<som::ChannelGroupNode> &node);
    QPointer<som::ChannelGroupNode> primarySelection() const;
};

/// The stand-in displays its channels by name.
class BriselChannelGroupSorter : public RootPart
{
    Q_OBJECT
public:
    using RootPart::RootPart;

    virtual QList<QPointer<som::ChannelGroupNode>> sort(QList<QPointer<som::ChannelGroupNode>> nodes) const;
};

class MiscModel : public RootPart
{
    Q_OBJECT
public:
    using RootPart::RootPart;

    QPointer<MiscChannelModel> perChannelModel(const som::SOMAddress &address) const;
    void setInternalTriggerFreq(double frequency);
};

class ChannelGroupPropertiesModel : public RootPart
{
    Q_OBJECT
public:
    using RootPart::RootPart;

    QPointer<ChannelGroupPropertiesItem> item(const QPointer<som::ChannelGroupNode> &node) const;
};

class RIVChannelSelection : public RootPart
{
    Q_OBJECT
public:
    using RootPart::RootPart;

    void setDwellTimeFor(utilities::Timespan dwellTime, const som::SOMAddress &address);
};

/// Builds the models of each channel group that the system object model gains, and drops those of each it loses.
class RootModel : public standin::HostObject
{
    Q_OBJECT
public:
    explicit RootModel(som::SOM *som);
    ~RootModel() override;

    HOST_READING(bool, initializationComplete, true)

    // What is answered by reference or by value is there as long as the root model.
    StandardModel &standardModel() const;
    diagram::DiagramConfigurationModel &diagramConfigurationModel() const;
    ChannelGroupNameMap &cgNameMap() const;
    ChannelGroupSelection &cgSelection() const;
    BriselChannelGroupSorter &cgSorter() const;
    MiscModel &miscModel() const;
    ChannelGroupPropertiesModel &cgPropertiesModel() const;
    diagram::PDScopeDiagramConfig pdScopeDiagramConfig() const { return {m_channels}; }
    diagram::PDFFTDiagramConfig pdFFTDiagramConfig() const { return {m_channels}; }
    diagram::QVDiagramConfig qvDiagramConfig() const { return {m_channels}; }
    diagram::TrendDiagramConfig trendDiagramConfig() const { return {m_channels}; }
    data::Data<config::ConfigurationData> config() const;
    profile::Profile &profile() const;

    // What is answered by pointer may be gone.
    auto auGuard() const { return m_guard; }
    auto profiles() const { return m_profiles; }
    auto rivChannelSelection() const { return m_rivSelection; }
    auto dcDiagramConfig() const { return m_dcDiagram; }
    auto dcExportController() const { return m_dcExport; }
    auto qvController() const { return m_qv; }
    auto screenshotsController() const { return m_screenshots; }
    auto trendingController() const { return m_trending; }
    auto xmlExportController() const { return m_xmlExport; }
    auto pdDatasetController() const { return m_recorder; }
    auto replayController() const { return m_replay; }
    auto assessmentController() const { return m_assessment; }
    auto standardsDisplayConfiguration() const { return m_standardsDisplay; }

    // To drive the stand-in:
    const standin::ChannelLookup &channels() const { return m_channels; }
    som::SOM *som() const { return m_som; }

private:
    struct Records;

    template <class Part, class... Arguments>
    Part &lifelong(QPointer<Part> &part, const Arguments &...arguments) const;
    void addChannel(som::ChannelGroupNode *node);
    void removeChannel(som::ChannelGroupNode *node);
    void applyChannelTypes(const som::IAcquisitionUnitGuard::Entries &entries);

    QPointer<som::SOM> m_som;
    standin::ChannelLookup m_channels;
    std::unique_ptr<Records> m_records;

    mutable QPointer<StandardModel> m_standard = new StandardModel(m_som, m_channels, this);
    mutable QPointer<diagram::DiagramConfigurationModel> m_diagrams =
        new diagram::DiagramConfigurationModel(m_channels, this);
    mutable QPointer<ChannelGroupNameMap> m_names = new ChannelGroupNameMap(this);
    mutable QPointer<ChannelGroupSelection> m_selection = new ChannelGroupSelection(this);
    mutable QPointer<BriselChannelGroupSorter> m_sorter = new BriselChannelGroupSorter(this);
    mutable QPointer<MiscModel> m_misc = new MiscModel(this);
    mutable QPointer<ChannelGroupPropertiesModel> m_properties = new ChannelGroupPropertiesModel(this);

    QPointer<som::IAcquisitionUnitGuard> m_guard = new som::IAcquisitionUnitGuard(this);
    QPointer<profile::ProfileFolder> m_profiles = new profile::ProfileFolder(this);
    QPointer<RIVChannelSelection> m_rivSelection = new RIVChannelSelection(this);
    QPointer<diagram::DCDiagramConfig> m_dcDiagram = new diagram::DCDiagramConfig(m_channels, this);
    QPointer<DCExportController> m_dcExport = new DCExportController(m_channels, this);
    QPointer<qv::QVController> m_qv = new qv::QVController(this);
    QPointer<ScreenshotsController> m_screenshots = new ScreenshotsController(this);
    QPointer<trending::TrendingController> m_trending = new trending::TrendingController(this);
    QPointer<reporting::XMLExportController> m_xmlExport = new reporting::XMLExportController(this);
    QPointer<recording::PDDatasetController> m_recorder = new recording::PDDatasetController(this);
    QPointer<recording::ReplayController> m_replay = new recording::ReplayController(this);
    QPointer<assessment::AssessmentController> m_assessment = new assessment::AssessmentController(this);
    QPointer<StandardsDisplayConfiguration> m_standardsDisplay = new StandardsDisplayConfiguration(this);
};

} // namespace qalvex::brisel::model

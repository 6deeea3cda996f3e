#pragma once

#include <pulsekit/Validators.h>
#include <qelcore/ChannelModels.h>
#include <qelcore/Localization.h>
#include <qelcore/Virda.h>

namespace qalvex::brisel::model {
class CsvController;
namespace diagram {
class ChargeDiagramModel;
class DCDiagramChannelConfig;
class HQDiagramChannelConfig;
class PDFFTDiagramChannelConfig;
class PDScopeDiagramChannelConfig;
class PRPDDiagramChannelConfig;
class QVDiagramChannelConfig;
class TrendDiagramChannelConfig;
class VIRDAConfiguration;
} // namespace diagram
} // namespace qalvex::brisel::model

namespace standin {

namespace model = qalvex::brisel::model;
namespace som = qalvex::som;

/// Every model of one channel group, each a Qt child that can be destroyed or replaced alone.
class ChannelParts : public QObject
{
public:
    ChannelParts(som::ChannelGroupNode *group, QObject *parent);

    QString name;
    QPointer<som::ChannelGroupNode> node;

    QPointer<model::PdEventChannelValuesTableau> pdValues;
    QPointer<model::PDFilterModel> filter;
    QPointer<model::MiscChannelModel> misc;
    QPointer<model::MeasurementOverviewModel> overview;
    QPointer<model::ChannelGroupPropertiesItem> properties;
    QPointer<qalvex::algo::pd::IEC60270Validator> iecValidator;
    QPointer<qalvex::algo::pd::IEEEC57113Validator> ieeeValidator;
    QPointer<qalvex::algo::pd::PhaseAmplitudeGating> gating;
    QPointer<qalvex::algo::pd::PDEventSink> sink;
    QPointer<model::AcChannelValuesTableau> acValues;
    QPointer<model::ACCalibrationController> acCalibration;
    QPointer<model::ACMeasurementSetupController> acSetup;
    QPointer<model::RivChannelValuesTableau> rivValues;
    QPointer<model::RIVCalibrationController> rivCalibration;
    QPointer<model::PDScopeTriggerSelectionModel> scopeTrigger;
    QPointer<model::DCMeasurement> dcMeasurement;
    QPointer<model::CsvController> pdExporter;
    QPointer<model::CsvController> dcExporter; ///< Null until the PD exporter first exports.
    QPointer<model::LOMBEController> lombe;
    QPointer<model::PDLocalizationController> localization;

    QPointer<model::diagram::ChargeDiagramModel> chargeDiagram;
    QPointer<model::diagram::PRPDDiagramChannelConfig> prpdDiagram;
    QPointer<model::diagram::VIRDAConfiguration> lombeDiagram;
    QPointer<model::diagram::PDScopeDiagramChannelConfig> scopeDiagram;
    QPointer<model::diagram::PDFFTDiagramChannelConfig> fftDiagram;
    QPointer<model::diagram::QVDiagramChannelConfig> qvDiagram;
    QPointer<model::diagram::TrendDiagramChannelConfig> trendDiagram;
    QPointer<model::diagram::HQDiagramChannelConfig> hqDiagram;
    QPointer<model::diagram::DCDiagramChannelConfig> dcDiagram;

    /// Makes a controller that calibrates whichever AC tableau the channel has by then.
    model::ACCalibrationController *makeAcCalibration();
};

/// Finds a channel's models by its address, its node or one of its inputs. Copies share one table.
class ChannelLookup
{
public:
    ChannelParts *parts(const QObject *key) const { return m_table->byObject.value(key); }
    ChannelParts *parts(const som::SOMAddress &address) const { return m_table->byAddress.value(address); }

    template <class Key, class Part>
    QPointer<Part> find(const Key &key, QPointer<Part> ChannelParts::*part) const
    {
        const ChannelParts *found = parts(key);
        return found ? found->*part : QPointer<Part>();
    }

    void add(ChannelParts *parts);
    /// Forgets them and leaves it to the caller to destroy them.
    void remove(const ChannelParts *parts);

private:
    struct Table
    {
        QHash<const QObject *, QPointer<ChannelParts>> byObject;
        QHash<som::SOMAddress, QPointer<ChannelParts>> byAddress;
    };

    std::shared_ptr<Table> m_table = std::make_shared<Table>();
};

} // namespace standin

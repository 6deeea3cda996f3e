#include "StandardModel.h"

namespace qalvex::brisel::model {

StandardModel::StandardModel(const som::SOM *som, standin::ChannelLookup channels, QObject *parent)
    : IStandardModel(parent)
    , m_som(som)
    , m_channels(std::move(channels))
    , m_syncSources(som ? new SyncSourceSelection(som, this) : nullptr)
{}

QList<QPointer<algo::pd::PDEventSink>> StandardModel::pdEventSinks() const
{
    QList<QPointer<algo::pd::PDEventSink>> sinks;
    for (const Group &group : allChannelGroups())
        sinks << m_channels.find(group, &Parts::sink);
    return sinks;
}

algo::pd::PDPipe StandardModel::pdPipe(const PdNode &node) const
{
    const auto filter = pdFilterModel(node);
    return filter ? filter->pdPipe() : algo::pd::PDPipe::fM;
}

void StandardModel::primaryChannelGroupBecomes(const Group &node)
{
    if (store(m_primary, node))
        emit primarySelectionChanged();
}

void StandardModel::acValuesTableauBecomes(Parts &parts, AcChannelValuesTableau *tableau)
{
    parts.acValues = tableau;
    emit acValuesTableauChanged(parts.node->acChannel());
}

void StandardModel::acCalibrationControllerBecomes(Parts &parts, ACCalibrationController *controller)
{
    parts.acCalibration = controller;
    emit acCalibControllerChanged(parts.node->acChannel());
}

} // namespace qalvex::brisel::model

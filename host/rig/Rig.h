#pragma once

#include <qelcore/RootModel.h>
#include <qelcore/ViewModels.h>

namespace standin {

/// A host that is ready to measure. On bus 1 it has a talvik at position 1 with the channels "L1" and "L2", and a
/// zorin at position 2 with "L3". "L1" is active. Any of its objects may be deleted before the rig.
class Rig
{
public:
    Rig();
    ~Rig();
    Q_DISABLE_COPY_MOVE(Rig)

    /// The channels are numbered from 1 in the order of their names.
    som::AcquisitionUnitNode *addUnit(const UnitSetup &setup, const QStringList &channelNames);

    /// Channels are counted from 0 in the host's own order.
    som::ChannelGroupNode *node(int channel) const { return som->channelGroups().at(channel); }
    ChannelParts &parts(int channel) const { return *root->channels().parts(node(channel)); }

    QPointer<som::SOM> som = new som::SOM;
    QPointer<model::RootModel> root = new model::RootModel(som);
    QPointer<qalvex::brisel::viewmodel::RootViewModel> view = new qalvex::brisel::viewmodel::RootViewModel;
};

} // namespace standin

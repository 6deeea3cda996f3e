/*
 * Fills a new host with two units and three named channels, and takes it down in reverse order of
 * its making.
 */
#include "Rig.h"

namespace standin {

using qalvex::devices::DeviceType;

Rig::Rig()
{
    addUnit({.serialNumber = {DeviceType::Talvik, "TA0417"}, .bus = 1, .position = 1}, {"L1", "L2"});
    addUnit({.serialNumber = {DeviceType::Zorin, "ZO0233"}, .bus = 1, .position = 2}, {"L3"});
    root->standardModel().primaryChannelGroupBecomes(node(0));
    root->standardModel().pdLocTriggerSelectionModel()->localizationTriggerChannelsBecomes({"L1", "L2", "L3"});
    view->mainWindow()->algorithmVersionsBecomes({QVariantMap{{"algorithm", "Stand-in"}, {"version", "1.0"}}});
}

Rig::~Rig()
{
    // A pointer whose object is already gone is null, and deleting null does nothing. The root was
    // made from som and so goes before it.
    delete view;
    delete root;
    delete som;
}

som::AcquisitionUnitNode *Rig::addUnit(const UnitSetup &setup, const QStringList &channelNames)
{
    auto *unit = som->addUnit(setup);
    int number = 0;
    // The number starts again with each unit, so "L3" is channel 1 of the second.
    for (const QString &name : channelNames)
        root->cgNameMap().setNameFor(som->addChannelGroup(unit, ++number), name);
    return unit;
}

} // namespace standin

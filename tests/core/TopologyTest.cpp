#include <core/QelAcquisitionUnit.h>
#include <core/QelAcquisitionUnitCollection.h>
#include <core/QelChannelCollection.h>
#include <support/HostTest.h>

#include <QTimer>

using qalvex::devices::DeviceType;
using Unit = QelAcquisitionUnit;

class Topology : public HostTest
{
protected:
    Unit *unitAt(int bus, int position) { return own(units->acquisitionUnitByTopology(bus, position)); }

    QelChannelCollection *channels = own(session()->channelCollection());
    QelAcquisitionUnitCollection *units = own(session()->acquisitionUnitCollection());
};

TEST_F(Topology, AChannelKnowsItsPlaceLiveOrReplayed)
{
    auto *replayed = rig.som->addUnit({{DeviceType::Talvik, "TA0900"}, 4, 7, true, false});
    rig.som->addChannelGroup(replayed, 2);

    const auto placeOf = [](const QelChannel *channel) { return text(channel->topology()) + channel->serialNumber(); };
    EXPECT_EQ(placeOf(channel(1)), "[1, 1, 2]TA0417");
    EXPECT_EQ(placeOf(channel(2)), "[1, 2, 1]ZO0233");
    EXPECT_EQ(placeOf(channel(3)), "[4, 7, 1]TA0900") << "Without channel numbers its place in the unit counts";
    EXPECT_EQ(placeOf(unboundChannel()), "[]N/A");
    EXPECT_EQ(text(unitAt(4, 7)->topology()) + unitAt(4, 7)->serialNumber(), "[4, 7]TA0900");
}

TEST_F(Topology, AChannelHearsOnlyItsOwnNameAndUnbindsWhenRemoved)
{
    auto *second = channel(1);
    checkSettings(second, &rig.root->cgNameMap(), {{"name", "Phase B", "setNameFor(1.1.2, Phase B)"}});

    Recorder heard(second);
    channel(2)->setName("Phase C");
    rig.som->removeChannelGroup(rig.node(0));
    EXPECT_EQ(heard.take(), Texts());
    rig.som->removeChannelGroup(second->cgNode());
    EXPECT_EQ(heard.take(), (Texts{"nameChanged()", "validChanged(false)", "configuredSyncSourceChanged()"}));
}

// The host may still read what it was handed after it has announced the new name.
TEST_F(Topology, AChannelMayBeRemovedAndDeletedOnHearingItsNewName)
{
    QelChannel *renamed = channels->channelAtIndex(1);
    const QPointer<QelChannel> alive(renamed);
    QObject::connect(renamed, &QelChannel::nameChanged, [&] {
        if (renamed->cgNode())
            rig.som->removeChannelGroup(renamed->cgNode());
    });
    QObject::connect(renamed, &QelChannel::validChanged, [&](bool valid) {
        if (!valid)
            delete renamed;
    });
    renamed->setName("Phase B");
    EXPECT_FALSE(alive);
    EXPECT_EQ(calls.take(), Texts{"setNameFor(1.1.2, Phase B)"});
}

TEST_F(Topology, AChannelAnnouncesTheLossOfItsHostOnce)
{
    Recorder heard(channel(1));
    delete rig.root;
    EXPECT_EQ(heard.take(), (Texts{"nameChanged()", "validChanged(false)"}));
    delete rig.som;
    EXPECT_EQ(heard.take(), Texts());
}

TEST_F(Topology, RebindingAChannelLeavesNoConnectionBehind)
{
    struct Probe : som::SOM
    {
        int watchers() const { return receivers(SIGNAL(destroyed(QObject *))); }
    } probe;
    auto *moving = unboundChannel();
    for (int i = 0; i < 5; ++i)
        moving->makeConnections(&probe, rig.root, rig.node(i % 3));
    EXPECT_EQ(probe.watchers(), 1);
}

TEST_F(Topology, ChannelLookupsAnswerAnUnboundChannelOnAMiss)
{
    channel(0)->setName("Z");
    EXPECT_EQ(namesOf(channels->channels()), (Texts{"L2", "L3", "Z"}));

    const std::pair<QelChannel *, QString> lookups[] = {
        {channels->channelAtIndex(0), "L2"},
        {channels->channelAtIndex(-1), ""},
        {channels->channelAtIndex(3), ""},
        {channels->channelByName("L3"), "L3"},
        {channels->channelByName("l3"), ""},
        {channels->channelByName(""), ""},
        {channels->channelByTopology(1, 1, 2), "L2"},
        {channels->channelByTopology(1, 2, 1), "L3"},
        {channels->channelByTopology(1, 1, 3), ""},
        {channels->channelByTopology(2, 1, 1), ""},
        {channels->channelBySerialNumber("TA0417", 1), "Z"},
        {channels->channelBySerialNumber("TA0417", 0), ""},
        {channels->channelBySerialNumber("ZO0233", 2), ""},
    };
    for (const auto &lookup : lookups) {
        SCOPED_TRACE(&lookup - lookups);
        EXPECT_EQ(own(lookup.first)->name(), lookup.second);
        EXPECT_EQ(lookup.first->valid(), !lookup.second.isEmpty());
    }
}

TEST_F(Topology, OfTwinUnitsOnlyTheLookupBySerialNumberTriesTheNext)
{
    rig.addUnit({{DeviceType::Talvik, "ZO0233"}, 1, 2, true}, {"R1", "R2"});
    EXPECT_EQ(own(channels->channelBySerialNumber("ZO0233", 2))->name(), "R2");
    EXPECT_FALSE(own(channels->channelByTopology(1, 2, 2))->valid());
}

TEST_F(Topology, UnitsComeInBusOrderAndABurstOfChangesIsAnnouncedOnce)
{
    Recorder unitsHeard(units);
    Recorder channelsHeard(channels);
    rig.addUnit({{DeviceType::ZorinC, "ZC0001"}, 0, 9}, {"A"});
    rig.addUnit({{DeviceType::Other, "XX0001"}, 0, 3}, {"B"});
    EXPECT_EQ(unitsHeard.take() + channelsHeard.take(), Texts());
    ASSERT_TRUE(unitsHeard.waitFor("acquisitionUnitsChanged") && channelsHeard.waitFor("channelsChanged"));
    EXPECT_EQ(unitsHeard.takeNames() + channelsHeard.takeNames(), (Texts{"acquisitionUnits", "channels"}));

    Texts found;
    for (const auto *unit : own<Unit>(units->acquisitionUnits()))
        found << unit->serialNumber() + ':' + QString::number(unit->numChannels());
    EXPECT_EQ(found, (Texts{"XX0001:0", "ZC0001:1", "TA0417:2", "ZO0233:1"}));

    delete rig.som;
    EXPECT_EQ(unitsHeard.takeNames() + channelsHeard.takeNames(),
              (Texts{"acquisitionUnits", "valid", "channels", "valid"}));
}

TEST_F(Topology, ARemovedUnitUnbindsAloneAndSaysSoOnce)
{
    auto *talvik = own(units->acquisitionUnitBySerialNumber("TA0417"));
    auto *zorin = unitAt(1, 2);
    Recorder talvikHeard(talvik);
    Recorder zorinHeard(zorin);
    rig.som->removeUnit(talvik->auNode());
    EXPECT_FALSE(talvik->valid());
    EXPECT_EQ(talvik->serialNumber(), qalvex::devices::SerialNumber::INVALID_SERIAL_NUMBER().text());
    EXPECT_TRUE(zorin->valid());
    EXPECT_FALSE(unitAt(1, 1)->valid());
    // Its channel groups go first, while it is still bound.
    EXPECT_EQ(talvikHeard.takeNames(), (Texts{"channelTypes", "channelTypes", "valid"}));
    EXPECT_EQ(zorinHeard.take(), Texts());

    // The topology takes the nodes with it.
    delete rig.som;
    EXPECT_EQ(talvikHeard.take(), Texts());
    EXPECT_EQ(zorinHeard.take(), Texts{"validChanged(false)"});
}

TEST_F(Topology, ChannelTypesReachTheGuardByAddress)
{
    auto *talvik = unitAt(1, 1);
    Recorder heard(talvik);
    EXPECT_TRUE(talvik->setChannelType(2, Unit::QelChannelType_Gating));
    EXPECT_TRUE(unitAt(1, 2)->setChannelType(1, Unit::QelChannelType_Disabled));
    EXPECT_EQ(calls.take(), (Texts{"setType(1.1.2, 2)", "disable(1.2)"}));
    EXPECT_EQ(heard.take(), Texts{"channelTypesChanged()"});
    EXPECT_EQ(text(talvik->channelTypes()), "[1, 2]");
}

TEST_F(Topology, AChannelTypeThatIsNotAllowedIsRefused)
{
    Messages messages;
    auto *talvik = unitAt(1, 1);
    rig.root->auGuard()->entryBecomes(rig.node(0)->address(), {1, {0, 1, 2}, true, false});
    rig.root->auGuard()->entryBecomes(rig.node(1)->address(), {1, {1, 5}, true, true});

    for (const auto &[index, type] : {std::pair{0, 1}, {3, 1}, {1, 1}, {2, 2}, {2, 5}})
        EXPECT_FALSE(talvik->setChannelType(index, Unit::QelChannelType(type))) << index << ' ' << type;
    EXPECT_EQ(calls.take(), Texts());
    EXPECT_EQ(messages.takeLog(), Texts{"error: passed channel type unknown to setter of channel 1.1.2"});
}

TEST_F(Topology, AUnitMayBeDeletedWhileItWaitsForTheHost)
{
    const QPointer unit = unitAt(1, 1);
    QTimer::singleShot(0, units, [&] {
        rig.som->removeUnit(unit->auNode());
        delete unit;
    });
    EXPECT_TRUE(unit->setChannelType(1, Unit::QelChannelType_Gating));
    EXPECT_FALSE(unit);
}

// A channel bound anew to another host still hears the one that made it, until it goes.
TEST_F(Topology, AChannelBoundToAnotherHostHearsNeitherOnceItGoes)
{
    const standin::Rig other;
    QelChannel *moved = channels->channelAtIndex(1);
    moved->makeConnections(other.som, other.root, other.node(1));
    Texts connected;
    QObject::connect(moved, &QObject::destroyed, [&] {
        rig.som->removeChannelGroup(rig.node(1));
        if (QObject::disconnect(&rig.root->standardModel(), nullptr, moved, nullptr))
            connected << "the first host";
        if (QObject::disconnect(&other.root->standardModel(), nullptr, moved, nullptr))
            connected << "the other host";
    });
    delete moved;
    EXPECT_EQ(connected, Texts());
}

TEST_F(Topology, AUnitBoundToAnotherHostHearsNeitherOnceItGoes)
{
    const standin::Rig other;
    Unit *moved = units->acquisitionUnitByTopology(1, 1);
    moved->makeConnections(other.som, other.root, other.som->auNodes().first());
    Texts connected;
    QObject::connect(moved, &QObject::destroyed, [&] {
        rig.som->removeUnit(rig.som->auNodes().first());
        if (QObject::disconnect(rig.som, nullptr, moved, nullptr))
            connected << "the first host";
        if (QObject::disconnect(other.som, nullptr, moved, nullptr))
            connected << "the other host";
    });
    delete moved;
    EXPECT_EQ(connected, Texts());
}

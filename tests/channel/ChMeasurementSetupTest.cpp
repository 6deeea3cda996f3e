/*
 * Checks how ChMeasurementSetup translates between the indices and lists that a client sees and
 * the devices, coupling units and sensor types that the host holds. The tests change the host and
 * read the setup, or write to the setup and compare the recorded host calls. The chosen device
 * decides which of three values can be read or written, while a lock or the loss of the host
 * empties most choices.
 */
#include <channel/ChMeasurementSetup.h>
#include <support/HostTest.h>

#include <climits>

using std::make_shared;
using Kind = som::IAcMeasurementSetupModel;

class MeasurementSetup : public HostTest
{
protected:
    // Joins each index with its list in one string, so a single comparison shows whether the two
    // still agree.
    QString choices() const
    {
        return text(QVariantList{setup->sensorTypeIndex(), setup->sensorTypeNames(), setup->deviceIndex(),
                                 setup->availableDevices(), setup->couplingUnitIndex(),
                                 setup->availableCouplingUnits()});
    }

    model::ACMeasurementSetupController *host = rig.parts(1).acSetup;
    ChMeasurementSetup *setup = own(channel(1)->measurementSetup());
};

TEST_F(MeasurementSetup, SettingsReachTheHost)
{
    // The order matters: each value is written while the device that it belongs to is chosen, so
    // deviceIndex 1 precedes hvCapacitance and deviceIndex 2 precedes ratio. Coupling unit 2
    // arrives as 1 because entry 0 of the client's list means none.
    checkSettings(setup, host,
                  {{"invertPolarity", true, "setInvert(true)"},
                   {"phaseOffsetRad", 1.5, "setPhaseOffsetRad(1.5)"},
                   {"sensorTypeIndex", 4, "setSensorType(4)"},
                   {"couplingUnitIndex", 2, "setCouplingUnit(1)"},
                   {"couplingCapacitance", 3, "setCouplingCapacitance(3)"},
                   {"deviceIndex", 1, "setDevice(1)"},
                   {"hvCapacitance", 5, "setHvCapacitance(5)"},
                   {"deviceIndex", 2, "setDevice(2)"},
                   {"ratio", 6, "setRatio(6)"}});
}

TEST_F(MeasurementSetup, TheDeviceDecidesWhichValuesApply)
{
    host->devicesBecome(
        {make_shared<Kind::ICapacitor>(), make_shared<Kind::IHFCT>(), make_shared<Kind::ICustomHFCT>()});
    const struct
    {
        int device;
        const char *values;
        Texts calls;
    } cases[] = {
        {0, "[1, nan, nan]", {"setCouplingCapacitance(1)"}},
        {1, "[nan, 2, nan]", {"setHvCapacitance(2)"}},
        {2, "[nan, nan, 3]", {"setRatio(3)"}},
        {3, "[nan, nan, nan]", {}},
        {-1, "[nan, nan, nan]", {}},
    };
    // All three setters run for each device, but at most one may get through. Index 3 is one past
    // the last device and -1 is no device, so both drop every write and read NaN.
    for (const auto &row : cases) {
        host->deviceBecomes(row.device);
        setup->setCouplingCapacitance(1);
        setup->setHvCapacitance(2);
        setup->setRatio(3);
        EXPECT_EQ(calls.take(), row.calls);
        EXPECT_EQ(text(QVariantList{setup->couplingCapacitance(), setup->hvCapacitance(), setup->ratio()}), row.values);
    }
}

TEST_F(MeasurementSetup, ALockedOrLostSetupOffersNoChoices)
{
    EXPECT_EQ(choices(), "[1, [none, coupling capacitor, hfct, vt, rogowski coil], 0, [Capacitor, HFCT, Custom], 0, "
                         "[none/direct, internal, External quadripole]]");
    // Host unit 1 is entry 2 for a client, yet under the lock the index reads 0 and the list
    // shrinks to two entries.
    host->couplingUnitBecomes(1);
    host->setupLockedBecomes(true);
    EXPECT_EQ(choices(), "[-1, [], -1, [], 0, [none, internal]]");
    EXPECT_TRUE(setup->needsCouplingCapacitance());

    Recorder heard(setup);
    delete host;
    EXPECT_EQ(choices(), "[-1, [], -1, [], 0, [none, internal]]");
    EXPECT_EQ(heard.take(), Texts());
}

TEST_F(MeasurementSetup, ListsFollowTheHost)
{
    Recorder heard(setup);
    host->devicesBecome({make_shared<Kind::ICustomVT>()});
    EXPECT_EQ(heard.takeLine(), "availableDevices([])");
    // The plain setup element is neither kind of quadripole and gets no entry in the list.
    host->couplingUnitsBecome({make_shared<Kind::IInternalQuadripole>(), make_shared<Kind::IAcSetupElement>()});
    EXPECT_EQ(heard.takeLine(), "availableCouplingUnits([none/direct, internal])");

    // The names cover types 0 to 4, so type 5 reads as -1.
    host->sensorTypeBecomes(model::config::SensorType(5));
    EXPECT_EQ(heard.takeNames(), (Texts{"sensorTypeIndex", "sensorTypeNames"}));
    EXPECT_EQ(setup->sensorTypeIndex(), -1);
}

TEST_F(MeasurementSetup, OnlyALoneCustomVtNamesNoDevice)
{
    using Named = standin::NamedSetupElement<Kind::ICapacitor>;
    using NamedVT = standin::NamedSetupElement<Kind::ICustomVT>;
    // A custom VT is left out only when it is the sole device, even if it has a name. Beside
    // another device it keeps its place, so the indices still match the host's order.
    const std::pair<model::ACMeasurementSetupController::OwnedElements, QString> rows[] = {
        {{make_shared<Named>("C1")}, "[C1]"},
        {{make_shared<Kind::ICustomVT>(), make_shared<Named>("C1")}, "[Custom, C1]"},
        {{make_shared<Named>("C1"), make_shared<Kind::ICustomVT>()}, "[C1, Custom]"},
        {{make_shared<NamedVT>("VT 1")}, "[]"},
        {{}, "[]"},
    };
    for (const auto &[devices, names] : rows) {
        host->devicesBecome(devices);
        EXPECT_EQ(text(setup->availableDevices()), names);
    }
}

TEST_F(MeasurementSetup, IndicesOutOfRangeDoNotWrapAround)
{
    // Each row from the type that the one before left; the host starts at 1.
    const struct
    {
        int index;
        QString hostCall;
        int reads;
    } rows[] = {{5, "setSensorType(1)", 1},
                {-1, "setSensorType(1)", 1},
                {0, "setSensorType(0)", 0},
                {4, "setSensorType(4)", 4},
                {5, "setSensorType(4)", 4}};
    // An index outside 0 to 4 still causes a host call, but with the type in force: the first 5
    // sends 1, and the last one sends 4.
    for (const auto &row : rows) {
        setup->setSensorTypeIndex(row.index);
        EXPECT_EQ(calls.take(), Texts{row.hostCall}) << row.index;
        EXPECT_EQ(setup->sensorTypeIndex(), row.reads) << row.index;
    }

    // The shift by one between client and host must not overflow at either end: INT_MIN - 1 and
    // INT_MAX + 1 do not fit in an int, so both extremes pass unchanged.
    setup->setCouplingUnitIndex(INT_MIN);
    EXPECT_EQ(calls.take(), Texts{"setCouplingUnit(-2147483648)"});
    host->couplingUnitBecomes(INT_MAX);
    EXPECT_EQ(setup->couplingUnitIndex(), INT_MAX);
}

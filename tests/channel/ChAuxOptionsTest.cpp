/*
 * Tests the auxiliary port of a channel: its connection state, serial number and incoming data,
 * and the commands sent to it. It also checks what is announced when the port or the root model
 * goes away, and that the object is not valid without a node or a port.
 */
#include <channel/ChAuxOptions.h>
#include <support/HostTest.h>

class AuxOptions : public HostTest
{
protected:
    som::IAuxChannel *port = rig.som->auNodes().at(1)->auxChannel();
    ChAuxOptions *aux = own(channel(2)->aux());
};

TEST_F(AuxOptions, FollowsThePortOfItsUnit)
{
    const qalvex::devices::SerialNumber number({}, "AX0002");
    checkReadings(aux, {{"deviceConnected", [&] { port->deviceConnectedBecomes(false); }, false},
                        {"serialNumber", [&] { port->serialNumberBecomes(number); }, "AX0002"}});

    Recorder heard(aux);
    // Of the twelve bytes only the four from index 6 on are published; the nines around them would
    // show a wrong offset.
    emit port->receivedDataChanged({{9, 9, 9, 9, 9, 9, 0x01, 0x00, 0xfe, 0x04, 9, 9}});
    EXPECT_EQ(heard.take(), Texts{"dataChanged(0100fe04)"});
}

TEST_F(AuxOptions, ACommandOfTheWrongLengthIsLoggedAndSent)
{
    Messages messages;
    // Four bytes are the expected length, so this one is sent without a warning. The three bytes
    // after it are logged and sent nonetheless.
    aux->sendCommand(0xf0, "abcd");
    aux->sendCommand(0x10, "abc");
    // Without a port nothing is sent, and the wrong length is not logged either.
    own(unboundChannel()->aux())->sendCommand(0x10, "ab");
    EXPECT_EQ(calls.take(port), (Texts{"sendCommand(240, 61626364)", "sendCommand(16, 616263)"}));
    EXPECT_EQ(messages.takeLog(),
              Texts{"warning: wrong number of bytes for AUX command provided! 3 bytes provided but 4 bytes expected."});
}

TEST_F(AuxOptions, ALossIsAnnouncedAheadOfTheNeutralValues)
{
    const std::pair<const char *, std::function<void(standin::Rig &)>> losses[] = {
        {"the port", [](standin::Rig &host) { delete host.som->auNodes().at(1)->auxChannel(); }},
        {"the root model", [](standin::Rig &host) { delete host.root; }},
    };
    for (const auto &[name, lose] : losses) {
        SCOPED_TRACE(name);
        // A host of its own for each loss, as a deleted object cannot be put back for the next
        // row.
        standin::Rig host;
        Recorder heard(own(new ChAuxOptions(host.som, host.root, host.node(2), nullptr)));
        lose(host);
        EXPECT_EQ(heard.takeLine(), "valid(false) deviceConnected(false) serialNumber()");
    }
}

TEST_F(AuxOptions, IsNotValidWithoutANodeOrAPort)
{
    EXPECT_FALSE(ChAuxOptions(rig.som, rig.root, nullptr, nullptr).valid());
    delete port;
    EXPECT_FALSE(own(channel(2)->aux())->valid());
}

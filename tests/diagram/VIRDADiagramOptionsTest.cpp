/*
 * Tests the VIRDA options in both directions: what a client writes reaches the controller
 * converted, and what the host changes is announced once. A Recorder listens for the whole life of
 * the fixture, so each step takes what was heard before the next one begins. The last test removes
 * the topology and then the root model to see what still answers.
 */
#include <diagram/VIRDADiagramOptions.h>
#include <support/HostTest.h>

class VIRDADiagram : public HostTest
{
protected:
    Texts available() { return namesOf(diagram->availableChannels()); }

    // The channels are dereferenced without a check, since an empty position answers with a
    // channel whose name is empty and not with null.
    Texts leftCenterRight()
    {
        return {own(diagram->leftChannel())->name(), own(diagram->centerChannel())->name(),
                own(diagram->rightChannel())->name()};
    }

    model::VIRDAController *controller = rig.root->standardModel().virdaController();
    VIRDADiagramOptions *diagram = own(session()->virdaDiagram());
    // Declared after diagram because it is initialised from it.
    Recorder heard{diagram};
};

TEST_F(VIRDADiagram, ThresholdsAreConvertedAndClamped)
{
    // A time is written in seconds and reaches the host as a Timespan.
    checkSettings(diagram, controller,
                  {{"triggerThreshold", 0.5, "setTriggerThreshold(0.5)"},
                   {"simultaneityThreshold", 0.002, "setSimultaneityThreshold(0.002 s)"}});

    // The sent values lie between 1e-15 and 1. Zero and noValue both go to the lower end, and
    // 2e-15 passes unchanged because it is just inside.
    const QList<std::pair<double, double>> clamps{{5, 1}, {0, 1e-15}, {infinity, 1}, {noValue, 1e-15}, {2e-15, 2e-15}};
    for (const auto &[written, sent] : clamps) {
        diagram->setTriggerThreshold(written);
        EXPECT_EQ(controller->triggerThreshold(), sent) << written;
    }
}

TEST_F(VIRDADiagram, EachPositionTakesAChannelAndNullEmptiesIt)
{
    using Controller = model::VIRDAController;
    struct Position
    {
        const char *slot;
        std::function<void(const Controller::Node &)> hostSets;
        const char *announcement;
    };
    const Position positions[] = {
        {"setLeftChannel", [&](const auto &node) { controller->leftNodeBecomes(node); }, "leftChannelChanged()"},
        {"setCenterChannel", [&](const auto &node) { controller->centerNodeBecomes(node); }, "centerChannelChanged()"},
        {"setRightChannel", [&](const auto &node) { controller->rightNodeBecomes(node); }, "rightChannelChanged()"},
    };
    // One position changed, from either side, is told as that position and no other.
    for (int i = 0; i < 3; ++i) {
        const Position &position = positions[i];
        SCOPED_TRACE(position.announcement);
        // The host puts in the next channel first, so that the client's write is a change too: for
        // i = 0 the left position goes to L2 and then to L1.
        position.hostSets(rig.node((i + 1) % 3)->pdEventChannelNode());
        EXPECT_EQ(heard.take(), Texts{position.announcement});
        QMetaObject::invokeMethod(diagram, position.slot, Q_ARG(QelChannel *, channel(i)));
        EXPECT_EQ(heard.take(), Texts{position.announcement});
    }
    // Only the client's writes are listed; what the host set by itself is no call.
    EXPECT_EQ(calls.take(),
              (Texts{"setLeftNode(1.1.1, true)", "setCenterNode(1.1.2, true)", "setRightNode(1.2, true)"}));
    EXPECT_EQ(leftCenterRight(), (Texts{"L1", "L2", "L3"}));

    // An unbound channel is ignored and L1 stays. Null empties the position, and so does a bound
    // channel whose PD node is gone: the right one held L3 before.
    diagram->setLeftChannel(unboundChannel());
    diagram->setCenterChannel(nullptr);
    delete rig.node(1)->pdEventChannelNode();
    diagram->setRightChannel(channel(1));
    EXPECT_EQ(leftCenterRight(), (Texts{"L1", "", ""}));

    // A position needs only the controller.
    delete rig.root->diagramConfigurationModel().virdaConfig();
    // Reading a position ends with the configuration, but the write below still reaches the
    // controller.
    EXPECT_FALSE(own(diagram->leftChannel())->valid());
    diagram->setLeftChannel(nullptr);
    EXPECT_FALSE(controller->leftNode());
}

TEST_F(VIRDADiagram, TheAvailableChannelsFollowGatingTopologyAndOrder)
{
    // Expects exactly one announcement since the last take, and then the new list.
    const auto expectChangeTo = [&](const Texts &names) {
        EXPECT_EQ(heard.takeLine(), "availableChannels()");
        EXPECT_EQ(available(), names);
    };
    EXPECT_EQ(available(), (Texts{"L1", "L2", "L3"}));

    const auto input = rig.node(1)->pdEventChannelNode()->pdEventChannel();
    // A channel used for gating is not available, and it returns when the gating ends.
    input->isGatingChannelBecomes(true);
    expectChangeTo({"L1", "L3"});
    input->isGatingChannelBecomes(false);
    expectChangeTo({"L1", "L2", "L3"});

    // The signal alone changes no channel, so the list stays the same and nothing is announced.
    emit rig.root->standardModel().effectivePdPipeChanged();
    EXPECT_EQ(heard.take(), Texts());
    // L1 becomes N and moves behind L3, for the list is in order of name.
    channel(0)->setName("N");
    emit rig.root->standardModel().effectivePdPipeChanged();
    expectChangeTo({"L2", "L3", "N"});

    delete input;
    // L2 has lost its PD channel and L3 its group, and the two losses together are announced once.
    rig.som->removeChannelGroup(rig.node(2));
    expectChangeTo({"N"});
    rig.addUnit({.serialNumber = {}, .position = 3}, {"A"});
    expectChangeTo({"A", "N"});
}

TEST_F(VIRDADiagram, WithoutTheTopologyOrTheRootModelItsChannelsAreUnbound)
{
    diagram->setCenterChannel(channel(1));
    delete rig.som;
    EXPECT_TRUE(diagram->valid());
    EXPECT_FALSE(own(diagram->centerChannel())->valid());
    // Without the topology there are still three entries, all unbound and nameless; without the
    // root model there is none.
    EXPECT_EQ(available(), (Texts{"", "", ""}));

    heard.take();
    delete rig.root;
    EXPECT_TRUE(heard.take().contains("validChanged(false)"));
    EXPECT_FALSE(own(diagram->centerChannel())->valid());
    EXPECT_EQ(available(), Texts());
    // A write with no host left must simply return.
    diagram->setCenterChannel(nullptr);
}

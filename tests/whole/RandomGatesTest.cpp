#include <binding/AutomationRectangle.h>
#include <diagram/GateCollection.h>
#include <support/Client.h>
#include <support/HostTest.h>

#include <random>

using binding::Gate;
using Gates = GateCollection::Gates;

namespace {

/// Few values, so that equal gates are common. The first two do not survive the way to the host's unit and back.
constexpr std::array<double, 4> pool{1.9, 3.8, 90, 180};

Gate shownBy(const AutomationRectangle *rectangle)
{
    const auto snap = [](double edge) {
        const auto found = std::find_if(pool.begin(), pool.end(), std::bind_front(binding::nearlyEqual, edge));
        return found == pool.end() ? edge : *found;
    };
    return {snap(rectangle->xFrom()), snap(rectangle->xTo()), rectangle->yFrom(), rectangle->yTo()};
}

Gate withEdge(const Gate &gate, int edge, double value)
{
    std::array edges{gate.xFrom(), gate.xTo(), gate.yFrom(), gate.yTo()};
    edges[edge] = value;
    return std::make_from_tuple<Gate>(edges);
}

Gate inFractions(const Gate &gate) { return {gate.xFrom() / 360, gate.xTo() / 360, gate.yFrom(), gate.yTo()}; }

} // namespace

/// Plays a client and the host against a plain list in the client's units.
class RandomGates : public HostTest, public testing::WithParamInterface<QString>
{
protected:
    RandomGates()
    {
        bringToLife(rig);
        const QVariant diagram = isPrpd                  ? channel(0)->property("prpdDiagram")
                                 : GetParam() == "LOMBE" ? channel(0)->property("lombeDiagram")
                                                         : session()->property("virdaDiagram");
        collection = own(own(diagram.value<QObject *>())->property("gates").value<GateCollection *>());
    }

    int below(int count) { return static_cast<int>(random() % count); }

    Gates modelInHostUnits() const
    {
        Gates gates = model;
        if (isPrpd)
            std::transform(gates.begin(), gates.end(), gates.begin(), inFractions);
        return gates;
    }

    Gates hostGates() const { return isPrpd ? rig.parts(0).gating->phaseAmpGates() : controller->logicalGates(); }

    void hostTakesModel()
    {
        if (isPrpd)
            rig.parts(0).gating->phaseAmpGatesBecomes(modelInHostUnits());
        else
            controller->logicalGatesBecomes(modelInHostUnits());
    }

    // Of equal gates, a request reaches the first in a PRPD diagram and all in the others.
    void modelRemoves(const Gate gate) { isPrpd ? model.removeOne(gate) : model.removeAll(gate); }

    void modelEdits(const Gate &gate, const Gate &edited)
    {
        if (isPrpd)
            model[model.indexOf(gate)] = edited;
        else
            std::replace(model.begin(), model.end(), gate, edited);
    }

    void add()
    {
        const Gate gate(pool[below(2)], pool[2 + below(2)], 90, 180);
        collection->addGate(gate.xTo(), gate.xFrom(), gate.yFrom(), gate.yTo());
        if (!model.contains(gate))
            model << gate;
    }

    void edit(AutomationRectangle *rectangle)
    {
        const int edge = below(4);
        const double value = pool[below(4)];
        const Gate gate = shownBy(rectangle);
        rectangle->setProperty(std::array{"xFrom", "xTo", "yFrom", "yTo"}[edge], value);
        modelEdits(gate, withEdge(gate, edge, value));
        EXPECT_TRUE(rectangle->valid());
        EXPECT_EQ(toLogText(shownBy(rectangle)), toLogText(withEdge(gate, edge, value)));
    }

    void step()
    {
        auto *rectangle = held.isEmpty() ? nullptr : held[below(held.size())];
        const int index = model.isEmpty() ? -1 : below(model.size());
        const int choice = below(40);

        if (choice < 6 || index < 0) {
            add();
        } else if (choice < 10 || !rectangle) {
            held << own<AutomationRectangle>(collection->gates()) << own(collection->gateAtIndex(index));
        } else if (choice < 26) {
            edit(rectangle);
        } else if (choice < 28) {
            modelRemoves(shownBy(rectangle));
            rectangle->deleteRectangle();
        } else if (choice < 30) {
            modelRemoves(shownBy(rectangle));
            EXPECT_TRUE(collection->removeGate(rectangle));
        } else if (choice < 31) {
            modelRemoves(model[index]);
            EXPECT_TRUE(collection->removeGateAtIndex(index));
        } else if (choice < 32) {
            model.clear();
            collection->clearAllGates();
        } else if (choice < 37) {
            model.insert(below(model.size() + 1), Gate(model[index]));
            hostTakesModel();
        } else {
            std::shuffle(model.begin(), model.end(), random);
            hostTakesModel();
        }
    }

    /// Checks the rectangles that follow the list, and lets go of those whose gate is gone.
    void reviewRectangles()
    {
        for (auto *rectangle : QList(held)) {
            if (rectangle->valid() && rectangle->idxInCollection() >= 0) {
                EXPECT_EQ(toLogText(shownBy(rectangle)), toLogText(model.value(rectangle->idxInCollection())));
            }
            if (!rectangle->valid() || !model.contains(shownBy(rectangle)) || held.size() > 30) {
                held.removeOne(rectangle);
                delete rectangle;
            }
        }
    }

    const bool isPrpd = GetParam() == "PRPD";
    model::VIRDAControllerBase *controller = GetParam() == "LOMBE"
                                                 ? static_cast<model::VIRDAControllerBase *>(rig.parts(0).lombe)
                                                 : rig.root->standardModel().virdaController();
    GateCollection *collection = nullptr;
    QList<AutomationRectangle *> held;
    Gates model;
    std::mt19937 random;
};

TEST_P(RandomGates, TheHostsGatesAlwaysEqualTheModels)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        random.seed(seed);
        model.clear();
        hostTakesModel();
        reviewRectangles();
        for (int i = 0; i < 400; ++i) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << i);
            step();
            reviewRectangles();
            EXPECT_EQ(standin::describe(hostGates()), standin::describe(modelInHostUnits()));
            ASSERT_TRUE(hostGates() == modelInHostUnits() && !HasFailure());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomGates, testing::Values("PRPD", "LOMBE", "VIRDA"));

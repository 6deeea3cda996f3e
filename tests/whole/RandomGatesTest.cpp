#include <support/GateTest.h>

#include <deque>
#include <random>

namespace {

/// Few values, so that equal gates are common. The first two do not survive the way to the host's unit and back.
constexpr std::array<double, 4> pool{1.9, 3.8, 90, 180};
constexpr std::array edgeNames{"xFrom", "xTo", "yFrom", "yTo"};
constexpr std::array edgeSignals{&AutomationRectangle::xFromChanged, &AutomationRectangle::xToChanged,
                                 &AutomationRectangle::yFromChanged, &AutomationRectangle::yToChanged};

using Edges = std::array<double, 4>;

struct ModelGate
{
    Edges edges;
    int changes = 0;
    int shuffles = 0;
};
using GatePointer = std::shared_ptr<ModelGate>;

/// A rectangle in the client's hands, and what the client knows of it.
struct Held
{
    QPointer<AutomationRectangle> rectangle;
    /// Once it is gone, the rectangle is cut off.
    QPointer<GateCollection> from;
    /// Only the first collection hears every list that the host has: the others miss those that a handler replaces
    /// while the host is still telling of them, and may then tell the gates apart otherwise. So only the first one's
    /// rectangles are known to be on the model's gates.
    bool tracked;
    GatePointer gate;
    bool follows;
    /// The gate as it was read, but with the changes made through this rectangle counted in.
    ModelGate known;
    Edges heard;
    int heardIndex;
    double heardWidth = 0;
    double heardHeight = 0;
    bool heardValid = true;
    bool deleted = false;
};

} // namespace

/// Plays a client and the host against a plain list. The client also acts from inside the signals that it hears, and
/// destroys collections, rectangles and in the end the host's list on the way. Each seed has a host of its own.
/// Each action goes into the model first, because the host has it before any handler runs.
class RandomGates : public GateTest
{
protected:
    ~RandomGates() override { endSeed(); }

    int below(size_t count) { return static_cast<int>(random() % count); }

    void startSeed()
    {
        seedRig = std::make_unique<standin::Rig>();
        bringToLife(*seedRig);
        gating = seedRig->parts(0).gating;
        controller = qobject_cast<model::VIRDAControllerBase *>(listHolder(GetParam(), *seedRig));
        hostGone = false;
        hostTakes({});
        model.clear();
        // Ahead of every collection, and so of every handler.
        onHostChange([this] { followHost(); });
        diagram = diagramOver(GetParam(), *seedRig);
        first = collection = newCollection();
    }

    void endSeed()
    {
        reactionsLeft = 0;
        for (; !hands.empty(); hands.pop_front())
            delete hands.front().rectangle;
        for (const QPointer<GateCollection> &each : std::exchange(collections, {}))
            delete each;
        diagram.reset();
        seedRig.reset();
    }

    GateCollection *newCollection()
    {
        auto *made = diagram->property("gates").value<GateCollection *>();
        collections.push_back(made);
        const auto hear = [this](auto signal) {
            QObject::connect(collections.back(), signal, [this] { react(nullptr); });
        };
        hear(&QObject::destroyed);
        hear(&GateCollection::gatesChanged);
        hear(&GateCollection::gateAdded);
        hear(&GateCollection::gateRemoved);
        hear(&GateCollection::gateXFromChanged);
        hear(&GateCollection::gateXToChanged);
        hear(&GateCollection::gateYFromChanged);
        hear(&GateCollection::gateYToChanged);
        return made;
    }

    /// Inside a signal, the collections that hear the host after the first one may not have heard yet.
    bool upToDate(const GateCollection *each) const { return depth == 0 || (first && each == first); }

    /// One that lives and has heard the host, made anew at times.
    GateCollection *anyCollection()
    {
        std::erase_if(collections, [](const auto &each) { return !each; });
        if (depth > 0 && first && below(8) != 0)
            return first;
        if (depth > 0 || collections.empty() || below(8) == 0)
            return newCollection();
        return collections[below(collections.size())];
    }

    /// The first one only now and then, for the model knows its rectangles best.
    void destroyCollection()
    {
        std::erase_if(collections, [](const auto &each) { return !each; });
        if (collections.size() > 1 && below(4) != 0)
            delete collections[1 + below(collections.size() - 1)];
        else if (!collections.empty())
            delete collections.front();
    }

    /// Also from inside a signal that the loss itself sends.
    void loseHost()
    {
        hostGone = true;
        model.clear();
        const int way = isPrpd || GetParam() == "LOMBE" ? below(3) : 0;
        if (way == 0)
            delete listHolder(GetParam(), *seedRig);
        else if (way == 1)
            seedRig->som->removeChannelGroup(seedRig->node(0));
        else
            seedRig->som->removeUnit(seedRig->som->auNodes().first());
    }

    Gates modelGates() const
    {
        Gates gates;
        for (const GatePointer &gate : model)
            gates << std::make_from_tuple<Gate>(gate->edges);
        return gates;
    }

    QList<GatePointer> equalTo(const Edges &edges) const
    {
        QList<GatePointer> gates;
        std::copy_if(model.begin(), model.end(), std::back_inserter(gates),
                     [&](const GatePointer &gate) { return gate->edges == edges; });
        return gates;
    }

    QList<GatePointer> reachedThrough(const GatePointer &gate) const
    {
        return !model.contains(gate) ? QList<GatePointer>() : isPrpd ? QList{gate} : equalTo(gate->edges);
    }

    /// Null when a request through the rectangle is to be dropped.
    GatePointer gateOf(const Held &held) const
    {
        const bool counts = held.rectangle->valid() && held.from && held.tracked && !hostGone && !held.deleted
                            && model.contains(held.gate) && (held.follows || held.known.changes == held.gate->changes);
        return counts ? held.gate : nullptr;
    }

    void modelRemoves(const GatePointer &gate)
    {
        for (const GatePointer &reached : reachedThrough(gate))
            model.removeOne(reached);
    }

    void followHost()
    {
        if (hostGone)
            return;
        if (hostGates() != standin::describe(modelGates()) && !removalsToCome.empty())
            removalsToCome.back()();
        EXPECT_EQ(hostGates(), standin::describe(modelGates()));
    }

    /// For a call that runs handlers before it gets to a removal.
    void removeLater(const std::function<void()> &inModel, const std::function<void()> &call)
    {
        removalsToCome.push_back(inModel);
        call();
        removalsToCome.pop_back();
    }

    void hold(Rectangle *rectangle, GateCollection *from, int index, bool follows)
    {
        const GatePointer gate = model.at(index);
        EXPECT_EQ(shownBy(rectangle), toLogText(modelGates()[index]));
        Held *held = &hands.emplace_back(Held{own(rectangle), from, first && from == first, gate, follows, *gate,
                                              gate->edges, follows ? index : -1});
        QObject::connect(rectangle, &Rectangle::deleteInitiated, [this, held] { react(held); });
        QObject::connect(rectangle, &QObject::destroyed, [this] { react(nullptr); });

        for (size_t edge = 0; edge < edgeSignals.size(); ++edge) {
            QObject::connect(rectangle, edgeSignals[edge], [this, held, edge](double value) {
                held->heard[edge] = value;
                EXPECT_EQ(value, held->rectangle->property(edgeNames[edge]).toDouble());
                if (gateOf(*held)) {
                    EXPECT_EQ(text(value), text(held->gate->edges[edge])) << "Superseded";
                }
                react(held);
            });
        }
        QObject::connect(rectangle, &Rectangle::idxInCollectionChanged, [this, held](int index) {
            held->heardIndex = index;
            if (held->rectangle->valid() && held->tracked) {
                EXPECT_EQ(index, model.indexOf(held->gate)) << "Superseded";
            }
            react(held);
        });
        const auto hearSize = [&](auto signal, double (Rectangle::*size)() const, double *heard) {
            *heard = (rectangle->*size)();
            QObject::connect(rectangle, signal, [=, this](double value) {
                *heard = value;
                EXPECT_EQ(value, (rectangle->*size)());
                react(held);
            });
        };
        hearSize(&Rectangle::widthChanged, &Rectangle::width, &held->heardWidth);
        hearSize(&Rectangle::heightChanged, &Rectangle::height, &held->heardHeight);
        held->heardValid = rectangle->valid();
        QObject::connect(rectangle, &Rectangle::validChanged, [this, held](bool valid) {
            held->heardValid = valid;
            react(held);
        });
    }

    void read(int index)
    {
        GateCollection *from = anyCollection();
        const auto rectangles = own<Rectangle>(from->gates());
        ASSERT_EQ(rectangles.size(), model.size());
        for (int i = 0; i < rectangles.size(); ++i)
            hold(rectangles[i], from, i, true);
        hold(from->gateAtIndex(index), from, index, false);
    }

    void add()
    {
        const Edges edges{pool[below(2)], pool[2 + below(2)], 90, 180};
        if (equalTo(edges).isEmpty())
            model << std::make_shared<ModelGate>(ModelGate{edges});
        collection->addGate(edges[1], edges[0], edges[2], edges[3]);
    }

    void edit(Held &held)
    {
        const int edge = below(4);
        const double value = pool[below(4)];
        if (gateOf(held) && held.gate->edges[edge] != value) {
            ++held.known.changes;
            for (const GatePointer &gate : reachedThrough(held.gate)) {
                gate->edges[edge] = value;
                ++gate->changes;
            }
        }
        held.rectangle->setProperty(edgeNames[edge], value);
    }

    void deleteThrough(Held &held)
    {
        if (!held.rectangle->valid())
            return held.rectangle->deleteRectangle();
        held.deleted = true;
        const auto inModel = [&] {
            if (held.follows || held.known.changes == held.gate->changes)
                modelRemoves(held.gate);
        };
        removeLater(inModel, [&] { held.rectangle->deleteRectangle(); });
        // Handlers hear of the deletion ahead of the host. One that destroys the collection leaves the gate where it
        // is.
        if (held.from)
            inModel();
    }

    /// The index that a rectangle reads addresses the gate that it shows, or none, whenever it is read.
    void byIndexOf(const Held &held)
    {
        const int index = held.rectangle->idxInCollection();
        if (held.follows && held.rectangle->valid()) {
            EXPECT_EQ(index, model.indexOf(held.gate));
        }
        if (index < 0) {
            EXPECT_FALSE(collection->gateAtIndex(index) || collection->removeGateAtIndex(index));
        } else if (below(2)) {
            hold(collection->gateAtIndex(index), collection, index, false);
        } else {
            modelRemoves(GatePointer(model.value(index)));
            EXPECT_TRUE(collection->removeGateAtIndex(index));
        }
    }

    void clear()
    {
        const QList<GatePointer> doomed = model;
        const auto next = [&] { return std::find_first_of(doomed.begin(), doomed.end(), model.begin(), model.end()); };
        const QPointer clearing(collection);
        removeLater([&] { modelRemoves(next() == doomed.end() ? nullptr : *next()); },
                    [&] { clearing->clearAllGates(); });
        EXPECT_TRUE(!clearing || next() == doomed.end()) << "Unless destroyed on the way";
    }

    void letGo(Held &held)
    {
        if (below(2))
            held.rectangle->disconnect();
        delete held.rectangle;
    }

    /// Once the host's list is gone, nothing reaches it, and no collection lists a gate.
    void actWithoutHost(Held *held)
    {
        const int choice = below(6);
        if (choice == 0) {
            destroyCollection();
        } else if (choice == 1) {
            std::unique_ptr<GateCollection> late(diagram->property("gates").value<GateCollection *>());
            EXPECT_FALSE(late) << "The diagram has no list to hand out";
        } else if (held && held->rectangle && choice == 2) {
            letGo(*held);
        } else if (held && held->rectangle && choice == 3) {
            held->rectangle->deleteRectangle();
        } else if (held && held->rectangle) {
            held->rectangle->setProperty(edgeNames[below(4)], pool[below(4)]);
        }
    }

    /// Only changes that the two lists leave in no doubt about which gate is which.
    void hostActs(int index)
    {
        const GatePointer gate = model[index];
        const auto isSingle = [this](const GatePointer &other) { return equalTo(other->edges).size() == 1; };
        const int choice = below(4);
        if (choice == 0) {
            int place = below(model.size() + 1);
            while (place < model.size() && model[place]->edges == gate->edges)
                ++place;
            model.insert(place, std::make_shared<ModelGate>(*gate));
        } else if (choice == 1) {
            const Edges old = gate->edges;
            gate->edges[below(4)] = pool[below(4)];
            gate->changes += gate->edges != old;
        } else if (choice == 2) {
            for (const GatePointer &other : QList(model)) {
                if (isSingle(other) && below(2))
                    model.removeOne(other);
            }
        } else if (std::all_of(model.begin(), model.end(), isSingle)) {
            std::shuffle(model.begin(), model.end(), random);
            for (const GatePointer &other : qAsConst(model))
                ++other->shuffles;
        }
        hostTakes(modelGates());
    }

    void act(Held *held)
    {
        for (int tries = 0; tries < 5 && !hands.empty() && !(held && held->rectangle); ++tries)
            held = &hands[hands.size() - 1 - below(std::min<size_t>(hands.size(), 30))];
        // A rectangle whose collection is behind shows the old gate, and an edit to what it shows asks for nothing.
        if (held && (!held->tracked || !upToDate(held->from)))
            held = nullptr;
        if (held && held->rectangle)
            checkShown(*held);
        if (hostGone)
            return actWithoutHost(held);
        collection = anyCollection();
        const int index = model.isEmpty() ? -1 : below(model.size());
        const int choice = below(64);

        if (choice < 10 || index < 0) {
            add();
        } else if (choice < 18 || !held || !held->rectangle) {
            read(index);
        } else if (choice < 42) {
            edit(*held);
        } else if (choice < 45) {
            deleteThrough(*held);
        } else if (choice < 47) {
            // Another collection would look the gate up by its value.
            const GatePointer gate = gateOf(*held);
            modelRemoves(gate);
            EXPECT_EQ((held->from ? held->from.data() : collection)->removeGate(held->rectangle), gate != nullptr);
        } else if (choice < 48) {
            // Which of equal gates has gone, only the collection that asked knows.
            if (first && equalTo(model[index]->edges).size() > 1)
                collection = first;
            modelRemoves(GatePointer(model[index]));
            EXPECT_TRUE(collection->removeGateAtIndex(index));
        } else if (choice < 49 && first) {
            // Handlers change the list under the walk, and only the first collection tells the gates apart as the
            // model does.
            collection = first;
            clear();
        } else if (choice < 50 && !held->deleted) {
            letGo(*held);
        } else if (choice < 53 && held->from) {
            collection = held->from;
            byIndexOf(*held);
        } else if (hostMayGo && choice >= 58) {
            loseHost();
        } else if (choice < 61) {
            hostActs(index);
        } else {
            destroyCollection();
        }
        if (!hostGone) {
            EXPECT_EQ(hostGates(), standin::describe(modelGates()));
        }
    }

    void react(Held *sender)
    {
        if (reactionsLeft > 0 && !HasFailure() && below(3) == 0) {
            --reactionsLeft;
            ++depth;
            act(below(2) ? sender : nullptr);
            --depth;
        }
    }

    /// Holds in every handler too.
    void checkShown(const Held &held)
    {
        const int index = model.indexOf(held.gate);
        if (!held.from || hostGone) {
            EXPECT_FALSE(held.rectangle->valid());
        } else if (!held.tracked) {
            // Whichever gate it stands for, it shows the one at its index.
            if (const int at = held.rectangle->idxInCollection(); at >= 0) {
                EXPECT_EQ(shownBy(held.rectangle), toLogText(modelGates().value(at)));
            }
        } else if (!held.rectangle->valid()) {
            // A gate that another has overtaken counts as removed and added anew.
            EXPECT_TRUE(held.deleted || (held.follows && (index < 0 || held.known.shuffles != held.gate->shuffles))
                        || (!held.follows && (index < 0 || held.known.changes != held.gate->changes)));
        } else if (held.follows) {
            EXPECT_EQ(held.rectangle->idxInCollection(), index);
            EXPECT_EQ(shownBy(held.rectangle), toLogText(std::make_from_tuple<Gate>(held.gate->edges)));
        }
    }

    static void checkHeard(const Held &held)
    {
        EXPECT_EQ(toLogText(std::make_from_tuple<Gate>(held.heard)), shownBy(held.rectangle));
        EXPECT_EQ(held.heardIndex, held.rectangle->idxInCollection());
        EXPECT_EQ(held.heardValid, held.rectangle->valid());
        EXPECT_NEAR(held.heardWidth, held.rectangle->width(), 1e-9);
        EXPECT_NEAR(held.heardHeight, held.rectangle->height(), 1e-9);
    }

    void play(unsigned seed, int reactionsPerStep)
    {
        random.seed(seed);
        startSeed();
        for (int i = 0; i < 100 && !HasFailure(); ++i) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << i);
            reactionsLeft = reactionsPerStep;
            // Late, for little is left to do once it is gone.
            hostMayGo = i >= 90;
            act(nullptr);
            if (!hostGone) {
                EXPECT_TRUE(hostList() == inHostUnits(modelGates())) << "To the last bit";
            }
            for (const Held &held : hands) {
                if (held.rectangle) {
                    checkShown(held);
                    checkHeard(held);
                }
            }
            for (const QPointer<GateCollection> &each : collections) {
                if (each && hostGone) {
                    EXPECT_EQ(own<Rectangle>(each->gates()), QList<Rectangle *>());
                }
            }
            for (; hands.size() > 30; hands.pop_front())
                delete hands.front().rectangle;
        }
        if (!hostGone)
            shuffleEqualGatesToo();
        endSeed();
    }

    /// This leaves it open which of equal gates is which, so the client lets go of all that it holds.
    void shuffleEqualGatesToo()
    {
        reactionsLeft = 0;
        for (; !hands.empty(); hands.pop_front())
            delete hands.front().rectangle;
        const auto rectangles = own<Rectangle>(anyCollection()->gates());
        std::shuffle(model.begin(), model.end(), random);
        hostTakes(modelGates());
        for (const Rectangle *rectangle : rectangles) {
            if (rectangle->valid()) {
                EXPECT_EQ(shownBy(rectangle), toLogText(modelGates().value(rectangle->idxInCollection())));
            }
        }
        qDeleteAll(rectangles);
    }

    std::unique_ptr<standin::Rig> seedRig;
    std::unique_ptr<QObject> diagram;
    std::vector<QPointer<GateCollection>> collections;
    /// The one that the current action goes through.
    GateCollection *collection = nullptr;
    /// The one that hears the host ahead of all others, while it lives.
    QPointer<GateCollection> first;
    bool hostGone = false;
    bool hostMayGo = false;
    int depth = 0;
    QList<GatePointer> model;
    std::deque<Held> hands;
    std::vector<std::function<void()>> removalsToCome;
    int reactionsLeft = 0;
    std::mt19937 random;
};

TEST_P(RandomGates, EveryRequestReachesItsGateAndEveryRectangleShowsItsOwn)
{
    for (unsigned seed = 1; seed <= 24; ++seed)
        play(seed, seed % 4 == 0 ? 0 : 6);
}

INSTANTIATE_TEST_SUITE_P(, RandomGates, GateTest::diagrams());

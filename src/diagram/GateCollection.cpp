#include "GateCollection.h"

#include <binding/AutomationRectangle.h>
#include <binding/GateUpdater.h>
#include <binding/Values.h>

#include <numeric>

using binding::Edge;
using binding::Gate;
using binding::indexOfGate;
using binding::sameGate;
using Gates = GateCollection::Gates;
using Self = GateCollection;

namespace {

constexpr int none = -1;

/// Where each old gate stands in the new list. No two get the same place, even if they are equal.
std::vector<int> newPlaces(const Gates &old, const Gates &now)
{
    std::vector<int> places(old.size(), none);
    std::vector<bool> taken(now.size());

    // A list of the same length has been edited or reordered: what has not moved keeps its place.
    for (int i = 0; old.size() == now.size() && i < old.size(); ++i) {
        if (sameGate(old[i], now[i])) {
            places[i] = i;
            taken[i] = true;
        }
    }

    for (int i = 0; i < old.size(); ++i) {
        if (places[i] != none)
            continue;
        std::vector<int> vacant;
        for (int j = 0; j < now.size(); ++j) {
            if (!taken[j] && sameGate(now[j], old[i]))
                vacant.push_back(j);
        }
        size_t contenders = 0;
        for (int later = i; later < old.size(); ++later)
            contenders += places[later] == none && sameGate(old[later], old[i]) ? 1 : 0;

        // Of equal gates, the first are the ones that a removal takes.
        if (contenders <= vacant.size()) {
            places[i] = vacant.front();
            taken[vacant.front()] = true;
        }
    }
    return places;
}

struct Step
{
    enum { Added, Removed, Updated } kind;
    int index;
};

/// What the rectangles of the old list must be told to end up showing the new one.
std::vector<Step> stepsBetween(const Gates &old, const Gates &now)
{
    const std::vector<int> places = newPlaces(old, now);
    std::vector<Step> steps;

    // Indices into the old list, with `none` where a gate has been inserted.
    QVector<int> work(old.size());
    std::iota(work.begin(), work.end(), 0);
    const auto remove = [&](int index) {
        steps.push_back({Step::Removed, index});
        work.removeAt(index);
    };

    for (int i = 0; i < work.size();) {
        const int place = work[i] == none ? none : places[work[i]];
        if (place == none || place == i) {
            ++i;
        } else if (place > i) {
            steps.insert(steps.end(), place - i, {Step::Added, i});
            work.insert(i, place - i, none);
        } else {
            for (int before = i - 1; before >= place; --before)
                remove(before);
        }
    }
    while (work.size() > now.size())
        remove(now.size());
    for (int i = 0; i < now.size(); ++i) {
        const int origin = work.value(i, none);
        if (origin == none || !sameGate(old[origin], now[i]))
            steps.push_back({Step::Updated, i});
    }
    return steps;
}

/// A rectangle ignores a change within its tolerance, so its edges may be that far from those of its gate.
int indexOfShown(const Gates &gates, const Gate &shown)
{
    const int exact = indexOfGate(gates, shown);
    for (int i = 0; exact == none && i < gates.size(); ++i) {
        const auto near = [&](auto edge) { return binding::alike((gates[i].*edge)(), (shown.*edge)()); };
        if (near(&Gate::xFrom) && near(&Gate::xTo) && near(&Gate::yFrom) && near(&Gate::yTo))
            return i;
    }
    return exact;
}

} // namespace

GateCollection::GateCollection(const Gates &gates, QObject *parent)
    : QObject(parent)
    , m_gates(gates)
    , m_updater(new GateUpdater(this))
{}

QVariantList Self::gates()
{
    QVariantList rectangles;
    for (int i = 0; i < m_gates.size(); ++i)
        rectangles << QVariant::fromValue(makeRectangle(m_gates.at(i), i, m_updater));
    return rectangles;
}

void Self::setGates(const Gates &gates)
{
    m_waiting << gates;
    const QPointer alive(this);
    while (alive && !m_telling && !m_waiting.isEmpty()) {
        const Gates next = m_waiting.takeFirst();
        m_telling = true;
        tellRectangles(next);
        if (!alive)
            return;
        m_telling = false;
        m_gates = next;
        emit gatesChanged();
    }
}

void Self::setHostReader(std::function<Gates()> reader) { m_hostReader = std::move(reader); }

AutomationRectangle *Self::gateAtIndex(int index)
{
    return binding::inRange(index, 0, m_gates.size() - 1) ? makeRectangle(m_gates.at(index), none, nullptr) : nullptr;
}

void Self::addGate(double xFrom, double xTo, double yFrom, double yTo)
{
    if (xFrom > xTo)
        std::swap(xFrom, xTo);
    if (yFrom > yTo)
        std::swap(yFrom, yTo);
    if (const Gate gate(xFrom, xTo, yFrom, yTo); indexOfGate(m_gates, gate) == none)
        emit gateAdded(gate);
}

bool Self::removeGate(AutomationRectangle *gate)
{
    if (!gate)
        return false;
    const QPointer alive(this);
    const Gate shown(gate->xFrom(), gate->xTo(), gate->yFrom(), gate->yTo());
    moveToFirstEqualGate(gate);
    return alive && removeGateAtIndex(indexOfShown(m_gates, shown));
}

bool Self::removeGateAtIndex(int index)
{
    if (!binding::inRange(index, 0, m_gates.size() - 1))
        return false;
    // A copy: the host's answer replaces the list while the signal is under way.
    emit gateRemoved(Gate(m_gates.at(index)));
    return true;
}

void Self::clearAllGates()
{
    const QPointer alive(this);
    for (const Gate &gate : Gates(m_gates)) {
        if (alive)
            emit gateRemoved(gate);
    }
}

AutomationRectangle *Self::makeRectangle(const Gate &gate, int index, GateUpdater *updater)
{
    auto *rectangle =
        new AutomationRectangle(gate.xFrom(), gate.xTo(), gate.yFrom(), gate.yTo(), index, updater, nullptr);
    m_gateOf.insert(rectangle, gate);
    rectangle->setEditHandler(this, std::bind_front(&Self::requestEdit, this, rectangle));
    connect(rectangle, &AutomationRectangle::deleteInitiated, this, [this, rectangle] { requestRemoval(rectangle); });
    connect(rectangle, &QObject::destroyed, this, [this, rectangle] { m_gateOf.remove(rectangle); });
    return rectangle;
}

Gates Self::hostGates() const { return m_hostReader ? m_hostReader() : m_gates; }

void Self::requestEdit(AutomationRectangle *rectangle, Edge edge, double value)
{
    constexpr std::array requests{&Self::gateXFromChanged, &Self::gateXToChanged, &Self::gateYFromChanged,
                                  &Self::gateYToChanged};
    const auto stillThere = [alive = QPointer(this), rectangle] {
        return alive && alive->m_gateOf.contains(rectangle);
    };

    moveToFirstEqualGate(rectangle);
    if (!stillThere())
        return;

    const Gates before = hostGates();
    const int index = indexOfShown(before, m_gateOf[rectangle]);
    const Gate old = before.value(index, m_gateOf[rectangle]);
    if (index == none && indexOfGate(m_gates, old) == none)
        return;

    // Ahead of the request, because a client may edit again from inside the host's answer.
    m_gateOf[rectangle] = withEdge(old, edge, value);
    emit(this->*requests[static_cast<size_t>(edge)])(old, value);
    if (!stillThere() || index == none)
        return;

    // Where the host has refused or adjusted the edit, the rectangle stands for what the host made of the gate.
    if (const Gates after = hostGates();
        after.size() == before.size() && indexOfShown(after, m_gateOf[rectangle]) == none)
        m_gateOf[rectangle] = after[index];
}

void Self::requestRemoval(AutomationRectangle *rectangle)
{
    const Gates gates = hostGates();
    const Gate gate = gates.value(indexOfShown(gates, m_gateOf[rectangle]), m_gateOf[rectangle]);
    const QPointer alive(this);
    moveToFirstEqualGate(rectangle);
    if (alive)
        emit gateRemoved(gate);
}

// A request by value reaches the first of several equal gates. So that it reaches the one that this rectangle
// follows, the rectangles of the two gates trade places first.
void Self::moveToFirstEqualGate(AutomationRectangle *rectangle)
{
    const int own = rectangle->idxInCollection();
    if (m_telling || own == none || !m_gateOf.contains(rectangle))
        return;
    const int first = indexOfGate(m_gates, m_gates.value(own));
    if (first == none || first == own)
        return;

    QList<QPointer<AutomationRectangle>> moved;
    for (AutomationRectangle *other : m_gateOf.keys()) {
        if (other->m_index == own || other->m_index == first) {
            other->m_index = own + first - other->m_index;
            moved << other;
        }
    }
    for (const auto &other : qAsConst(moved)) {
        if (other)
            emit other->idxInCollectionChanged(other->m_index);
    }
}

void Self::tellRectangles(const Gates &gates)
{
    const QPointer alive(this);
    for (const auto [kind, index] : stepsBetween(m_gates, gates)) {
        if (!alive)
            return;
        if (kind == Step::Added) {
            emit m_updater->gateAdded(index);
        } else if (kind == Step::Removed) {
            emit m_updater->gateRemoved(index);
        } else {
            const Gate &gate = gates[index];
            for (auto entry = m_gateOf.begin(); entry != m_gateOf.end(); ++entry) {
                if (entry.key()->idxInCollection() == index)
                    entry.value() = gate;
            }
            emit m_updater->gateUpdated(index, gate.xFrom(), gate.xTo(), gate.yFrom(), gate.yTo());
        }
    }
}

#include "moc_GateCollection.cpp"

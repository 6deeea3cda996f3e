#include "GateCollection.h"

#include <binding/AutomationRectangle.h>
#include <binding/GateUpdater.h>
#include <binding/Wiring.h>

using binding::Edge;
using binding::Gate;
using binding::gatesOf;
using binding::GateStep;
using binding::indexOfGate;
using binding::indexOfId;
using Self = GateCollection;

namespace {

constexpr int none = -1;

/// A rectangle ignores a change within its tolerance, so its edges may be that far from those of its gate.
int indexOfShown(const Self::Gates &gates, const AutomationRectangle &rectangle)
{
    const Gate shown(rectangle.xFrom(), rectangle.xTo(), rectangle.yFrom(), rectangle.yTo());
    const int exact = indexOfGate(gates, shown, rectangle.idxInCollection());
    for (int i = 0; exact == none && i < gates.size(); ++i) {
        const auto near = [&](Edge edge) { return binding::alike(edgeOf(gates[i], edge), edgeOf(shown, edge)); };
        if (std::all_of(binding::allEdges.begin(), binding::allEdges.end(), near))
            return i;
    }
    return exact;
}

} // namespace

int Self::Claim::indexIn(const Entries &entries) const
{
    const int index = indexOfId(entries, id);
    return index != none && (!lastRevision || entries[index].revision <= *lastRevision) ? index : none;
}

GateCollection::GateCollection(const Gates &gates, QObject *parent)
    : QObject(parent)
    , m_updater(new GateUpdater(this))
{
    setGates(gates);
}

QVariantList Self::gates()
{
    QVariantList rectangles;
    for (int i = 0; i < m_listed.size(); ++i)
        rectangles << QVariant::fromValue(makeRectangle(i, true));
    return rectangles;
}

void Self::setGates(const Gates &gates)
{
    m_ledger.update(gates, std::exchange(m_meant, none));
    walkTo(m_ledger.entries());

    // All is in place, so from here on a client may do anything, and so bring on another list.
    const QPointer alive(this);
    const std::vector handedOut = m_handedOut;
    forgetDeadRectangles();
    for (const auto &[rectangle, claim] : handedOut) {
        if (rectangle)
            rectangle->announce();
    }
    if (alive)
        emit gatesChanged();
}

void Self::setHostReader(std::function<Gates()> reader) { m_hostReader = std::move(reader); }

AutomationRectangle *Self::gateAtIndex(int index)
{
    return binding::inRange(index, 0, m_listed.size() - 1) ? makeRectangle(index, false) : nullptr;
}

void Self::addGate(double xFrom, double xTo, double yFrom, double yTo)
{
    if (xFrom > xTo)
        std::swap(xFrom, xTo);
    if (yFrom > yTo)
        std::swap(yFrom, yTo);
    catchUpWithHost();
    if (const Gate gate(xFrom, xTo, yFrom, yTo); !hostHolds(gate))
        request(none, [&] { emit gateAdded(gate); });
}

bool Self::removeGate(AutomationRectangle *gate)
{
    if (!gate || !gate->valid())
        return false;
    const auto own = std::find_if(m_handedOut.begin(), m_handedOut.end(),
                                  [gate](const HandedOut &entry) { return entry.rectangle == gate; });
    return own != m_handedOut.end() ? requestRemoval(*own->claim)
                                    : removeGateAtIndex(indexOfShown(gatesOf(m_listed), *gate));
}

bool Self::removeGateAtIndex(int index)
{
    return binding::inRange(index, 0, m_listed.size() - 1) && requestRemoval({m_listed.at(index).id});
}

void Self::clearAllGates()
{
    const QPointer alive(this);
    for (const auto &entry : Entries(m_listed)) {
        if (alive)
            requestRemoval({entry.id});
    }
}

AutomationRectangle *Self::makeRectangle(int index, bool follows)
{
    const auto &[id, revision, gate] = m_listed.at(index);
    auto *rectangle = new AutomationRectangle(gate.xFrom(), gate.xTo(), gate.yFrom(), gate.yTo(),
                                              follows ? index : none, follows ? m_updater : nullptr, nullptr);
    const auto claim = std::make_shared<Claim>(Claim{id, follows ? std::nullopt : std::optional(revision)});

    rectangle->setEditHandler(this,
                              [=, this](Edge edge, double value) { requestEdit(rectangle, *claim, edge, value); });
    binding::passToHost(rectangle, &AutomationRectangle::deleteInitiated, this,
                        [claim](Self *collection) { collection->requestRemoval(*claim); });

    if (m_handedOut.size() == m_handedOut.capacity())
        forgetDeadRectangles();
    m_handedOut.push_back({rectangle, claim});
    return rectangle;
}

void Self::forgetDeadRectangles()
{
    std::erase_if(m_handedOut, [](const HandedOut &entry) { return !entry.rectangle || entry.rectangle->isRemoved(); });
}

void Self::walkTo(const Entries &entries)
{
    const auto quiet = qalvex::data::scopedAssign(m_updater->quiet, true);
    for (const auto [kind, index] : stepsBetween(std::exchange(m_listed, entries), entries)) {
        if (kind == GateStep::Added) {
            emit m_updater->gateAdded(index);
        } else if (kind == GateStep::Removed) {
            emit m_updater->gateRemoved(index);
        } else {
            const Gate &gate = entries[index].gate;
            emit m_updater->gateUpdated(index, gate.xFrom(), gate.xTo(), gate.yFrom(), gate.yTo());
        }
    }
}

void Self::catchUpWithHost()
{
    const int meant = std::exchange(m_meant, none);
    if (m_hostReader)
        m_ledger.update(m_hostReader(), meant);
}

bool Self::hostHolds(const Gate &gate) const { return indexOfGate(gatesOf(m_ledger.entries()), gate) != none; }

std::optional<Gate> Self::nameForRequest(const Claim &claim)
{
    catchUpWithHost();
    if (const int index = claim.indexIn(m_ledger.entries()); index != none)
        return m_ledger.entries()[index].gate;

    // Of a gate that the host has dropped without saying so yet, the old value is harmless unless another gate has it.
    const int listed = claim.indexIn(m_listed);
    if (listed == none || hostHolds(m_listed.at(listed).gate))
        return std::nullopt;
    return m_listed.at(listed).gate;
}

// The ledger sees the outcome by itself, before any other change can blur it.
void Self::request(int meant, const std::function<void()> &emitRequest)
{
    const QPointer alive(this);
    m_meant = meant;
    emitRequest();
    if (alive)
        catchUpWithHost();
}

void Self::requestEdit(AutomationRectangle *rectangle, Claim &claim, Edge edge, double value)
{
    constexpr std::array requests{&Self::gateXFromChanged, &Self::gateXToChanged, &Self::gateYFromChanged,
                                  &Self::gateYToChanged};
    const auto gate = nameForRequest(claim);
    if (!gate)
        return;

    // The next change is the rectangle's own. Counted ahead, because a client may edit again from inside the answer.
    const int index = claim.indexIn(m_ledger.entries());
    if (claim.lastRevision && index != none)
        claim.lastRevision = m_ledger.entries()[index].revision + 1;

    const QPointer alive(this);
    const QPointer editor(rectangle);
    request(index, [&] { emit(this->*requests[static_cast<size_t>(edge)])(*gate, value); });
    if (!alive || !editor || !m_hostReader || index == none)
        return;

    // The host may have refused or adjusted the edit.
    if (const int place = indexOfId(m_ledger.entries(), claim.id); place != none) {
        const auto &outcome = m_ledger.entries()[place];
        rectangle->overrule(edge, edgeOf(outcome.gate, edge));
        if (claim.lastRevision)
            claim.lastRevision = std::min(*claim.lastRevision, outcome.revision);
    }
}

bool Self::requestRemoval(Claim claim)
{
    const auto gate = nameForRequest(claim);
    if (gate)
        request(claim.indexIn(m_ledger.entries()), [&] { emit gateRemoved(*gate); });
    return gate.has_value();
}

#include "moc_GateCollection.cpp"

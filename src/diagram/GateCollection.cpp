#include "GateCollection.h"

#include <binding/AutomationRectangle.h>
#include <binding/Teardown.h>

#include <QHash>

using binding::Edge;
using binding::Gate;
using binding::gatesOf;
using binding::indexOfGate;
using binding::indexOfId;
using Self = GateCollection;

namespace {

constexpr int none = -1;

constexpr std::array editRequests{&Self::gateXFromChanged, &Self::gateXToChanged, &Self::gateYFromChanged,
                                  &Self::gateYToChanged};

/// A rectangle ignores a change within its tolerance, so its edges may be that far from those of its gate.
int indexOfShown(const Self::Gates &gates, const AutomationRectangle &rectangle)
{
    const Gate shown(rectangle.xFrom(), rectangle.xTo(), rectangle.yFrom(), rectangle.yTo());
    const int exact = indexOfGate(gates, shown, rectangle.idxInCollection());
    const auto near = std::find_if(gates.begin(), gates.end(), std::bind_front(binding::alikeGate, shown));
    return exact != none || near == gates.end() ? exact : static_cast<int>(near - gates.begin());
}

} // namespace

// Those that are only cut off cost no more than the others while they stay, so they go only when the list is full.
void Self::forgetDead(std::vector<HandedOut> &handedOut, bool cutOffToo)
{
    std::erase_if(handedOut, [cutOffToo](const auto &entry) {
        return !entry.rectangle || entry.rectangle->isRemoved() || (cutOffToo && !entry.rectangle->reaches());
    });
}

int Self::Claim::indexIn(const Entries &entries) const
{
    const int index = indexOfId(entries, id);
    return index != none && (!lastRevision || entries[index].revision <= *lastRevision) ? index : none;
}

GateCollection::GateCollection(const Gates &gates, QObject *parent)
    : QObject(parent)
{
    setGates(gates);
}

// Qt keeps the connections until after `destroyed`, when the rectangles tell their clients, who may well change the
// host's list.
GateCollection::~GateCollection()
{
    binding::cutOff(this, m_connections);
    cutOffRectangles();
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
    takeFromHost(gates);
    show(m_ledger.entries());
    announce();
}

void Self::setOwner(const QObject *owner, const std::function<void(const Request &)> &handler)
{
    using Tether = binding::Tether<const Request &>;
    m_owner[Request::Add] = Tether(this, &Self::gateAdded, owner, handler);
    m_owner[Request::Remove] = Tether(this, &Self::gateRemoved, owner, handler);
    for (size_t edge = 0; edge < editRequests.size(); ++edge)
        m_owner[Request::XFrom + edge] = Tether(this, editRequests[edge], owner, handler);
    m_connections << connect(owner, &QObject::destroyed, this, &Self::loseHost);
}

// With the host's list gone, there is nothing to show and nowhere to send an edit.
void Self::loseHost()
{
    cutOffRectangles();
    setGates({});
}

void Self::cutOffRectangles()
{
    for (const auto *list : {&m_following, &m_byIndex}) {
        for (const auto &[rectangle, claim] : *list) {
            if (rectangle)
                disconnect(rectangle, nullptr, this, nullptr);
        }
    }
}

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
        request({Request::Add, gate, 0.0, none});
}

bool Self::removeGate(AutomationRectangle *gate)
{
    if (!gate || !gate->valid())
        return false;
    for (const auto *list : {&m_following, &m_byIndex}) {
        const auto own =
            std::find_if(list->begin(), list->end(), [gate](const auto &entry) { return entry.rectangle == gate; });
        if (own != list->end())
            return requestRemoval(*own->claim);
    }
    return removeGateAtIndex(indexOfShown(gatesOf(m_listed), *gate));
}

bool Self::removeGateAtIndex(int index)
{
    return binding::inRange(index, 0, m_listed.size() - 1) && requestRemoval({m_listed.at(index).id});
}

void Self::clearAllGates()
{
    auto turn = binding::inTurn(this);
    for (const auto &entry : Entries(m_listed))
        turn.then([&] { requestRemoval({entry.id}); });
}

AutomationRectangle *Self::makeRectangle(int index, bool follows)
{
    const auto &[id, revision, gate] = m_listed.at(index);
    auto *rectangle = new AutomationRectangle(gate.xFrom(), gate.xTo(), gate.yFrom(), gate.yTo(),
                                              follows ? index : none, nullptr, nullptr);
    const auto claim = std::make_shared<Claim>(Claim{id, follows ? std::nullopt : std::optional(revision), gate});
    rectangle->setOwner(
        this, [=, this](Edge edge, double value) { requestEdit(rectangle, *claim, edge, value); },
        [this, claim] { requestRemoval(*claim); }, [this] { return !hostGone(); });

    std::vector<HandedOut> &list = follows ? m_following : m_byIndex;
    if (list.size() == list.capacity() && !m_announcing)
        forgetDead(list, true);
    list.push_back({rectangle, claim});
    return rectangle;
}

// A rectangle stands for its gate's place as much as for the gate: of the gates that stay, one that a gate from
// further down the old list now goes before has been overtaken, and its rectangles let go of it.
void Self::show(const Entries &entries)
{
    QHash<quint64, int> places;
    places.reserve(entries.size());
    for (int j = 0; j < entries.size(); ++j)
        places.insert(entries[j].id, j);
    QSet<quint64> overtaken;
    for (int i = m_listed.size() - 1, nearest = entries.size(); i >= 0; --i) {
        const int place = places.value(m_listed[i].id, none);
        if (place != none && place > nearest)
            overtaken.insert(m_listed[i].id);
        else if (place != none)
            nearest = place;
    }
    m_listed = entries;

    // One that does not follow reaches its gate no more once something else has changed it.
    for (const auto &[rectangle, claim] : m_byIndex) {
        if (rectangle && !rectangle->isRemoved() && claim->indexIn(entries) == none)
            rectangle->showRemoval();
    }
    for (const auto &[rectangle, claim] : m_following) {
        const int place = places.value(claim->id, none);
        if (!rectangle || rectangle->isRemoved()) {
            continue;
        } else if (place == none || overtaken.contains(claim->id)) {
            rectangle->showRemoval();
        } else {
            const Gate &gate = entries[place].gate;
            rectangle->showGate(place, {gate.xFrom(), gate.xTo(), gate.yFrom(), gate.yTo()});
        }
    }
}

// A list that comes while the rectangles are being told of this one is shown at once and announced by the outer call,
// so that a client's edits nest only one deep however many rectangles it edits. The list's own signal carries no
// value, so one that comes from inside it may well nest.
void Self::announce()
{
    m_behind = true;
    if (m_announcing)
        return;
    auto turn = binding::inTurn(this);
    m_announcing = true;
    while (std::exchange(m_behind, false)) {
        // Each has taken its new state already, so each tells its clients, even once the collection is gone.
        std::vector handedOut = m_following;
        handedOut.insert(handedOut.end(), m_byIndex.begin(), m_byIndex.end());
        for (const auto &[rectangle, claim] : handedOut) {
            if (rectangle)
                rectangle->announce();
        }
        if (!turn)
            return;
    }
    m_announcing = false;
    forgetDead(m_following, false);
    forgetDead(m_byIndex, false);
    turn.tell(&Self::gatesChanged);
}

// A change of a gate while a rectangle that does not follow it asks for edges is that rectangle's own if it is what
// the rectangle asked for. A receiver ahead of this collection may have changed more, or the same edge otherwise.
void Self::takeFromHost(const Gates &gates)
{
    m_ledger.update(gates, std::exchange(m_suspect, {}));
    for (const Asking &asking : m_asking) {
        Claim &claim = *asking.claim;
        const int index = indexOfId(m_ledger.entries(), claim.id);
        if (index == none || m_ledger.entries()[index].revision <= *claim.lastRevision)
            continue;
        const binding::GateLedger::Entry &entry = m_ledger.entries()[index];
        const auto isOwn = [&](Edge edge) {
            const double now = edgeOf(entry.gate, edge);
            return binding::identical(edgeOf(claim.known, edge), now)
                   || std::any_of(m_asking.begin(), m_asking.end(), [&](const Asking &other) {
                          return other.claim == &claim && other.edge == edge && binding::alike(other.value, now);
                      });
        };
        if (std::all_of(binding::allEdges.begin(), binding::allEdges.end(), isOwn)) {
            claim.lastRevision = entry.revision;
            claim.known = entry.gate;
        }
    }
}

void Self::catchUpWithHost()
{
    if (m_hostReader)
        takeFromHost(m_hostReader());
    else
        m_suspect = {};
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

// The owner hears it first; the ledger then sees the outcome by itself, before any other change can blur it.
void Self::request(const Request &request)
{
    m_suspect = {request.meant, request.kind == Request::Remove};
    if (request.kind >= Request::XFrom)
        m_suspect.becomes =
            binding::withEdge(request.gate, static_cast<Edge>(request.kind - Request::XFrom), request.value);
    binding::inTurn(this)
        .then([&] { m_owner.at(request.kind)(request); })
        .then([&] {
            m_suspect = {};
            if (request.kind == Request::Add)
                emit gateAdded(request.gate);
            else if (request.kind == Request::Remove)
                emit gateRemoved(request.gate);
            else
                emit(this->*editRequests[request.kind - Request::XFrom])(request.gate, request.value);
        })
        .then([this] { catchUpWithHost(); });
}

void Self::requestEdit(AutomationRectangle *rectangle, Claim &claim, Edge edge, double value)
{
    const auto gate = nameForRequest(claim);
    const int index = claim.indexIn(m_ledger.entries());
    // The host no longer holds its gate, or something else has changed it, and the list that says so has not come yet.
    if (index == none && m_hostReader)
        rectangle->showRemoval();
    if (!gate)
        return;
    const QPointer editor(rectangle);
    if (claim.lastRevision)
        m_asking.push_back({&claim, edge, value});
    binding::inTurn(this)
        .then([&] {
            request({static_cast<Request::Kind>(Request::XFrom + static_cast<int>(edge)), *gate, value, index});
        })
        .then([&] {
            if (claim.lastRevision)
                m_asking.pop_back();
            if (!editor || !m_hostReader || index == none)
                return;
            // The host may have refused or adjusted the edit.
            if (const int place = indexOfId(m_ledger.entries(), claim.id); place != none)
                rectangle->overrule(edge, edgeOf(m_ledger.entries()[place].gate, edge));
        });
}

bool Self::requestRemoval(Claim claim)
{
    const auto gate = nameForRequest(claim);
    if (gate)
        request({Request::Remove, *gate, 0.0, claim.indexIn(m_ledger.entries())});
    return gate.has_value();
}

#include "moc_GateCollection.cpp"

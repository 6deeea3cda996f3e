#include "AutomationRectangle.h"

#include <binding/GateUpdater.h>
#include <binding/Teardown.h>
#include <binding/Values.h>

using binding::allEdges;
using binding::Edge;
using qalvex::data::Store;
using Self = AutomationRectangle;

// Every signal runs a client's code, which may change, delete or destroy this rectangle. Hence each step after a signal
// waits its turn, and hence the rule: state first, signals afterwards, from one place that says what has changed since
// clients last heard.

namespace {

/// The signals that carry a value: the edges, then the width and the height.
constexpr std::array valueSignals{&Self::xFromChanged, &Self::xToChanged,   &Self::yFromChanged,
                                  &Self::yToChanged,   &Self::widthChanged, &Self::heightChanged};

size_t at(Edge edge) { return static_cast<size_t>(edge); }

/// 0 for the width and 1 for the height.
size_t axisOf(Edge edge) { return at(edge) / 2; }

size_t sizeSignal(size_t axis) { return 4 + axis; }

constexpr size_t validSignal = 6;
constexpr size_t indexSignal = 7;

double span(const std::array<double, 4> &edges, size_t axis) { return edges[2 * axis + 1] - edges[2 * axis]; }

} // namespace

AutomationRectangle::AutomationRectangle(double xFrom, double xTo, double yFrom, double yTo, int idxInCollection,
                                         GateUpdater *updater, QObject *parent)
    : AutomationRectangle(Store(true), xFrom, xTo, yFrom, yTo, idxInCollection, updater, parent)
{}

AutomationRectangle::AutomationRectangle(const Condition &source, double xFrom, double xTo, double yFrom, double yTo,
                                         int idxInCollection, GateUpdater *updater, QObject *parent)
    : AutomationRectangle(source, source, xFrom, xTo, yFrom, yTo, idxInCollection, updater, parent)
{}

AutomationRectangle::AutomationRectangle(Condition validSource, Condition editableSource, double xFrom, double xTo,
                                         double yFrom, double yTo, int idxInCollection, GateUpdater *updater,
                                         QObject *parent)
    : QObject(parent)
    , m_edges{xFrom, xTo, yFrom, yTo}
    , m_index(idxInCollection)
    , m_validSource(std::move(validSource))
    , m_editableSource(std::move(editableSource))
    , m_told{m_edges, {width(), height()}, m_index, valid()}
{
    init(updater);
}

AutomationRectangle::~AutomationRectangle()
{
    // The sources' callbacks end with their handles, before `destroyed`.
    binding::cutOff(this, m_heard);
    // An area's updater, with its validator, hears the area's owner as well. It goes ahead of `destroyed`, which cuts
    // it off at what its own connections cost, however many others the owner has. Children of a client's stay for Qt.
    qDeleteAll(findChildren<GateUpdater *>(QString(), Qt::FindDirectChildrenOnly));
}

AutomationRectangle *Self::createEmpty() { return new Self(Store(false), 0.0, 0.0, 0.0, 0.0, -1, nullptr, nullptr); }

void Self::init(GateUpdater *updater)
{
    m_validSource.subscribe([this](bool, bool) { announce(); });
    connect(this, &Self::validChanged, this, &Self::announceInvalid);
    if (!updater)
        return;
    m_heard << connect(updater, &GateUpdater::gateResurrected, this, [this](int index) {
        if (index == m_index) {
            m_deleted = false;
            announce();
        }
    });
    m_heard << connect(updater, &GateUpdater::gateUpdated, this,
                       [this](int index, double xFrom, double xTo, double yFrom, double yTo) {
                           if (index == m_index)
                               takeInTurn({xFrom, xTo, yFrom, yTo});
                       });
}

void Self::setOwner(const QObject *owner, const EditHandler &edited, std::function<void()> deleted,
                    std::function<bool()> passesOn)
{
    m_ownerPassesOn = std::move(passesOn);
    for (const Edge edge : allEdges)
        m_edited[at(edge)] = {this, valueSignals[at(edge)], owner, std::bind_front(edited, edge)};
    m_removal = {this, &Self::deleteInitiated, owner, std::move(deleted)};
    if (owner != this)
        m_heard << connect(owner, &QObject::destroyed, this, &Self::announce);
}

double Self::xFrom() const { return shown(Edge::XFrom); }
double Self::xTo() const { return shown(Edge::XTo); }
double Self::yFrom() const { return shown(Edge::YFrom); }
double Self::yTo() const { return shown(Edge::YTo); }
double Self::width() const { return xTo() - xFrom(); }
double Self::height() const { return yTo() - yFrom(); }
bool Self::valid() const { return shows(reaches()); }
bool Self::editable() const { return takesEdits(reaches()); }
int Self::idxInCollection() const { return indexIf(reaches()); }
bool Self::shows(bool reaching) const { return m_validSource.value() && !m_deleted && reaching; }
bool Self::takesEdits(bool reaching) const { return m_editableSource.value() && !m_deleted && reaching; }
int Self::indexIf(bool reaching) const { return shows(reaching) ? m_index : -1; }

bool Self::reaches() const
{
    return !m_removal.cut()
           && std::none_of(m_edited.begin(), m_edited.end(), std::mem_fn(&binding::Tether<double>::cut))
           && (!m_ownerPassesOn || m_ownerPassesOn());
}

void Self::setXFrom(double value) { edit(Edge::XFrom, value); }
void Self::setXTo(double value) { edit(Edge::XTo, value); }
void Self::setYFrom(double value) { edit(Edge::YFrom, value); }
void Self::setYTo(double value) { edit(Edge::YTo, value); }

void Self::deleteRectangle()
{
    if (!valid())
        return;
    m_deleted = true;
    m_deletion = Deletion::Asked;
    announceNow();
}

void Self::showGate(int index, const std::array<double, 4> &edges)
{
    // The collection has made sure that it still reaches it.
    m_index = index;
    if (!takesEdits(true))
        return;
    for (size_t i = 0; i < edges.size(); ++i)
        binding::remember(m_edges[i], edges[i]);
}

void Self::showRemoval() { m_deleted = true; }

double Self::shown(Edge edge) const { return valid() ? m_edges[at(edge)] : 0.0; }

void Self::edit(Edge edge, double value)
{
    if (!editable())
        return;
    // The host has nothing behind a rectangle that is not valid, so there even the stored value is news to it.
    if (!binding::remember(m_edges[at(edge)], value) && valid())
        return;
    // The owner may answer with what the host has made of it.
    binding::inTurn(this).then([&] { m_edited[at(edge)](value); }).then([&] {
        // From inside the edge's own signal, the announcement under way tells the receivers after this one, and last.
        if (!m_delivering[at(edge)])
            announceNow();
    });
}

// An area takes the host's edges one by one, each with its signals, as if a client set them.
void Self::takeInTurn(const std::array<double, 4> &edges)
{
    const auto turn = binding::inTurn(this);
    // A client that edits on hearing of one edge brings on a newer update, which the rest of this one must not undo.
    const unsigned update = ++m_updates;
    for (size_t i = 0; i < edges.size() && turn && editable() && update == m_updates; ++i) {
        binding::remember(m_edges[i], edges[i]);
        announce();
    }
}

// The host's changes wait for an announcement that is under way, so that a handler that edits, answered by the host,
// nests only once. A client's own change is announced at once, unless it comes from inside its own edge's signal.
void Self::announce()
{
    if (!m_announcing)
        announceNow();
}

void Self::announceNow()
{
    auto turn = binding::inTurn(this);
    const bool outer = !std::exchange(m_announcing, true);
    while (turn && announceNext()) {
    }
    turn.then([&] {
        if (outer)
            m_announcing = false;
    });
}

// One step at a time, in the order of removal, validity, index, deletion, edges, each edge with its size, and each
// step with the state as it is by then. The removal is asked for ahead of every signal, so that nothing a receiver does
// can lose it or undo what it does itself.
bool Self::announceNext()
{
    if (m_deletion == Deletion::Asked) {
        m_deletion = Deletion::Done;
        m_removal();
        return true;
    }
    // Nothing here changes the state until a signal goes out, and each step ends with one.
    const bool reaching = reaches();
    const bool isValid = shows(reaching);
    const int index = indexIf(reaching);
    if (!m_delivering[validSignal] && m_told.valid != isValid) {
        // Valid again, it shows the edges that clients heard last, and says nothing of them.
        if ((m_told.valid = isValid))
            m_told.sizes = {span(m_told.edges, 0), span(m_told.edges, 1)};
        deliver(validSignal, &Self::validChanged, m_told.valid);
        return true;
    }
    if (!m_delivering[indexSignal] && m_told.index != index) {
        m_told.index = index;
        deliver(indexSignal, &Self::idxInCollectionChanged, index);
        return true;
    }
    // Told last, also where a receiver of another signal deleted the rectangle: once every receiver has heard that
    // signal and what the deletion made of it.
    if (m_deletion == Deletion::Done && std::none_of(m_delivering.begin(), m_delivering.end(), std::identity())) {
        m_deletion = Deletion::None;
        emit deleteInitiated();
        return true;
    }
    if (!isValid && !takesEdits(reaching))
        return false;
    for (const Edge edge : allEdges) {
        if (!m_delivering[at(edge)] && !binding::identical(m_told.edges[at(edge)], m_edges[at(edge)])) {
            m_told.edges[at(edge)] = m_edges[at(edge)];
            if (deliverValue(at(edge), m_edges[at(edge)]))
                announceSize(axisOf(edge));
            return true;
        }
    }
    // A size changes also when its edge comes back to what clients heard before the size was last told.
    for (const size_t axis : {0, 1}) {
        if (isValid && !m_delivering[sizeSignal(axis)] && !binding::alike(m_told.sizes[axis], span(m_edges, axis))) {
            announceSize(axis);
            return true;
        }
    }
    return false;
}

void Self::announceSize(size_t axis)
{
    const auto size = [this, axis] { return axis == 0 ? width() : height(); };
    while (valid() && !m_delivering[sizeSignal(axis)] && !binding::alike(m_told.sizes[axis], size())) {
        m_told.sizes[axis] = size();
        if (!deliverValue(sizeSignal(axis), m_told.sizes[axis]))
            return;
    }
}

// Every signal goes out here. A value that comes up while its signal is being delivered, from a handler or from an
// invalidation, is left to that delivery, so that every receiver hears it after the one that it replaces.
template <class Value>
bool Self::deliver(size_t signal, void (Self::*changed)(Value), Value value)
{
    m_delivering[signal] = true;
    auto turn = binding::inTurn(this);
    turn.then([&] { emit(this->*changed)(value); }).then([&] { m_delivering[signal] = false; });
    return static_cast<bool>(turn);
}

// An edge or size that was under way when the rectangle turned invalid missed its zero.
bool Self::deliverValue(size_t signal, double value)
{
    const bool toldValid = m_told.valid;
    return deliver(signal, valueSignals[signal], value)
           && (!toldValid || m_told.valid || value == 0.0 || deliverValue(signal, 0.0));
}

// On the rectangle's own `validChanged`, and so ahead of every client: whatever clients last heard drops to zero.
void Self::announceInvalid()
{
    if (m_told.valid)
        return;
    auto turn = binding::inTurn(this);
    const Told told = m_told;
    for (const Edge edge : allEdges) {
        turn.then([&] {
            if (told.edges[at(edge)] != 0.0 && !m_delivering[at(edge)])
                deliver(at(edge), valueSignals[at(edge)], 0.0);
        });
    }
    for (const size_t axis : {0, 1}) {
        turn.then([&] {
            if (told.edges[2 * axis] != 0.0 || told.edges[2 * axis + 1] != 0.0 || told.sizes[axis] != 0.0) {
                m_told.sizes[axis] = 0.0;
                if (!m_delivering[sizeSignal(axis)])
                    deliver(sizeSignal(axis), valueSignals[sizeSignal(axis)], 0.0);
            }
        });
    }
}

#include "moc_AutomationRectangle.cpp"

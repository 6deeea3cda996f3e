#include "AutomationRectangle.h"

#include <binding/GateUpdater.h>
#include <binding/Values.h>

using binding::allEdges;
using binding::Edge;
using qalvex::data::Store;
using Self = AutomationRectangle;

// An edit or a deletion sets off signals of other objects, and a client that hears those may well destroy its
// rectangles and read new ones. Hence the `alive` checks.

namespace {

constexpr std::array edgeSignals{&Self::xFromChanged, &Self::xToChanged, &Self::yFromChanged, &Self::yToChanged};

size_t at(Edge edge) { return static_cast<size_t>(edge); }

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
{
    init(updater);
}

// A client that destroys the rectangle on hearing of its deletion still wants the gate gone.
AutomationRectangle::~AutomationRectangle() { finishDeletion(); }

AutomationRectangle *Self::createEmpty() { return new Self(Store(false), 0.0, 0.0, 0.0, 0.0, -1, nullptr, nullptr); }

void Self::init(GateUpdater *updater)
{
    m_validSource.subscribe([this](bool, bool) { m_announcedValid.sample(); });
    m_announcedValid.subscribeGuarded([this](bool valid) { emit validChanged(valid); });
    connect(this, &Self::validChanged, this, &Self::announceInvalid);
    if (!updater)
        return;

    const auto on = [this, updater](auto signal, auto takeNote) {
        connect(updater, signal, this, [=, this](int index, auto... edges) {
            takeNote(index, edges...);
            if (!updater->quiet)
                announce();
        });
    };
    on(&GateUpdater::gateRemoved, [this](int index) {
        if (index == m_index) {
            m_deleted = true;
            m_index = -1;
        } else if (index < m_index) {
            --m_index;
        }
    });
    on(&GateUpdater::gateResurrected, [this](int index) {
        if (index == m_index)
            m_deleted = false;
    });
    on(&GateUpdater::gateAdded, [this](int index) {
        if (index <= m_index)
            ++m_index;
    });
    on(&GateUpdater::gateUpdated, [this](int index, double xFrom, double xTo, double yFrom, double yTo) {
        if (index == m_index)
            m_incoming = {xFrom, xTo, yFrom, yTo};
    });
}

void Self::setEditHandler(const QObject *context, EditHandler handler, HostReader reader)
{
    m_editContext = context;
    m_editHandler = std::move(handler);
    m_hostReader = std::move(reader);
}

double Self::xFrom() const { return shown(Edge::XFrom); }
double Self::xTo() const { return shown(Edge::XTo); }
double Self::yFrom() const { return shown(Edge::YFrom); }
double Self::yTo() const { return shown(Edge::YTo); }
double Self::width() const { return xTo() - xFrom(); }
double Self::height() const { return yTo() - yFrom(); }
bool Self::valid() const { return m_validSource.value() && !m_deleted; }
bool Self::editable() const { return m_editableSource.value() && !m_deleted; }

// A client that hears of a removal can still read which gate it was.
int Self::idxInCollection() const { return m_deleted ? m_announcedIndex : m_index; }

void Self::setXFrom(double value) { setEdge(Edge::XFrom, value, Origin::Client); }
void Self::setXTo(double value) { setEdge(Edge::XTo, value, Origin::Client); }
void Self::setYFrom(double value) { setEdge(Edge::YFrom, value, Origin::Client); }
void Self::setYTo(double value) { setEdge(Edge::YTo, value, Origin::Client); }

void Self::deleteRectangle()
{
    if (!valid())
        return;
    const QPointer alive(this);
    m_deleting = true;
    m_deleted = true;
    m_announcedValid.sample();
    if (alive)
        finishDeletion();
}

void Self::finishDeletion()
{
    if (std::exchange(m_deleting, false))
        emit deleteInitiated();
}

double Self::shown(Edge edge) const { return valid() ? m_edges[at(edge)] : 0.0; }

bool Self::isNewsToHost(Edge edge, double value) const
{
    // The host has nothing behind a rectangle that is not valid.
    if (!valid())
        return true;
    const auto gate = m_hostReader ? m_hostReader() : std::nullopt;
    return gate && !binding::nearlyEqual(edgeOf(*gate, edge), value);
}

void Self::setEdge(Edge edge, double value, Origin origin)
{
    m_incoming[at(edge)].reset();
    if (!editable())
        return;

    const bool horizontal = edge == Edge::XFrom || edge == Edge::XTo;
    const auto size = horizontal ? &Self::width : &Self::height;
    const double sizeBefore = (this->*size)();
    double &stored = m_edges[at(edge)];
    // NaN and the infinities count as a change even where they stand already.
    const bool repeated = binding::identical(stored, value);
    const bool changed = binding::remember(stored, value);
    const QPointer alive(this);

    if (origin == Origin::Client && m_editContext && (changed || isNewsToHost(edge, value)))
        EditHandler{m_editHandler}(edge, value);
    else if (!changed)
        return;
    if (!alive || !editable())
        return;

    // Meanwhile a later value may have been announced, or the host may have kept the old one.
    double &announced = m_announcedEdges[at(edge)];
    if (!binding::alike(announced, stored) || (changed && repeated)) {
        announced = stored;
        emit(this->*edgeSignals[at(edge)])(stored);
    }
    if (alive && editable() && !binding::nearlyEqual(sizeBefore, (this->*size)()))
        emit(this->*(horizontal ? &Self::widthChanged : &Self::heightChanged))((this->*size)());
}

void Self::overrule(Edge edge, double value) { binding::remember(m_edges[at(edge)], value); }

void Self::announce()
{
    const QPointer alive(this);
    m_announcedValid.sample();
    if (alive && binding::remember(m_announcedIndex, m_index))
        emit idxInCollectionChanged(m_index);
    for (const Edge edge : allEdges) {
        if (alive && m_incoming[at(edge)])
            setEdge(edge, *m_incoming[at(edge)], Origin::Host);
    }
}

void Self::announceInvalid()
{
    if (valid())
        return;
    const QPointer alive(this);
    const auto dropsToZero = [edges = m_announcedEdges](Edge edge) { return edges[at(edge)] != 0.0; };
    for (const Edge edge : allEdges) {
        if (alive && dropsToZero(edge))
            emit(this->*edgeSignals[at(edge)])(shown(edge));
    }
    if (alive && (dropsToZero(Edge::XFrom) || dropsToZero(Edge::XTo)))
        emit widthChanged(width());
    if (alive && (dropsToZero(Edge::YFrom) || dropsToZero(Edge::YTo)))
        emit heightChanged(height());
}

#include "moc_AutomationRectangle.cpp"

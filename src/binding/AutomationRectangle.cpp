#include "AutomationRectangle.h"

#include <binding/GateUpdater.h>
#include <binding/Values.h>

using binding::Edge;
using qalvex::data::Store;
using Self = AutomationRectangle;

// An edit or a deletion sets off signals of other objects, and a client that hears those may well destroy its
// rectangles and read new ones. Hence the `alive` checks.

namespace {

constexpr std::array allEdges{Edge::XFrom, Edge::XTo, Edge::YFrom, Edge::YTo};
constexpr std::array edgeSignals{&Self::xFromChanged, &Self::xToChanged, &Self::yFromChanged, &Self::yToChanged};

size_t at(Edge edge) { return static_cast<size_t>(edge); }

bool andNot(bool condition, bool deleted) { return condition && !deleted; }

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
    , m_valid(derive(andNot, m_validSource, m_deleted))
    , m_editable(derive(andNot, m_editableSource, m_deleted))
{
    init(updater);
}

// A client that destroys the rectangle on hearing of its deletion still wants the gate gone.
AutomationRectangle::~AutomationRectangle() { finishDeletion(); }

AutomationRectangle *Self::createEmpty() { return new Self(Store(false), 0.0, 0.0, 0.0, 0.0, -1, nullptr, nullptr); }

void Self::init(GateUpdater *updater)
{
    m_valid.subscribeGuarded([this](bool valid) { emit validChanged(valid); });
    if (updater) {
        connect(updater, &GateUpdater::gateRemoved, this, &Self::onGateRemoved);
        connect(updater, &GateUpdater::gateResurrected, this, [this](int index) {
            if (index == m_index)
                m_deleted.set(false);
        });
        connect(updater, &GateUpdater::gateAdded, this, [this](int index) {
            if (index <= m_index)
                setIndex(m_index + 1);
        });
        connect(updater, &GateUpdater::gateUpdated, this, &Self::onGateUpdated);
    }
    connect(this, &Self::validChanged, this, &Self::announceInvalid);
}

void Self::setEditHandler(const QObject *context, EditHandler handler)
{
    m_editContext = context;
    m_editHandler = std::move(handler);
}

double Self::xFrom() const { return shown(Edge::XFrom); }
double Self::xTo() const { return shown(Edge::XTo); }
double Self::yFrom() const { return shown(Edge::YFrom); }
double Self::yTo() const { return shown(Edge::YTo); }
double Self::width() const { return xTo() - xFrom(); }
double Self::height() const { return yTo() - yFrom(); }
bool Self::valid() const { return m_valid.value(); }
int Self::idxInCollection() const { return m_index; }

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
    m_deleted.set(true);
    if (alive)
        finishDeletion();
}

void Self::finishDeletion()
{
    if (std::exchange(m_deleting, false))
        emit deleteInitiated();
}

double Self::shown(Edge edge) const { return valid() ? m_edges[at(edge)] : 0.0; }

void Self::setEdge(Edge edge, double value, Origin origin)
{
    if (!m_editable.value())
        return;

    const bool horizontal = edge == Edge::XFrom || edge == Edge::XTo;
    const auto size = horizontal ? &Self::width : &Self::height;
    const double sizeBefore = (this->*size)();
    const bool changed = binding::remember(m_edges[at(edge)], value);
    const QPointer alive(this);

    // The host has nothing behind a rectangle that is not valid, so there even the stored value is news to it.
    if (origin == Origin::Client && m_editContext && (changed || !valid()))
        EditHandler{m_editHandler}(edge, value);
    if (alive && changed)
        emit(this->*edgeSignals[at(edge)])(value);
    if (alive && changed && !binding::nearlyEqual(sizeBefore, (this->*size)()))
        emit(this->*(horizontal ? &Self::widthChanged : &Self::heightChanged))((this->*size)());
}

void Self::setIndex(int index)
{
    if (binding::remember(m_index, index))
        emit idxInCollectionChanged(index);
}

void Self::onGateUpdated(int index, double xFrom, double xTo, double yFrom, double yTo)
{
    if (index != m_index)
        return;
    const std::array values{xFrom, xTo, yFrom, yTo};
    const QPointer alive(this);
    // A client that edits on hearing of one edge brings on a newer update, which the rest of this one must not undo.
    const unsigned update = ++m_updates;
    for (const Edge edge : allEdges) {
        if (alive && update == m_updates)
            setEdge(edge, values[at(edge)], Origin::Host);
    }
}

void Self::onGateRemoved(int index)
{
    if (index < m_index) {
        setIndex(m_index - 1);
    } else if (index == m_index) {
        const QPointer alive(this);
        m_deleted.set(true);
        if (alive)
            setIndex(-1);
    }
}

void Self::announceInvalid()
{
    if (valid())
        return;
    const auto dropsToZero = [edges = m_edges](Edge edge) { return edges[at(edge)] != 0.0; };
    for (const Edge edge : allEdges) {
        if (dropsToZero(edge))
            emit(this->*edgeSignals[at(edge)])(shown(edge));
    }
    if (dropsToZero(Edge::XFrom) || dropsToZero(Edge::XTo))
        emit widthChanged(0.0);
    if (dropsToZero(Edge::YFrom) || dropsToZero(Edge::YTo))
        emit heightChanged(0.0);
}

#include "moc_AutomationRectangle.cpp"

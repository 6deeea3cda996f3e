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

/// 0 for the width and 1 for the height.
size_t axisOf(Edge edge) { return at(edge) / 2; }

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
{
    init(updater);
}

// A client that destroys the rectangle on hearing of its deletion still wants the gate gone.
AutomationRectangle::~AutomationRectangle() { finishDeletion(); }

AutomationRectangle *Self::createEmpty() { return new Self(Store(false), 0.0, 0.0, 0.0, 0.0, -1, nullptr, nullptr); }

void Self::init(GateUpdater *updater)
{
    m_validSource.subscribe([this](bool, bool) { m_heardValid.sample(); });
    m_heardValid.subscribeGuarded([this](bool valid) { emit validChanged(valid); });
    connect(this, &Self::validChanged, this, &Self::announceInvalid);
    if (!updater)
        return;

    const auto on = [this, updater](auto signal, auto takeNote) {
        connect(updater, signal, this, [=, this](int index) {
            takeNote(index);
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
    connect(updater, &GateUpdater::gateUpdated, this,
            [this, updater](int index, double xFrom, double xTo, double yFrom, double yTo) {
                if (index == m_index)
                    takeEdges({xFrom, xTo, yFrom, yTo}, updater->quiet);
            });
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
bool Self::valid() const { return m_validSource.value() && !m_deleted; }
bool Self::editable() const { return m_editableSource.value() && !m_deleted; }

// A client that hears of a removal can still read which gate it was.
int Self::idxInCollection() const { return m_deleted ? m_heardIndex : m_index; }

void Self::setXFrom(double value) { edit(Edge::XFrom, value); }
void Self::setXTo(double value) { edit(Edge::XTo, value); }
void Self::setYFrom(double value) { edit(Edge::YFrom, value); }
void Self::setYTo(double value) { edit(Edge::YTo, value); }

void Self::deleteRectangle()
{
    if (!valid())
        return;
    const QPointer alive(this);
    m_deleting = true;
    m_deleted = true;
    m_heardValid.sample();
    if (alive)
        finishDeletion();
}

void Self::finishDeletion()
{
    if (std::exchange(m_deleting, false))
        emit deleteInitiated();
}

double Self::shown(Edge edge) const { return valid() ? m_edges[at(edge)] : 0.0; }

void Self::edit(Edge edge, double value)
{
    if (!editable())
        return;
    // NaN and the infinities count as a change even where they stand already.
    const bool repeated = binding::identical(m_edges[at(edge)], value);
    const bool changed = binding::remember(m_edges[at(edge)], value);
    if (changed)
        m_due[at(edge)] = false;
    const double sizeBefore = valid() ? span(m_heardEdges, axisOf(edge)) : 0.0;

    // The host has nothing behind a rectangle that is not valid, so there even the stored value is news to it.
    const QPointer alive(this);
    if (m_editContext && (changed || !valid()))
        EditHandler{m_editHandler}(edge, value);
    // By now a later value may have been announced, or the host may have kept the old one.
    if (alive && changed && editable())
        announceEdge(edge, repeated, sizeBefore);
}

void Self::takeEdges(const std::array<double, 4> &edges, bool quietly)
{
    const QPointer alive(this);
    // A client that edits on hearing of one edge brings on a newer update, which the rest of this one must not undo.
    const unsigned update = ++m_updates;
    for (size_t i = 0; i < edges.size() && alive && editable() && update == m_updates; ++i) {
        m_due[i] |= binding::remember(m_edges[i], edges[i]);
        if (!quietly)
            announce();
    }
}

void Self::overrule(Edge edge, double value) { binding::remember(m_edges[at(edge)], value); }

void Self::announce()
{
    const QPointer alive(this);
    m_heardValid.sample();
    if (alive && binding::remember(m_heardIndex, m_index))
        emit idxInCollectionChanged(m_index);
    for (const Edge edge : allEdges) {
        if (alive && editable() && std::exchange(m_due[at(edge)], false))
            announceEdge(edge, true, span(m_heardEdges, axisOf(edge)));
    }
}

void Self::announceEdge(Edge edge, bool evenIfHeard, double sizeBefore)
{
    const size_t axis = axisOf(edge);
    bool resized = false;
    if (evenIfHeard || !binding::alike(m_heardEdges[at(edge)], m_edges[at(edge)])) {
        const QPointer alive(this);
        m_heardEdges[at(edge)] = m_edges[at(edge)];
        emit(this->*edgeSignals[at(edge)])(m_edges[at(edge)]);
        if (!alive)
            return;
        resized = !binding::nearlyEqual(sizeBefore, span(m_heardEdges, axis));
    }
    // A size goes out as it is by now, with edges that are yet to be announced, so it may also need taking back.
    if (valid() && (resized || !binding::alike(m_heardSizes[axis], span(m_edges, axis))))
        announceSize(axis);
}

void Self::announceSize(size_t axis)
{
    m_heardSizes[axis] = axis == 0 ? width() : height();
    emit(this->*(axis == 0 ? &Self::widthChanged : &Self::heightChanged))(m_heardSizes[axis]);
}

void Self::announceInvalid()
{
    if (valid())
        return;
    const QPointer alive(this);
    const auto dropsToZero = [edges = m_heardEdges](Edge edge) { return edges[at(edge)] != 0.0; };
    for (const Edge edge : allEdges) {
        if (alive && dropsToZero(edge))
            emit(this->*edgeSignals[at(edge)])(shown(edge));
    }
    for (const auto &[from, to] : {std::pair(Edge::XFrom, Edge::XTo), std::pair(Edge::YFrom, Edge::YTo)}) {
        if (alive && (dropsToZero(from) || dropsToZero(to) || m_heardSizes[axisOf(from)] != 0.0))
            announceSize(axisOf(from));
    }
}

#include "moc_AutomationRectangle.cpp"

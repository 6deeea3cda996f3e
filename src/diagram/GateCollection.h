#pragma once

#include <ScriptBridgeExport.h>
#include <binding/Gates.h>

#include <QHash>
#include <QObject>
#include <QVariant>

#include <functional>

class AutomationRectangle;
class GateUpdater;

/// The gates of one diagram. A client's changes are requests to the host; the list changes when the host answers.
/// The caller owns every rectangle, and edits through one reach the host only while the collection lives.
class SCRIPTBRIDGE_EXPORT GateCollection : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{c45135f9-69b4-4f2f-996e-54ccbed83a65}")
    Q_CLASSINFO("InterfaceID", "{9fd72ee6-140c-417d-8a59-f03807674987}")
    Q_CLASSINFO("EventsID", "{2bf7da63-2220-4e5b-b313-3bc81b350d44}")
    Q_CLASSINFO("CoClassAlias", "GateCollection")
    Q_CLASSINFO("ToSuperClass", "GateCollection")

    /// New rectangles, which follow their gates as the list changes.
    Q_PROPERTY(QVariantList gates READ gates NOTIFY gatesChanged)

public:
    using Gates = QList<qalvex::algo::pd::LogicalXYValuesSelection>;

    GateCollection(const Gates &gates, QObject *parent);

    QVariantList gates();

    /// For the owner, whenever the host's list changes.
    void setGates(const Gates &gates);

    /// For an owner whose host may be ahead of the last `setGates`: how to read its list at any moment.
    void setHostReader(std::function<Gates()> reader);

public slots:
    /// Null when out of range. This rectangle edits its gate, but does not follow changes made by others.
    AutomationRectangle *gateAtIndex(int index);
    /// Each pair of edges is put in order. A gate that is there already is not added again.
    void addGate(double xFrom, double xTo, double yFrom, double yTo);
    bool removeGate(AutomationRectangle *gate);
    bool removeGateAtIndex(int index);
    void clearAllGates();

signals:
    void gatesChanged();

    // The requests. They name a gate by its value.
    void gateAdded(const qalvex::algo::pd::LogicalXYValuesSelection &gate);
    void gateRemoved(const qalvex::algo::pd::LogicalXYValuesSelection &gate);
    void gateXFromChanged(const qalvex::algo::pd::LogicalXYValuesSelection &oldGate, double x);
    void gateXToChanged(const qalvex::algo::pd::LogicalXYValuesSelection &oldGate, double x);
    void gateYFromChanged(const qalvex::algo::pd::LogicalXYValuesSelection &oldGate, double y);
    void gateYToChanged(const qalvex::algo::pd::LogicalXYValuesSelection &oldGate, double y);

private:
    AutomationRectangle *makeRectangle(const binding::Gate &gate, int index, GateUpdater *updater);
    Gates hostGates() const;
    void requestEdit(AutomationRectangle *rectangle, binding::Edge edge, double value);
    void requestRemoval(AutomationRectangle *rectangle);
    void moveToFirstEqualGate(AutomationRectangle *rectangle);
    void tellRectangles(const Gates &gates);

    Gates m_gates;
    GateUpdater *m_updater;
    std::function<Gates()> m_hostReader;
    /// The gate that each live rectangle stands for.
    QHash<AutomationRectangle *, binding::Gate> m_gateOf;
    /// Lists that arrive while the rectangles are being told of another wait for their turn.
    QList<Gates> m_waiting;
    bool m_telling = false;
};

Q_DECLARE_METATYPE(GateCollection *)

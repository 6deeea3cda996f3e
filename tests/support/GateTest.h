/*
 * Lets one test body run against the gates of three diagrams, with the diagram's name as the test
 * parameter. The static helpers choose the host object and the options for a name on any rig,
 * while the members do so for the fixture's own rig. With PRPD the host keeps x as a fraction of
 * 360, so lists are converted on their way in and out; for the other two both sides use the same
 * numbers.
 */
#pragma once

#include <binding/AutomationRectangle.h>
#include <diagram/ChLOMBEDiagramOptions.h>
#include <diagram/ChPRPDDiagramOptions.h>
#include <diagram/GateCollection.h>
#include <diagram/VIRDADiagramOptions.h>
#include <support/Client.h>
#include <support/HostTest.h>

/// The gates of the diagram that the parameter names, with the host's list in the client's units.
class GateTest : public HostTest, public testing::WithParamInterface<QString>
{
public:
    // A name added here also needs a branch in `listHolder`, `diagramOver`, `readCollection` and
    // `controller`, since each of them treats whatever it does not recognise as VIRDA.
    static auto diagrams() { return testing::Values("PRPD", "LOMBE", "VIRDA"); }

    /// The host object that holds the diagram's list, on a rig of its own.
    static QObject *listHolder(const QString &diagram, const standin::Rig &rig)
    {
        if (diagram == "PRPD")
            return rig.parts(0).gating;
        if (diagram == "LOMBE")
            return rig.parts(0).lombe;
        return rig.root->standardModel().virdaController();
    }

    /// The options that hand out the diagram's gates, on a rig of its own.
    static std::unique_ptr<QObject> diagramOver(const QString &diagram, const standin::Rig &rig)
    {
        if (diagram == "PRPD")
            return std::make_unique<ChPRPDDiagramOptions>(rig.root, rig.node(0), nullptr);
        if (diagram == "LOMBE")
            return std::make_unique<ChLOMBEDiagramOptions>(rig.root, rig.node(0), nullptr);
        return std::make_unique<VIRDADiagramOptions>(rig.som, rig.root, nullptr);
    }

protected:
    using Gate = binding::Gate;
    using Gates = GateCollection::Gates;
    using Rectangle = AutomationRectangle;

    // By now the base has started the library on the rig, and `gating` and `controller` have been
    // looked up.
    GateTest() { bringToLife(rig); }

    // Each call builds a new channel or session wrapper and reads its way down by property name.
    // The options and the collection are both owned by the fixture, so neither leaks nor goes
    // before the test ends.
    GateCollection *readCollection()
    {
        const QVariant diagram = isPrpd                  ? channel(0)->property("prpdDiagram")
                                 : GetParam() == "LOMBE" ? channel(0)->property("lombeDiagram")
                                                         : session()->property("virdaDiagram");
        return own(own(diagram.value<QObject *>())->property("gates").value<GateCollection *>());
    }

    // Works on its own copy. For PRPD a gate from 90 to 180 becomes one from 0.25 to 0.5; y stays
    // as it is.
    Gates inHostUnits(Gates gates) const
    {
        for (Gate &gate : gates)
            gate = isPrpd ? Gate(gate.xFrom() / 360, gate.xTo() / 360, gate.yFrom(), gate.yTo()) : gate;
        return gates;
    }

    void hostTakes(const Gates &gates)
    {
        if (isPrpd)
            gating->phaseAmpGatesBecomes(inHostUnits(gates));
        else
            controller->logicalGatesBecomes(gates);
    }

    Gates hostList() const { return isPrpd ? gating->phaseAmpGates() : controller->logicalGates(); }

    // The inverse of `inHostUnits`, so that the text is in the client's units again: 0.25 reads as
    // 90.
    QString hostGates() const
    {
        Gates gates = hostList();
        for (Gate &gate : gates)
            gate = isPrpd ? Gate(gate.xFrom() * 360, gate.xTo() * 360, gate.yFrom(), gate.yTo()) : gate;
        return standin::describe(gates);
    }

    /// For as long as the context lives, or the host.
    void onHostChange(const std::function<void()> &listener, const QObject *context = nullptr)
    {
        // With the emitter itself as context, the connection lasts as long as the host object. A
        // listener that captures something shorter-lived needs a context of its own.
        if (!context)
            context = isPrpd ? static_cast<const QObject *>(gating) : controller;
        if (isPrpd)
            QObject::connect(gating, &std::remove_pointer_t<decltype(gating)>::gatesChanged, context, listener);
        else
            QObject::connect(controller, &model::VIRDAControllerBase::normalizedGatesChanged, context, listener);
    }

    static QString shownBy(const Rectangle *rectangle)
    {
        return toLogText(Gate(rectangle->xFrom(), rectangle->xTo(), rectangle->yFrom(), rectangle->yTo()));
    }

    const bool isPrpd = GetParam() == "PRPD";
    qalvex::algo::pd::PhaseAmplitudeGating *gating = rig.parts(0).gating;
    // For PRPD this is the VIRDA controller, which the helpers above leave alone because they look
    // at `isPrpd` first.
    model::VIRDAControllerBase *controller = GetParam() == "LOMBE"
                                                 ? static_cast<model::VIRDAControllerBase *>(rig.parts(0).lombe)
                                                 : rig.root->standardModel().virdaController();
};

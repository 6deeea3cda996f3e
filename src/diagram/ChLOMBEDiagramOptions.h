/*
 * Declares the script-facing settings of one channel's star diagram: what is drawn, zoom and
 * offsets, and gating. Reads go through const getters and writes through slots, while signals
 * report changes. The object holds no copy of the settings; it keeps watched pointers to a config
 * and a controller, and is valid only while both exist.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

class GateCollection;

/// One channel's diagram of the three-band measurement.
class SCRIPTBRIDGE_EXPORT ChLOMBEDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{0d486988-927d-4780-8573-c2c89622c071}")
    Q_CLASSINFO("InterfaceID", "{33ef15ef-e379-4e93-ba75-56fe6fe35751}")
    Q_CLASSINFO("EventsID", "{db63e605-1506-4f13-9dfc-f3b86b5d65aa}")
    Q_CLASSINFO("CoClassAlias", "ChLOMBEDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "ChLOMBEDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool diagramEnabled READ diagramEnabled WRITE setDiagramEnabled NOTIFY diagramEnabledChanged)
    Q_PROPERTY(double zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY zoomFactorChanged)
    Q_PROPERTY(double xOffset READ xOffset WRITE setXOffset NOTIFY xOffsetChanged)
    Q_PROPERTY(double yOffset READ yOffset WRITE setYOffset NOTIFY yOffsetChanged)
    Q_PROPERTY(bool displayLombeAxes READ displayLombeAxes WRITE setDisplayLombeAxes NOTIFY displayLombeAxesChanged)
    Q_PROPERTY(bool displayGrid READ displayGrid WRITE setDisplayGrid NOTIFY displayGridChanged)
    Q_PROPERTY(bool displayGridLabels READ displayGridLabels WRITE setDisplayGridLabels NOTIFY displayGridLabelsChanged)
    Q_PROPERTY(bool displayUnfilteredPRPD READ displayUnfilteredPRPD WRITE setDisplayUnfilteredPRPD NOTIFY
                   displayUnfilteredPRPDChanged)
    /// A new collection, owned by the caller. Null while the diagram is not enabled.
    Q_PROPERTY(GateCollection *gates READ gates CONSTANT)
    Q_PROPERTY(bool inverseGatingEnabled READ inverseGatingEnabled WRITE setInverseGatingEnabled NOTIFY
                   inverseGatingEnabledChanged)

public:
    // Either of root and node may be null. The object is then still built, but it is not valid and
    // its setters do nothing.
    ChLOMBEDiagramOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChLOMBEDiagramOptions() override;

    bool valid() const;
    // False means either switched off or not valid, so read valid() to tell the two apart. The
    // other bool getters share this double meaning.
    bool diagramEnabled() const;
    // Returns noValue while not valid, as the two offsets do.
    double zoomFactor() const;
    double xOffset() const;
    double yOffset() const;
    bool displayLombeAxes() const;
    bool displayGrid() const;
    bool displayGridLabels() const;
    bool displayUnfilteredPRPD() const;
    // The property is CONSTANT, so no signal of its own says that a new read would give another
    // result. A caller that got null can read again once diagramEnabledChanged reports true.
    GateCollection *gates() const;
    bool inverseGatingEnabled() const;

public slots:
    void setDiagramEnabled(bool enabled);
    void setZoomFactor(double zoomFactor);
    void setXOffset(double xOffset);
    void setYOffset(double yOffset);
    void setDisplayLombeAxes(bool displayLombeAxes);
    void setDisplayGrid(bool displayGrid);
    void setDisplayGridLabels(bool displayGridLabels);
    void setDisplayUnfilteredPRPD(bool displayUnfilteredPRPD);
    void setInverseGatingEnabled(bool inverseGating);
    void clearLombeDiagram();
    void clearGates();

signals:
    void validChanged(bool valid);
    void diagramEnabledChanged(bool enabled);
    void zoomFactorChanged(double zoomFactor);
    void xOffsetChanged(double xOffset);
    void yOffsetChanged(double yOffset);
    void displayLombeAxesChanged(bool displayLombeAxes);
    void displayGridChanged(bool displayGrid);
    void displayGridLabelsChanged(bool displayGridLabels);
    void displayUnfilteredPRPDChanged(bool displayUnfilteredPRPD);
    void inverseGatingEnabledChanged(bool enabled);

private:
    // Runs on each validChanged, whichever value it carries.
    void announceAll();

    // Holds the axes, grid, grid label and background flags. Neither this pointer nor the next one
    // owns its object.
    QPointer<qalvex::brisel::model::diagram::VIRDAConfiguration> m_config;
    // Found through the channel's PD event node, so it stays null for a channel without one.
    QPointer<qalvex::brisel::model::LOMBEController> m_controller;
    // Kept so that the destructor can hand the connections to binding::cutOff.
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChLOMBEDiagramOptions *)

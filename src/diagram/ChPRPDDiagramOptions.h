/*
 * Declares the script-facing settings of one channel's phase-resolved diagram: view mode,
 * amplitude limits, event display, dithering and gates. The limits exist twice, for charge and for
 * peak voltage, and both pairs can be read and written whatever the current mode. Three watched
 * pointers supply the data, and losing any of them makes the object not valid.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

class GateCollection;

/// One channel's phase-resolved PD diagram.
class SCRIPTBRIDGE_EXPORT ChPRPDDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{566b02fd-a3af-4643-b099-bbabbd7ae5b4}")
    Q_CLASSINFO("InterfaceID", "{16c42761-df99-4fc4-a9ab-2aa98e537a22}")
    Q_CLASSINFO("EventsID", "{0e6f63fc-5b44-4abc-af9f-2beac7b297ad}")
    Q_CLASSINFO("CoClassAlias", "ChPRPDDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "ChPRPDDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(PRPDViewMode viewMode READ viewMode WRITE setViewMode NOTIFY viewModeChanged)
    /// The limits of the amplitude axis in coulombs, and in volts for mV-PD mode.
    Q_PROPERTY(double qMax READ qMax WRITE setQMax NOTIFY qMaxChanged)
    Q_PROPERTY(double qMin READ qMin WRITE setQMin NOTIFY qMinChanged)
    Q_PROPERTY(double vPeakMax READ vPeakMax WRITE setVPeakMax NOTIFY vPeakMaxChanged)
    Q_PROPERTY(double vPeakMin READ vPeakMin WRITE setVPeakMin NOTIFY vPeakMinChanged)
    Q_PROPERTY(bool showPDEvents READ showPDEvents WRITE setShowPDEvents NOTIFY showPDEventsChanged)
    /// A new collection with x in degrees, owned by the caller. Null while not valid.
    Q_PROPERTY(GateCollection *gates READ gates CONSTANT)
    Q_PROPERTY(bool ditheringEnabled READ ditheringEnabled WRITE setDitheringEnabled NOTIFY ditheringEnabledChanged)

public:
    // The numbers carry meaning: for 0 to 3 the lowest bit is the logarithmic scale and the next
    // one the bipolar polarity. viewMode() and setViewMode() calculate with them, so renumbering
    // would break both.
    enum class PRPDViewMode : int {
        PRPDViewMode_Unknown = -1,
        PRPDViewMode_UnipolarLinear = 0,
        PRPDViewMode_UnipolarLogarithmic = 1,
        PRPDViewMode_BipolarLinear = 2,
        PRPDViewMode_BipolarLogarithmic = 3,
    };
    Q_ENUM(PRPDViewMode)

    ChPRPDDiagramOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChPRPDDiagramOptions() override;

    bool valid() const;
    // Unknown is returned while not valid, and also for a polarity the enum cannot express.
    PRPDViewMode viewMode() const;
    double qMax() const;
    double qMin() const;
    double vPeakMax() const;
    double vPeakMin() const;
    bool showPDEvents() const;
    // Asks for valid() alone; no enabled flag is involved.
    GateCollection *gates() const;
    bool ditheringEnabled() const;

public slots:
    // Unknown and numbers outside 0 to 3 are ignored without a signal.
    void setViewMode(PRPDViewMode mode);
    void setQMax(double value);
    void setQMin(double value);
    void setVPeakMax(double vPeakMax);
    void setVPeakMin(double vPeakMin);
    void setShowPDEvents(bool enabled);
    void setDitheringEnabled(bool enabled);

signals:
    void validChanged(bool valid);
    void viewModeChanged(PRPDViewMode mode);
    // Sent for a model change in charge mode; in another mode the same change arrives as
    // vPeakMaxChanged. Both are sent when validChanged is emitted.
    void qMaxChanged(double value);
    void qMinChanged(double value);
    void vPeakMaxChanged(double value);
    void vPeakMinChanged(double value);
    void showPDEventsChanged(bool enabled);
    void ditheringEnabledChanged(bool enabled);

private:
    void announceAll();

    QPointer<qalvex::brisel::model::diagram::ChargeDiagramModel> m_diagram;
    QPointer<qalvex::brisel::model::diagram::PRPDDiagramChannelConfig> m_config;
    // Used for gates() and for valid(), and for no other property.
    QPointer<qalvex::algo::pd::PhaseAmplitudeGating> m_gating;
    binding::Connections m_connections;
};

// Makes the pointer type known to Qt's metatype system, so that a QVariant can carry it.
Q_DECLARE_METATYPE(ChPRPDDiagramOptions *)

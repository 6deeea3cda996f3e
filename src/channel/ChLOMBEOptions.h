/*
 * Gives scripts one channel's three-band filter as properties, slots and change signals. The class
 * info carries the IDs under which ActiveQt publishes the class to COM clients, so changing them
 * breaks clients that bind by ID. The object only watches host objects it does not own, and once
 * they are gone it stays in place but reads as invalid.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

/// The three-band filter of one channel. Frequencies and bandwidths are in hertz.
class SCRIPTBRIDGE_EXPORT ChLOMBEOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{baafc6e2-3092-493e-a181-c25f24fbdeba}")
    Q_CLASSINFO("InterfaceID", "{46cfa0b0-1a5a-4f9a-972b-97ecd6b9d398}")
    Q_CLASSINFO("EventsID", "{f7afccc6-c0d1-40a1-bb04-102a62466d34}")
    Q_CLASSINFO("CoClassAlias", "ChLOMBEOptions")
    Q_CLASSINFO("ToSuperClass", "ChLOMBEOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool lombeEnabled READ lombeEnabled WRITE setLombeEnabled NOTIFY lombeEnabledChanged)
    /// This and the bandwidth are those of the channel's PD filter.
    Q_PROPERTY(double fm READ fm WRITE setFm NOTIFY fmChanged)
    Q_PROPERTY(double faux1 READ faux1 WRITE setFaux1 NOTIFY faux1Changed)
    Q_PROPERTY(double faux2 READ faux2 WRITE setFaux2 NOTIFY faux2Changed)
    Q_PROPERTY(QVariantList supportedBandwidths READ supportedBandwidths NOTIFY supportedBandwidthsChanged)
    Q_PROPERTY(double bandwidth READ bandwidth WRITE setBandwidth NOTIFY bandwidthChanged)
    /// Whether PD events come from all three bands. It is false, and ignores a write, while the filter is off.
    Q_PROPERTY(bool combinedFilterEnabled READ combinedFilterEnabled WRITE setCombinedFilterEnabled NOTIFY
                   combinedFilterEnabledChanged)
    Q_PROPERTY(double triggerThreshold READ triggerThreshold WRITE setTriggerThreshold NOTIFY triggerThresholdChanged)

public:
    // A null root is accepted and gives an object that stays invalid for its whole life. The
    // parent, if there is one, owns the object.
    ChLOMBEOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChLOMBEOptions() override;

    // Check this before trusting a plain false from the other getters, which can also mean that
    // the host objects are gone.
    bool valid() const;
    bool lombeEnabled() const;
    // Like the other double getters, this gives NaN when invalid. NaN compares unequal even to
    // itself, so test for it with an isnan function.
    double fm() const;
    double faux1() const;
    double faux2() const;
    QVariantList supportedBandwidths() const;
    double bandwidth() const;
    bool combinedFilterEnabled() const;
    double triggerThreshold() const;

public slots:
    void setLombeEnabled(bool enabled);
    void setTriggerThreshold(double triggerThreshold);
    void setFm(double value);
    void setFaux1(double value);
    void setFaux2(double value);
    void setBandwidth(double value);
    void setCombinedFilterEnabled(bool enabled);

signals:
    void validChanged(bool valid);
    void lombeEnabledChanged(bool enabled);
    void fmChanged(double value);
    void faux1Changed(double value);
    void faux2Changed(double value);
    // Carries no list, unlike the other change signals with their values; a listener has to read
    // supportedBandwidths again.
    void supportedBandwidthsChanged();
    void bandwidthChanged(double value);
    void combinedFilterEnabledChanged(bool enabled);
    void triggerThresholdChanged(double triggerThreshold);

private:
    void followFilter();
    void announceBands();
    void announceAll();

    // QPointer clears itself when its object is deleted, which is what lets valid() notice the
    // loss.
    QPointer<qalvex::brisel::model::StandardModel> m_standard;
    QPointer<qalvex::som::PDEventChannelNode> m_pdNode;
    QPointer<qalvex::brisel::model::PDFilterModel> m_filter;
    QPointer<qalvex::brisel::model::LOMBEController> m_controller;
    binding::Connections m_connections;
};

// Lets a pointer to this class travel in a QVariant.
Q_DECLARE_METATYPE(ChLOMBEOptions *)

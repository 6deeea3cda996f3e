#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

class AutomationRectangle;
class QelChannel;

/// What triggers PD localisation: the pulses of one channel within an area of the phase-resolved diagram.
/// Each read of an object gives a new one, never null, which the caller owns.
class SCRIPTBRIDGE_EXPORT PDLocalizationControls : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{3d7c9a60-a1ce-4820-9f96-845db4d20a47}")
    Q_CLASSINFO("InterfaceID", "{d1e4a4c7-e4c3-4416-a24b-73b728aafc8c}")
    Q_CLASSINFO("EventsID", "{a08357a6-c6cc-452a-893b-af6843c1fafc}")
    Q_CLASSINFO("CoClassAlias", "PDLocalizationControls")
    Q_CLASSINFO("ToSuperClass", "PDLocalizationControls")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QVariantList availableChannels READ availableChannels NOTIFY availableChannelsChanged)
    /// Matched by name. A channel that is not among the available ones is ignored.
    Q_PROPERTY(QelChannel *triggerChannel READ triggerChannel WRITE setTriggerChannel NOTIFY triggerChannelChanged)
    /// Not valid while no area is selected. The rectangle does not follow the host, and each edit sends all its edges.
    Q_PROPERTY(AutomationRectangle *areaOfInterest READ areaOfInterest NOTIFY areaOfInterestChanged)

public:
    PDLocalizationControls(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root, QObject *parent);
    ~PDLocalizationControls() override;

    bool valid() const;
    QVariantList availableChannels() const;
    QelChannel *triggerChannel() const;
    AutomationRectangle *areaOfInterest() const;

public slots:
    void setTriggerChannel(QelChannel *channel);
    /// x and width are in degrees. Unless both sizes are positive, the area becomes an empty one.
    void setAreaOfInterest(double x, double y, double width, double height);

signals:
    void validChanged(bool valid);
    void availableChannelsChanged();
    void triggerChannelChanged();
    void areaOfInterestChanged();

private:
    qalvex::brisel::model::PDLocTriggerSelectionModel *trigger() const;
    QelChannel *channelNamed(const QString &name) const;
    void announceAll();

    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<qalvex::brisel::model::StandardModel> m_standard;
    QPointer<const qalvex::som::SOM> m_som;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(PDLocalizationControls *)

#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QStringList>

/// The host's user profiles. The default one is called "<default>", also while this object is not valid.
class SCRIPTBRIDGE_EXPORT AutomationProfile : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{7101df1e-7aa4-4b67-a126-04f48fe2aef2}")
    Q_CLASSINFO("InterfaceID", "{d5f5dfa3-78d4-48fc-8bb2-a494cd27d242}")
    Q_CLASSINFO("EventsID", "{734fa69e-18b1-4b7f-8e9d-4a1f1441bf5f}")
    Q_CLASSINFO("CoClassAlias", "AutomationProfile")
    Q_CLASSINFO("ToSuperClass", "AutomationProfile")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(QStringList availableProfiles READ availableProfiles NOTIFY availableProfilesChanged)
    /// Writing the empty name is ignored.
    Q_PROPERTY(QString activeProfile READ activeProfile WRITE setActiveProfile NOTIFY activeProfileChanged)

public:
    explicit AutomationProfile(QObject *parent);
    ~AutomationProfile() override;

    void makeConnections(qalvex::brisel::model::RootModel *root);

    bool valid() const;
    QStringList availableProfiles() const;
    QString activeProfile() const;

public slots:
    void setActiveProfile(const QString &activeProfile);

signals:
    void validChanged(bool valid);
    void availableProfilesChanged();
    /// When the host switches to the default profile, this carries the host's name for it, the empty one.
    void activeProfileChanged(const QString &activeProfile);

private:
    void announceAll();

    QPointer<qalvex::brisel::model::profile::ProfileFolder> m_folder;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(AutomationProfile *)

#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

class QelChannel;

/// The host's channels. Every channel handed out is new and the caller's. A lookup that finds nothing answers one
/// that is not valid, never null.
class SCRIPTBRIDGE_EXPORT QelChannelCollection : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{d0b9d0a3-cb77-44da-929f-1da850dd1a1b}")
    Q_CLASSINFO("InterfaceID", "{4ef287dd-1991-4f47-8cf6-27236f89c2b8}")
    Q_CLASSINFO("EventsID", "{c542db22-5a49-45ee-8d05-5c05ca7859e3}")
    Q_CLASSINFO("CoClassAlias", "QelChannelCollection")
    Q_CLASSINFO("ToSuperClass", "QelChannelCollection")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// In display order. A burst of changes is announced once, 100 ms after the last.
    Q_PROPERTY(QVariantList channels READ channels NOTIFY channelsChanged)

public:
    QelChannelCollection(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root, QObject *parent);
    ~QelChannelCollection() override;

    bool valid() const;
    QVariantList channels() const;

public slots:
    // Channel numbers count from 1, the index from 0.
    QelChannel *channelByTopology(int bus, int position, int channelNumber);
    QelChannel *channelByName(const QString &name);
    QelChannel *channelAtIndex(int index);
    QelChannel *channelBySerialNumber(const QString &serialNumber, int channelNumber);

signals:
    void validChanged(bool valid);
    void channelsChanged();

private:
    QelChannel *makeChannel(const QPointer<qalvex::som::ChannelGroupNode> &node) const;

    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<const qalvex::som::SOM> m_som;
    QTimer m_debounce;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(QelChannelCollection *)

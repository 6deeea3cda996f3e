#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// The AUX port of the unit that carries a channel; the unit's channels share it.
/// Unlike elsewhere, `validChanged` comes ahead of the neutral values.
class SCRIPTBRIDGE_EXPORT ChAuxOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{4ED18E82-DD53-4F99-AF86-1DABBBF34C54}")
    Q_CLASSINFO("InterfaceID", "{71C54B82-4C0A-4D6A-93CE-BDEBBBD245A3}")
    Q_CLASSINFO("EventsID", "{ABEA0416-9C53-4338-976E-E7C4BC0EF3FD}")
    Q_CLASSINFO("CoClassAlias", "ChAuxOptions")
    Q_CLASSINFO("ToSuperClass", "ChAuxOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool deviceConnected READ deviceConnected NOTIFY deviceConnectedChanged)
    /// Of the connected device.
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)

public:
    ChAuxOptions(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
                 qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChAuxOptions() override;

    bool valid() const;
    bool deviceConnected() const;
    QString serialNumber() const;

public slots:
    /// A command takes four data bytes. Any other number is logged as a warning and sent all the same.
    void sendCommand(uchar cmd, const QByteArray &data);

signals:
    void validChanged(bool value);
    void deviceConnectedChanged(bool value);
    /// The four data bytes of each command that the unit receives.
    void dataChanged(const QByteArray &receivedData);
    void serialNumberChanged(const QString &serialNumber);

private slots:
    void onValidChanged();

private:
    QPointer<qalvex::brisel::model::StandardModel> m_standard;
    QPointer<qalvex::som::IAuxChannel> m_channel;
    binding::Connections m_connections;
};

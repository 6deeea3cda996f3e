#pragma once

#include <ScriptBridgeExport.h>
#include <basekit/Devices.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>
#include <topokit/SOMAddress.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

/// One instrument, live or replayed.
class SCRIPTBRIDGE_EXPORT QelAcquisitionUnit : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{076FAF13-A88A-4153-940E-F70953BB994C}")
    Q_CLASSINFO("InterfaceID", "{168E8457-572E-4818-A583-F480B20E327B}")
    Q_CLASSINFO("EventsID", "{F6A7B819-E399-4C88-A6BA-B515FD4B6D8D}")
    Q_CLASSINFO("CoClassAlias", "QelAcquisitionUnit")
    Q_CLASSINFO("ToSuperClass", "QelAcquisitionUnit")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// [bus, position on the bus], or empty when not known.
    Q_PROPERTY(QVariantList topology READ topology CONSTANT)
    Q_PROPERTY(QString serialNumber READ serialNumber CONSTANT)
    /// 0 for a kind of instrument that is not known.
    Q_PROPERTY(int numChannels READ numChannels CONSTANT)
    /// One QelChannelType per channel, as an integer.
    Q_PROPERTY(QVariantList channelTypes READ channelTypes NOTIFY channelTypesChanged)

public:
    enum QelChannelType : int {
        QelChannelType_Disabled = 0,
        QelChannelType_Measurement = 1,
        QelChannelType_Gating = 2,
    };
    Q_ENUM(QelChannelType)

    explicit QelAcquisitionUnit(QObject *parent);
    ~QelAcquisitionUnit() override;

    /// A null system object model or root model leaves the one held; a null node unbinds.
    void makeConnections(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
                         qalvex::som::AcquisitionUnitNode *node);
    /// For its makers: a connection that a binding anew leaves standing, and that the unit's end cuts.
    void keepAcrossBindings(const QMetaObject::Connection &connection) { m_makers << connection; }
    QPointer<qalvex::som::AcquisitionUnitNode> auNode() const;

    bool valid() const;
    QVariantList topology() const;
    QString serialNumber() const;
    int numChannels() const;
    QVariantList channelTypes() const;

public slots:
    /// Channels count from 1. Answers whether the host allows the change. Either way it runs the event loop for
    /// 100 ms before it returns, to let the host settle.
    bool setChannelType(int channelIndex, QelChannelType channelType);

signals:
    void validChanged(bool valid);
    void channelTypesChanged();

private:
    qalvex::devices::SerialNumber _serialNumber() const;
    qalvex::som::SOMAddress makeAddress(int channelIndex) const;
    bool requestChannelType(int channelIndex, QelChannelType channelType);

    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::RootModel> m_root;
    qalvex::som::SOMAddress m_address;
    binding::Connections m_connections;
    binding::Connections m_makers;
    QPointer<qalvex::som::AcquisitionUnitNode> m_node;
};

Q_DECLARE_METATYPE(QelAcquisitionUnit *)

#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

class QelAcquisitionUnit;

/// The host's instruments. Every unit handed out is new and the caller's. A lookup that finds nothing answers one that
/// is not valid, never null.
class SCRIPTBRIDGE_EXPORT QelAcquisitionUnitCollection : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{66424881-1301-4D09-9FC1-9387B8ED9DC0}")
    Q_CLASSINFO("InterfaceID", "{D270BCB8-FE70-4559-8DE9-C797E62339AC}")
    Q_CLASSINFO("EventsID", "{440923AE-1D5F-477C-A1B6-F47F07DCF370}")
    Q_CLASSINFO("CoClassAlias", "QelAcquisitionUnitCollection")
    Q_CLASSINFO("ToSuperClass", "QelAcquisitionUnitCollection")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// By bus and position. A burst of changes is announced once, 100 ms after the last.
    Q_PROPERTY(QVariantList acquisitionUnits READ acquisitionUnits NOTIFY acquisitionUnitsChanged)

public:
    QelAcquisitionUnitCollection(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root, QObject *parent);
    ~QelAcquisitionUnitCollection() override;

    bool valid() const;
    QVariantList acquisitionUnits() const;

public slots:
    QelAcquisitionUnit *acquisitionUnitByTopology(int bus, int position);
    QelAcquisitionUnit *acquisitionUnitBySerialNumber(const QString &serialNumber);

signals:
    void validChanged(bool valid);
    void acquisitionUnitsChanged();

private:
    QelAcquisitionUnit *makeNewAu(const QPointer<qalvex::som::AcquisitionUnitNode> &node) const;

    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<const qalvex::som::SOM> m_som;
    QTimer m_debounce;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(QelAcquisitionUnitCollection *)

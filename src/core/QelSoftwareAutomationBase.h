#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>

#include <QObject>
#include <QPointer>

class SCRIPTBRIDGE_EXPORT QelSoftwareAutomationBase : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString __webInterfaceId READ webInterfaceId CONSTANT)

public:
    QString webInterfaceId() const;

protected:
    QelSoftwareAutomationBase(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
                              qalvex::brisel::viewmodel::RootViewModel *view);

    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<qalvex::brisel::viewmodel::RootViewModel> m_view;
};

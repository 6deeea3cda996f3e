#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <memory>

class QelSoftware;

namespace qalvex::brisel {

/// How the host starts and stops the library, from its GUI thread. Starts are counted.
class SCRIPTBRIDGE_EXPORT ScriptBridge
{
public:
    /// Only the first of several starts uses its arguments. Any host object may be null, and stays the host's.
    /// Of the plug-ins, those that implement IAutomationPlugin add root objects.
    static void initialize(const som::SOM *som, model::RootModel *root, viewmodel::RootViewModel *view,
                           const QList<QObject *> &plugins);

    /// The stop that balances the first start deletes the root object. One without a start is ignored.
    static void deinitialize();

    /// The root object, null while the library is not started, followed by those of the plug-ins.
    static QList<QPointer<QObject>> rootObjects();

    /// The name of every class that a client can reach from the root objects.
    static QStringList automatableTypes();

private:
    static std::atomic<unsigned int> _initCount;
    static std::unique_ptr<QelSoftware> _ROOT_OBJECT;
    static QList<QPointer<QObject>> _pluginRoots;
    static QStringList _automatableTypes;
};

} // namespace qalvex::brisel

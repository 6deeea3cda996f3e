// The least a host does: start the library, take its root object, stop it.
#include <core/QelMeasurementSession.h>
#include <core/QelSoftware.h>
#include <entry/ScriptBridge.h>
#include <qelcore/RootModel.h>
#include <qelcore/ViewModels.h>

#include <QCoreApplication>

#include <iostream>

using qalvex::brisel::ScriptBridge;

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    // The root model is given the address of som, so som is declared first: locals are destroyed
    // in reverse order, and som outlives root.
    qalvex::som::SOM som;
    qalvex::brisel::model::RootModel root(&som);
    qalvex::brisel::viewmodel::RootViewModel view;

    ScriptBridge::initialize(&som, &root, &view, {});
    const auto *software = qobject_cast<QelSoftware *>(ScriptBridge::rootObjects().first());
    // The unique_ptr makes main the owner of the session and, being declared after the models,
    // deletes it before them.
    const std::unique_ptr<QelMeasurementSession> session(software->measurementSession());
    std::cout << ScriptBridge::automatableTypes().size() << " classes, " << (session->online() ? "online" : "offline")
              << '\n';
    ScriptBridge::deinitialize();
}

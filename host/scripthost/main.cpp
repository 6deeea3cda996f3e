/*
 * Runs the script named by the single argument and exits with 0 if it ended without an uncaught
 * error, 1 if not, and 2 if it could not be read.
 */
#include "ScriptRunner.h"

#include <entry/ScriptBridge.h>
#include <rig/Application.h>
#include <rig/LiveValues.h>

#include <QFile>

#include <iostream>

using qalvex::brisel::ScriptBridge;

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: scripthost FILE.js\n";
        return 2;
    }
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot read " << argv[1] << ": " << file.errorString().toStdString() << '\n';
        return 2;
    }

    const auto application = standin::makeApplication(argc, argv);
    QCoreApplication::setApplicationVersion("1.0 (stand-in)");

    const standin::Rig rig;
    const standin::LiveValues liveValues(rig);

    ScriptBridge::initialize(rig.som, rig.root, rig.view, {});
    ScriptRunner runner;
    // Connected before the run, which returns only once the script is over. Flushes each line, so
    // that output shows while the script still runs.
    QObject::connect(&runner, &ScriptRunner::printed, &runner,
                     [](const QString &line) { std::cout << line.toStdString() << std::endl; });
    // The bytes become a QString as UTF-8.
    const bool succeeded = runner.run(file.fileName(), file.readAll(), ScriptBridge::rootObjects().first(),
                                      ScriptBridge::automatableTypes());
    // Only after the run, which has by then destroyed its engine.
    ScriptBridge::deinitialize();
    return succeeded ? 0 : 1;
}

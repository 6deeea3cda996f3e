#include "ScriptRunner.h"

#include "ClassEnums.h"
#include "ErrorReporter.h"
#include "Ownership.h"
#include "RunnerBridge.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSEngine>
#include <QQmlEngine>

using namespace scripthost;

namespace {

/// Starts the script from a signal, since only of a function that it calls from one does the engine tell where an
/// uncaught value was thrown.
class Starter : public QObject
{
    Q_OBJECT

signals:
    void started();
};

} // namespace

bool ScriptRunner::run(const QString &fileName, const QString &source, QObject *root, const QStringList &types)
{
    ErrorReporter errors(fileName, source);
    Ownership ownership(root, [this](QObject *object) { emit adopted(object); });
    {
        QJSEngine engine;
        errors.attach(engine);
        // Destroyed before the engine, to which what the slots hold belongs.
        QObject slotHandlers;
        ownership.start(engine);
        RunnerBridge bridge(*this, engine, ownership, errors, slotHandlers);
        QQmlEngine::setObjectOwnership(&bridge, QQmlEngine::CppOwnership);
        Starter starter;
        QQmlEngine::setObjectOwnership(&starter, QQmlEngine::CppOwnership);

        // Parsed alone first, as a program, so that braces that close more than they open cannot end the function
        // below early and run the rest outside it. As eval code inside a function, which keeps what it declares, and
        // which runs nothing past its first statement, on the source's first line.
        const QJSValue parsed =
            engine.evaluate("(function (source) { eval('throw 0;' + source); })", runnerUrl).call({source});
        // As a function, so that runner.js can start it once the globals are there.
        const QJSValue script =
            parsed.isError() ? QJSValue() : engine.evaluate("(function () {" + source + "\n})", scriptUrl);
        if (parsed.isError()) {
            errors.refuse(parsed);
        } else if (script.isError()) {
            errors.fail(script);
        } else {
            QFile runner(":/runner.js");
            runner.open(QIODevice::ReadOnly);
            // What it answers runs the promise callbacks that the script left.
            QJSValue finish =
                engine.evaluate(runner.readAll(), runnerUrl)
                    .call({engine.newQObject(&bridge), engine.globalObject(), engine.newQObject(root), script,
                           engine.newQObject(&starter), engine.toScriptValue(enumMembersOf(types))});
            if (finish.isError()) {
                errors.fail(finish);
            } else {
                emit starter.started();
                errors.settle();
            }
            if (!errors.hasFailed()) {
                const QJSValue finished = finish.call();
                if (finished.isError())
                    errors.fail(finished);
            }
        }
        errors.detach();
    }
    ownership.end();
    // The event loop runs no more. What the host was left to do, such as a screenshot asked for without a wait, goes
    // first: every deletion of an object with work posted looks through all that is posted. Then what the library left
    // to be deleted.
    QCoreApplication::removePostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !errors.hasFailed();
}

#include "ScriptRunner.moc"

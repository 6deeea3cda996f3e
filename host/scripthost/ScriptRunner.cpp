#include "ScriptRunner.h"

#include <QEventLoop>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTimer>

#include <iostream>

namespace {

// What the engine is told the script is called. It would turn a real path into a URL.
const QString scriptUrl = "client:script";

/// The line in the script itself, also for an error that arose below it. Empty when something else was thrown.
QString lineOf(const QJSValue &error)
{
    if (!error.isError())
        return {};
    if (error.property("fileName").toString() == scriptUrl)
        return error.property("lineNumber").toString();
    return QRegularExpression(scriptUrl + ":(\\d+)").match(error.property("stack").toString()).captured(1);
}

} // namespace

bool ScriptRunner::run(const QString &fileName, const QString &source, QObject *root)
{
    m_fileName = fileName;
    m_root = root;
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);

    // As a function, so that runner.js can catch whatever it throws.
    const QJSValue script = m_engine.evaluate("(function () {" + source + "\n})", scriptUrl);
    if (script.isError()) {
        fail(script);
        return false;
    }

    QFile runner(":/runner.js");
    runner.open(QIODevice::ReadOnly);
    const QJSValue result =
        m_engine.evaluate(runner.readAll(), "runner.js")
            .call({m_engine.newQObject(this), m_engine.globalObject(), m_engine.newQObject(root), script});
    if (result.isError())
        fail(result);
    return !m_failed;
}

bool ScriptRunner::adopt(const QJSValue &value)
{
    QObject *object = value.toQObject();
    if (object && object != m_root) {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        object->setParent(&m_adopted);
    }
    return object != nullptr;
}

void ScriptRunner::print(const QString &line) { std::cout << line.toStdString() << std::endl; }

void ScriptRunner::wait(int milliseconds)
{
    QEventLoop loop;
    connect(this, &ScriptRunner::failed, &loop, &QEventLoop::quit);
    QTimer::singleShot(std::max(milliseconds, 0), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void ScriptRunner::fail(const QJSValue &error)
{
    if (m_failed)
        return;
    m_failed = true;

    const QString line = lineOf(error);
    const QString place = line.isEmpty() ? m_fileName : m_fileName + ':' + line;
    std::cerr << place.toStdString() << ": " << error.toString().toStdString() << std::endl;

    // The error may have arisen in a signal handler, below the rest of the script.
    m_engine.setInterrupted(true);
    emit failed();
}

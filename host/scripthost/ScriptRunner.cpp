#include "ScriptRunner.h"

#include <QEventLoop>
#include <QFile>
#include <QMetaMethod>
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

/// The engine calls a slot with whatever it is given, and makes up a zero for what it cannot convert.
bool fits(const QJSValue &value, int type)
{
    const auto flags = QMetaType::typeFlags(type);
    if (flags & QMetaType::PointerToQObject)
        return value.isNull() || QMetaType::metaObjectForType(type)->cast(value.toQObject());
    // A class's own enum is written bare in its slots, and is not registered under that name.
    if (type == QMetaType::UnknownType || flags & QMetaType::IsEnumeration)
        return value.isNumber();

    switch (type) {
    case QMetaType::Bool: // "false" would become true.
        return value.isBool() || value.isNumber() || value.isNull();
    case QMetaType::QByteArray: // A number would become its digits.
        return value.isString() || value.toVariant().userType() == type;
    default:
        return (type == QMetaType::QString && value.isNull()) || (type == QMetaType::QDate && value.isDate())
               || value.toVariant().convert(type);
    }
}

QString describe(const QJSValue &value)
{
    if (value.isString())
        return '"' + value.toString() + '"';
    return value.isArray() ? "an array" : value.toString();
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

bool ScriptRunner::hasProperty(QObject *object, const QString &name) const
{
    return object->metaObject()->indexOfProperty(name.toUtf8()) >= 0;
}

QString ScriptRunner::mismatch(QObject *object, const QString &name, const QJSValue &arguments) const
{
    const QByteArray wanted = name.toUtf8();
    const int count = arguments.property("length").toInt();
    for (int index = 0; index < object->metaObject()->methodCount(); ++index) {
        // No slot is overloaded, and the engine itself refuses too few arguments.
        const QMetaMethod method = object->metaObject()->method(index);
        if (method.name() != wanted)
            continue;
        for (int i = 0; i < std::min(count, method.parameterCount()); ++i) {
            if (const QJSValue value = arguments.property(i); !fits(value, method.parameterType(i))) {
                return QString("Argument %1 of %2 must be %3, not %4")
                    .arg(QString::number(i + 1), name, QString(method.parameterTypes().at(i)), describe(value));
            }
        }
    }
    return {};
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

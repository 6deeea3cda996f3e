/*
 * Renders the Qt meta-object of every type that ScriptBridge lists as automatable into text and
 * compares it with a file named after the type. The overload for a whole class joins the lines
 * that the others make for its enums, properties and methods, in meta-object order, so a moved
 * member shows up as well as a renamed one. With WRITE_INTERFACE set, the file is first
 * overwritten with the current text and then read back through the same comparison.
 */
#include <entry/ScriptBridge.h>
#include <support/HostTest.h>

#include <QFile>
#include <QMetaProperty>

// Compiled clients and type libraries depend on every name, type and position in a class's interface, so each is
// pinned in a text file. After a deliberate change, run this test with WRITE_INTERFACE=1 and review the difference.

namespace {

QString describe(const QMetaProperty &property)
{
    QString line = QString("property %1 %2").arg(property.typeName(), property.name());
    if (property.isWritable())
        line += " writable";
    if (property.isConstant())
        line += " constant";
    if (property.hasNotifySignal())
        line += " -> " + property.notifySignal().name();
    return line;
}

QString describe(const QMetaMethod &method)
{
    Texts parameters;
    // A parameter without a name leaves a trailing space after its type, which trimmed() drops.
    for (int i = 0; i < method.parameterCount(); ++i)
        parameters << (method.parameterTypes()[i] + ' ' + method.parameterNames()[i]).trimmed();
    // The three words follow QMetaMethod::MethodType from 0 to 2. Constructor, 3, cannot occur
    // here because QMetaObject::method() does not list constructors.
    return QString("%1%2 %3 %4(%5)")
        .arg(method.access() == QMetaMethod::Public ? "" : "private ",
             Texts{"method", "signal", "slot"}[method.methodType()], method.typeName(), method.name(),
             parameters.join(", "));
}

QString describe(const QMetaEnum &enumeration)
{
    QString lines = QString(enumeration.isScoped() ? "enum class " : "enum ") + enumeration.name();
    for (int i = 0; i < enumeration.keyCount(); ++i)
        lines += QString("\n    %1 = %2").arg(enumeration.key(i)).arg(enumeration.value(i));
    return lines;
}

QString describe(const QMetaObject &meta)
{
    Texts lines{QString("class %1 : %2").arg(meta.className(), meta.superClass()->className())};
    for (int i = 0; i < meta.classInfoCount(); ++i)
        lines << QString("info %1 %2").arg(meta.classInfo(i).name(), meta.classInfo(i).value());
    for (int i = 0; i < meta.enumeratorCount(); ++i)
        lines << describe(meta.enumerator(i));
    // Counting from QObject's own totals leaves out objectName, destroyed and the like, yet keeps
    // what a base class in between declares.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i)
        lines << describe(meta.property(i));
    for (int i = QObject::staticMetaObject.methodCount(); i < meta.methodCount(); ++i)
        lines << describe(meta.method(i));
    return lines.join('\n') + '\n';
}

} // namespace

using Interface = HostTest;

TEST_F(Interface, EveryClassHasExactlyItsPublishedInterface)
{
    for (const QString &name : qalvex::brisel::ScriptBridge::automatableTypes()) {
        const QMetaObject *meta = QMetaType::metaObjectForType(QMetaType::type(qPrintable(name + '*')));
        ASSERT_TRUE(meta) << qPrintable(name);

        QFile file(INTERFACE_DIR "/" + name + ".txt");
        if (qEnvironmentVariableIsSet("WRITE_INTERFACE") && file.open(QIODevice::WriteOnly)) {
            file.write(describe(*meta).toUtf8());
            // The open() below would fail on a file that is still open.
            file.close();
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        EXPECT_EQ(describe(*meta).toStdString(), file.readAll().toStdString());
    }
}

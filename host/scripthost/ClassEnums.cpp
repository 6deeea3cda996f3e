/*
 * Finds each class through its registered pointer type and gathers the members of its enums in one
 * flat map.
 */
#include "ClassEnums.h"

#include <QMetaEnum>
#include <QMetaObject>
#include <QMetaType>

namespace scripthost {

QVariantMap enumMembersOf(const QStringList &classNames)
{
    QVariantMap classes;
    for (const QString &name : classNames) {
        // A class is registered as a type by its pointer.
        const QMetaObject *meta = QMetaType::metaObjectForType(QMetaType::type(qPrintable(name + '*')));
        // An unknown class gets no entry, whereas a known one without enums gets an empty map.
        if (!meta)
            continue;
        QVariantMap members;
        // Counting from 0 instead of enumeratorOffset() takes in inherited enums. They come first,
        // so a member of the class itself replaces an inherited one of the same name.
        for (int i = 0; i < meta->enumeratorCount(); ++i) {
            const QMetaEnum enumerator = meta->enumerator(i);
            for (int key = 0; key < enumerator.keyCount(); ++key)
                members.insert(QString::fromLatin1(enumerator.key(key)), enumerator.value(key));
        }
        classes.insert(name, members);
    }
    return classes;
}

} // namespace scripthost

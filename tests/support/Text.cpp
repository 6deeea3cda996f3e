/*
 * Chooses a value's text by its runtime type, and calls itself for the elements of a list.
 */
#include "Text.h"

#include <binding/Gates.h>

using standin::describe;

QString text(const QVariant &value)
{
    const int type = value.userType();
    if (type == QMetaType::Double)
        return describe(value.toDouble());
    if (type == QMetaType::Float)
        return describe(value.toFloat());
    if (type == QMetaType::QByteArray)
        return describe(value.toByteArray());
    if (type == qMetaTypeId<binding::Gate>())
        return describe(value.value<binding::Gate>());
    // The enum's type is known only at run time, so its storage is read as an int.
    if (QMetaType::typeFlags(type).testFlag(QMetaType::IsEnumeration))
        return describe(*static_cast<const int *>(value.constData()));
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        QStringList elements;
        for (const QVariant &element : value.toList())
            elements << text(element);
        return describe(elements);
    }
    // Without a string form only the type's name is left, so two different values of such a type
    // read alike.
    return value.canConvert<QString>() ? value.toString() : value.typeName();
}

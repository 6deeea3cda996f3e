#pragma once

#include <QStringList>
#include <QVariantMap>

namespace scripthost {

/// Under the name of each class that the meta types know, the value of every member of its enums by that member's
/// name, also of those that it inherits.
QVariantMap enumMembersOf(const QStringList &classNames);

} // namespace scripthost

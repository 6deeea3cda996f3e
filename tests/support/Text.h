#pragma once

#include <QStringList>
#include <QVariant>

#include <ostream>

using Texts = QStringList;

/// A value as the recorder and the call log write it: "1e-12", "nan", "true", "[1, 2]", and an enum as its number.
QString text(const QVariant &value);

// For GoogleTest's failure messages.
inline void PrintTo(const QString &value, std::ostream *out) { *out << '"' << value.toStdString() << '"'; }
inline void PrintTo(const QStringList &values, std::ostream *out)
{
    *out << '{' << values.join("; ").toStdString() << '}';
}
inline void PrintTo(const QVariant &value, std::ostream *out) { *out << text(value).toStdString(); }

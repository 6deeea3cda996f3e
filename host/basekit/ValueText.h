#pragma once

#include <basekit/Singleton.h>

#include <QLocale>
#include <QMap>
#include <QVariant>

namespace qalvex::variables {

/// The default quantity is a plain number.
struct Quantity
{
    QString unit;
};

class QuantityManager
{
public:
    QStringList knownQuantities() const { return m_units.keys(); }
    Quantity quantity(const QString &name) const { return {m_units.value(name)}; }

private:
    QMap<QString, QString> m_units{{"capacitance", "F"}, {"charge", "C"}, {"current", "A"}, {"frequency", "Hz"},
                                   {"length", "m"},      {"power", "W"},  {"time", "s"},    {"voltage", "V"}};
};

} // namespace qalvex::variables

namespace qalvex::utilities {

template <>
variables::QuantityManager &Singleton<variables::QuantityManager>::instance();

/// Writes a number with an SI prefix and its unit, as in "1.500 pC".
class ValueFormatter
{
public:
    struct Options
    {};

    /// The two exponents would pin the prefix to a range; the stand-in always picks it freely.
    ValueFormatter(Options, const QLocale &locale, variables::Quantity quantity, int significantDigits, int maxDecimals,
                   int minExponent, int maxExponent, QString leadIn, QString unitSeparator);

    QString format(const QVariant &value) const;

private:
    QLocale m_locale;
    variables::Quantity m_quantity;
    int m_significantDigits;
    int m_maxDecimals;
    QString m_leadIn;
    QString m_unitSeparator;
};

/// Reads what the formatter writes. Prefix and unit may each be left out.
class ValueParser
{
public:
    struct Options
    {};

    ValueParser(Options, const QLocale &locale);

    void setQuantity(const variables::Quantity &quantity) { m_quantity = quantity; }
    /// The number of characters read: 0 for a text that is no value of the quantity.
    int parse(const QString &text);
    QVariant parsedValue() const { return m_value; }

private:
    QLocale m_locale;
    variables::Quantity m_quantity;
    QVariant m_value;
};

} // namespace qalvex::utilities

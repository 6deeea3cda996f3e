#include "ValueText.h"

#include <cmath>

namespace qalvex::utilities {

namespace {

// One prefix per power of a thousand, with a blank for none.
constexpr QStringView prefixes = u"afpn\u00b5m kMGTPE";
constexpr int noPrefix = 6;

// Positive powers of ten are exact in a double and negative ones are not, so this divides where it can.
double timesThousandToThe(double value, int power)
{
    const double factor = std::pow(1000.0, std::abs(power));
    return power < 0 ? value / factor : value * factor;
}

} // namespace

template <>
variables::QuantityManager &Singleton<variables::QuantityManager>::instance()
{
    static variables::QuantityManager manager;
    return manager;
}

ValueFormatter::ValueFormatter(Options, const QLocale &locale, variables::Quantity quantity, int significantDigits,
                               int maxDecimals, int, int, QString leadIn, QString unitSeparator)
    : m_locale(locale)
    , m_quantity(std::move(quantity))
    , m_significantDigits(significantDigits)
    , m_maxDecimals(maxDecimals)
    , m_leadIn(std::move(leadIn))
    , m_unitSeparator(std::move(unitSeparator))
{
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString ValueFormatter::format(const QVariant &value) const
{
    const double number = value.toDouble();
    QString digits = m_locale.toString(number, 'e', m_significantDigits - 1);
    QString unit = m_quantity.unit;

    if (std::isfinite(number)) {
        // The exponent is that of the rounded number, so 999.96 becomes "1.000 k".
        const int exponent = QString::number(number, 'e', m_significantDigits - 1).section('e', 1).toInt();
        const int power = static_cast<int>(std::floor(exponent / 3.0));
        if (std::abs(power) <= noPrefix) {
            const int decimals = qBound(0, m_significantDigits - 1 - (exponent - 3 * power), m_maxDecimals);
            digits = m_locale.toString(timesThousandToThe(number, -power), 'f', decimals);
            if (power != 0)
                unit.prepend(prefixes[noPrefix + power]);
        }
    }
    return m_leadIn + digits + (unit.isEmpty() ? QString() : m_unitSeparator + unit);
}

ValueParser::ValueParser(Options, const QLocale &locale)
    : m_locale(locale)
{
    // Or the other locale's decimal sign would make "1.500" a thousand times too large.
    m_locale.setNumberOptions(QLocale::RejectGroupSeparator);
}

int ValueParser::parse(const QString &text)
{
    QString rest = text.trimmed();
    if (rest.endsWith(m_quantity.unit))
        rest.chop(m_quantity.unit.size());
    rest = rest.trimmed().replace('u', QChar(0xb5));

    int power = 0;
    if (const auto index = rest.isEmpty() ? -1 : prefixes.indexOf(rest.back()); index >= 0) {
        power = static_cast<int>(index) - noPrefix;
        rest.chop(1);
    }

    bool isNumber = false;
    const double number = timesThousandToThe(m_locale.toDouble(rest.trimmed(), &isNumber), power);
    m_value = isNumber && std::isfinite(number) ? QVariant(number) : QVariant();
    return m_value.isValid() ? text.size() : 0;
}

} // namespace qalvex::utilities

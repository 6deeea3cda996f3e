#pragma once

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

/// How values are compared and converted where they cross the automation interface.
namespace binding {

inline constexpr double noValue = std::numeric_limits<double>::quiet_NaN();

/// Equal to twelve digits. NaN and the infinities differ even from themselves, and zero differs from all else.
inline bool nearlyEqual(double a, double b)
{
    return std::isfinite(a) && std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

/// Exactly equal, with NaN equal to NaN.
inline bool identical(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

/// `nearlyEqual`, except that NaN and each infinity are like themselves and nothing else.
inline bool alike(double a, double b) { return identical(a, b) || nearlyEqual(a, b); }

/// Takes the new value if it differs from the last, and answers whether it did. Doubles differ unless `nearlyEqual`.
template <class T>
bool remember(T &last, const T &now)
{
    if constexpr (std::is_same_v<T, double>) {
        if (nearlyEqual(last, now))
            return false;
    } else if (last == now) {
        return false;
    }
    last = now;
    return true;
}

/// For enums too: a client may send any integer as one.
template <class T>
bool inRange(T value, std::type_identity_t<T> first, std::type_identity_t<T> last)
{
    return first <= value && value <= last;
}

/// Enums go in as plain integers.
template <class Range, class Convert = std::identity>
QVariantList toVariantList(const Range &range, Convert convert = {})
{
    QVariantList list;
    list.reserve(static_cast<int>(std::size(range)));
    for (const auto &element : range) {
        const auto value = std::invoke(convert, element);
        if constexpr (std::is_enum_v<decltype(value)>)
            list.append(static_cast<int>(value));
        else
            list.append(QVariant::fromValue(value));
    }
    return list;
}

} // namespace binding

#pragma once

#include <QDateTime>

#include <cmath>
#include <limits>

namespace qalvex::utilities {

/// A duration, counted in nanoseconds.
template <class Count>
class TimespanTempl
{
public:
    constexpr TimespanTempl() = default;
    constexpr explicit TimespanTempl(Count nanoseconds)
        : m_nanoseconds(nanoseconds)
    {}

    /// Rounds to the nearest count. NaN gives zero; what does not fit gives the longest span of its sign.
    static TimespanTempl fromSeconds(double seconds)
    {
        using Limits = std::numeric_limits<Count>;
        const double count = std::round(seconds * 1e9);
        if (std::isnan(count))
            return {};
        if (count >= static_cast<double>(Limits::max()))
            return TimespanTempl(Limits::max());
        if (count <= static_cast<double>(Limits::min()))
            return TimespanTempl(Limits::min());
        return TimespanTempl(static_cast<Count>(count));
    }

    double asSeconds() const { return static_cast<double>(m_nanoseconds) / 1e9; }

    bool operator==(const TimespanTempl &other) const { return m_nanoseconds == other.m_nanoseconds; }
    bool operator<(const TimespanTempl &other) const { return m_nanoseconds < other.m_nanoseconds; }

    friend QString toLogText(TimespanTempl span) { return QString::number(span.asSeconds(), 'g', 12) + " s"; }

private:
    Count m_nanoseconds = 0;
};

/// A point in time, counted in nanoseconds since the start of 1970 (UTC).
template <class Count, class SpanCount>
class TimestampTempl
{
public:
    constexpr TimestampTempl() = default;
    constexpr explicit TimestampTempl(Count nanoseconds)
        : m_nanoseconds(nanoseconds)
    {}

    static TimestampTempl now()
    {
        return TimestampTempl(static_cast<Count>(QDateTime::currentMSecsSinceEpoch()) * perMillisecond);
    }

    Count toInteger() const { return m_nanoseconds; }

    /// `remainder` receives the seconds that a QDateTime is too coarse to hold.
    QDateTime toDateTime(double &remainder) const
    {
        remainder = static_cast<double>(m_nanoseconds % perMillisecond) / 1e9;
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(m_nanoseconds / perMillisecond), Qt::UTC);
    }

    bool operator==(const TimestampTempl &other) const { return m_nanoseconds == other.m_nanoseconds; }

private:
    static constexpr Count perMillisecond = 1000000;
    Count m_nanoseconds = 0;
};

using Timespan = TimespanTempl<long long>;
using Timestamp = TimestampTempl<unsigned long long, long long>;

} // namespace qalvex::utilities

#pragma once

#include <binding/data/View.h>
#include <qelcore/Records.h>

#include <algorithm>

/// How the active user profile limits a setting.
namespace binding {

namespace profile = qalvex::brisel::model::profile;

template <class T>
using Constraint = boost::variant<profile::Free, profile::Fixed<T>, profile::Range<T>, profile::Elements<T>>;

namespace detail {

template <class T>
T allowed(const T &value, const profile::Free &)
{
    return value;
}

template <class T>
T allowed(const T &, const profile::Fixed<T> &fixed)
{
    return fixed.value;
}

// Not std::clamp: a profile may have its bounds the wrong way round, and then the lower one holds.
template <class T>
T allowed(const T &value, const profile::Range<T> &range)
{
    return std::max(std::min(value, range.upper), range.lower);
}

template <class T>
T allowed(const T &value, const profile::Elements<T> &elements)
{
    auto first = elements.begin();
    const auto end = elements.end();
    if (first == end || std::find(first, end, value) != end)
        return value;

    // Not std::lower_bound, which is undefined for a list that the profile left unsorted.
    for (auto count = end - first; count > 0;) {
        const auto step = count / 2;
        if (*(first + step) < value) {
            first += step + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    return first != end ? *first : *(end - 1);
}

template <class T>
T allowed(const T &value, const Constraint<T> &constraint)
{
    return boost::apply_visitor([&value](const auto &limit) { return allowed(value, limit); }, constraint);
}

} // namespace detail

/// The value if it is allowed. Else the fixed value, the nearer bound, or the next listed value (failing that, the
/// last). A list that allows nothing allows the value, with a warning.
template <class T>
T applyConstraint(const T &value, const Constraint<T> &constraint)
{
    if (const auto *elements = boost::get<profile::Elements<T>>(&constraint);
        elements && elements->begin() == elements->end())
        qWarning("Profile constraint too tight!");
    return detail::allowed(value, constraint);
}

/// What to store for a request. One that is not allowed leaves an allowed current value as it is.
template <class T>
T mergeRequest(const T &current, const T &requested, const Constraint<T> &constraint)
{
    const T constrained = applyConstraint(requested, constraint);
    return constrained != requested && applyConstraint(current, constraint) == current ? current : constrained;
}

/// A setting whose value in force is the configured one as the profile allows it.
/// A change of the profile alone never touches what is configured.
/// Reads and requests go by the records as they are, also while their change is still on its way to the views.
template <class T>
class ProfileConstrainedValue
{
public:
    ProfileConstrainedValue(qalvex::data::View<T> configured, qalvex::data::View<Constraint<T>> constraint)
        : m_configured(std::move(configured))
        , m_constraint(std::move(constraint))
        , m_effective(qalvex::data::derive(&applyConstraint<T>, m_configured, m_constraint))
    {}

    /// Warns of nothing: a script may poll, and the value in force warns when it is worked out anew.
    T value() const { return detail::allowed(m_configured.current(), m_constraint.current()); }
    /// Signals a change of the value in force once the change has reached the views.
    qalvex::data::ConstData<T> &effective() { return m_effective; }

    void set(const T &requested)
    {
        m_configured.node()->set(mergeRequest(m_configured.current(), requested, m_constraint.current()));
    }

private:
    qalvex::data::View<T> m_configured;
    qalvex::data::View<Constraint<T>> m_constraint;
    qalvex::data::ConstData<T> m_effective;
};

} // namespace binding

#pragma once

#include <utility>

namespace qalvex::data {

class [[nodiscard]] ScopedAssignment
{
public:
    ScopedAssignment(bool &flag, bool value)
        : m_flag(flag)
        , m_previous(std::exchange(flag, value))
    {}

    ScopedAssignment(const ScopedAssignment &) = delete;
    ScopedAssignment &operator=(const ScopedAssignment &) = delete;
    ~ScopedAssignment() { m_flag = m_previous; }

private:
    bool &m_flag;
    bool m_previous;
};

/// Gives the flag a value for as long as the result lives.
inline ScopedAssignment scopedAssign(bool &flag, bool value) { return {flag, value}; }

} // namespace qalvex::data

#pragma once

namespace qalvex::utilities {

/// Each `instance` is defined inside the library that owns the class, so a process has one of it.
template <class T>
struct Singleton
{
    static T &instance();
};

} // namespace qalvex::utilities

#pragma once

class QObject;

namespace qalvex::utilities {

class IClonable
{
public:
    /// The caller owns the copy.
    virtual QObject *clone() const = 0;
    virtual ~IClonable() = default;
};

} // namespace qalvex::utilities

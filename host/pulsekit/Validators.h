#pragma once

#include <basekit/HostObject.h>

namespace qalvex::algo::pd {

// The stand-in judges nothing: both verdicts start out as the validator's number for "compliant".

class IEC60270Validator : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(int, verdict, 13)
};

class IEEEC57113Validator : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(int, verdict, 5)
};

} // namespace qalvex::algo::pd

#pragma once

#include "framework/CustomBehaviour.h"

namespace paddock {

/// What the daily flags need of network time: the game's clock, and whether it may be believed just now.
class TrustedTime : public CustomBehaviour {
public:
    /// Milliseconds since 1970 UTC.
    virtual int64_t TimestampNow() const = 0;
    virtual bool IsWorldTimeSafe() const = 0;
};

} // namespace paddock

#pragma once

#include <cstdint>

namespace paddock {

/// What the daily flags need of network time: the game's clock, and whether it may be believed just now. The layer
/// that keeps the time installs it; until then no time is trusted.
class TrustedTime {
public:
    static TrustedTime& Instance();
    /// A clock that goes away takes itself out; null brings the default back.
    static void Install(TrustedTime* time);

    /// Milliseconds since 1970 UTC.
    virtual std::int64_t TimestampNow() const { return 0; }
    virtual bool IsWorldTimeSafe() const { return false; }

protected:
    TrustedTime() = default;
    virtual ~TrustedTime();
};

} // namespace paddock

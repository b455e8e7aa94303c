/*
 * Advances play time by scaled frames, and calendar time by the frame count or the device.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace paddock {

void Clock::Tick() {
    ++mFrame;
    mTime += DeltaTime();
}

std::int64_t Clock::NowMs() const {
    using namespace std::chrono;
    // Multiplying first keeps the fraction of a second: frame 90 adds 90 * 1000 / 60 = 1500.
    if (mVirtualStartMs)
        return *mVirtualStartMs + mSkippedMs + mFrame * 1000 / kFrameRate;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + mSkippedMs;
}

} // namespace paddock

#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Facility.h"

namespace paddock {

/// The game's one clock: frames of a fixed length, and the calendar time of the device. A virtual clock moves only
/// with its frames and with `Skip`, which makes a run repeatable.
class Clock final : public Facility<Clock> {
public:
    static constexpr int kFrameRate = 60;
    static constexpr float kFrameSeconds = 1.0f / kFrameRate;

    /// Virtual from the given milliseconds since 1970 UTC; without them it follows the device.
    explicit Clock(std::optional<std::int64_t> virtualStartMs = std::nullopt) : mVirtualStartMs(virtualStartMs) {}

    /// Begins the next frame.
    void Tick();

    /// Moves the calendar without playing any frames, as a spell in the background does.
    void Skip(std::int64_t milliseconds) { mSkippedMs += milliseconds; }

    /// The device's calendar time, in milliseconds since 1970 UTC.
    std::int64_t NowMs() const;

    std::int64_t Frame() const { return mFrame; }

    /// Seconds of play so far, and in this frame. Both follow the time scale.
    double Time() const { return mTime; }
    float DeltaTime() const { return kFrameSeconds * mTimeScale; }
    double UnscaledTime() const { return static_cast<double>(mFrame) / kFrameRate; }

    float TimeScale() const { return mTimeScale; }
    void SetTimeScale(float scale) { mTimeScale = scale; }

private:
    std::optional<std::int64_t> mVirtualStartMs;
    std::int64_t mSkippedMs = 0;
    std::int64_t mFrame = 0;
    double mTime = 0;
    float mTimeScale = 1;
};

/// Seconds of play in this frame.
inline float DeltaTime() {
    return Clock::Get().DeltaTime();
}

} // namespace paddock

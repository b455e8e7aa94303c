#pragma once

#include <chrono>

namespace paddock {

/// Keeps the game at sixty steps a second, whatever the display's rate and however long drawing takes.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds kStep{1'000'000'000 / 60};
    /// After a longer stall the game carries on from where it stood rather than racing to catch up.
    static constexpr int kMostSteps = 6;

    explicit FramePacer(Time start) : mNextStep(start) {}

    /// How many steps to run before the next picture; they then count as run.
    int TakeSteps(Time now);
    Time NextStep() const { return mNextStep; }

private:
    Time mNextStep;
};

} // namespace paddock

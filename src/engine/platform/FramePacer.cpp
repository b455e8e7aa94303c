/*
 * Turns the time that has passed into a number of fixed steps.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace paddock {

int FramePacer::TakeSteps(Time now) {
    if (now < mNextStep) {
        return 0;
    }
    // At 10.5 steps past mNextStep, 11 are due: mNextStep moves on by all 11, but only 6 are
    // returned and the rest are dropped.
    const auto due = (now - mNextStep) / kStep + 1;
    mNextStep += due * kStep;
    return static_cast<int>(std::min<decltype(+due)>(due, kMostSteps));
}

} // namespace paddock

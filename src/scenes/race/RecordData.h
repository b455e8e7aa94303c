#pragma once

#include <string>

#include "model/horses/HorseInfo.h"

namespace paddock {

/// One runner's crossing of the finish line.
struct RecordData {
    int mRank = 1;
    bool mIsPlayer = false;
    std::string mName;
    /// Seconds since the race was set up, so with the walk to the gate and the countdown.
    float mUseTime = 0;
    RaceHorsePtr mRaceHorseInfo;
};

} // namespace paddock

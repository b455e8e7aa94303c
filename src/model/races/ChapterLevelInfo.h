#pragma once

#include "engine/core/Describe.h"

namespace paddock {

/// One race of a chapter that the player has reached.
struct ChapterLevelInfo {
    int chapterId = 0;
    int levelID = 0;
    bool isPass = false;
    /// The seconds in which it was won.
    int useTime = 0;

    DESCRIBE(ChapterLevelInfo, void, chapterId, levelID, isPass, useTime)
};

} // namespace paddock

#pragma once

#include "engine/core/Describe.h"

#include <memory>
#include <string>
#include <vector>

namespace paddock {

/// The progress of one task of a handbook page.
struct SampleTaskInfo {
    std::string taskID;
    int times = 0;

    DESCRIBE(SampleTaskInfo, void, taskID, times)
};

/// The handbook's page for one species.
struct HorseSampleBookInfo {
    std::string horseTypeId;
    /// The best quality the player has owned of it.
    int quality = 0;
    std::vector<std::shared_ptr<SampleTaskInfo>> sampleTaskInfos;
    bool isReceived = false;

    DESCRIBE(HorseSampleBookInfo, void, horseTypeId, quality, sampleTaskInfos, isReceived)
};

/// The progress of one task that unlocks a book.
struct BookTalentTaskInfo {
    std::string taskID;
    int times = 0;

    DESCRIBE(BookTalentTaskInfo, void, taskID, times)
};

/// One book of the library.
struct BookTalentInfo {
    int ID = 0;
    /// 0 until it has been studied.
    int level = 0;
    std::vector<std::shared_ptr<BookTalentTaskInfo>> talentTaskInfos;

    DESCRIBE(BookTalentInfo, void, ID, level, talentTaskInfos)
};

} // namespace paddock

#pragma once

#include "model/tasks/TaskInfo.h"

#include <string>

namespace paddock {

/// The grade of an adventure; smaller is better.
enum class ScoreType : int { None, S, A, B, C };
DESCRIBE_ENUM(ScoreType, None, S, A, B, C)

/// The progress of one of today's adventure tasks.
struct PartGameTaskInfo {
    std::string taskID;
    int completeTimes = 0;
    TaskStatus taskStatus = TaskStatus::None;

    DESCRIBE(PartGameTaskInfo, void, taskID, completeTimes, taskStatus)
};

} // namespace paddock

#pragma once

#include "engine/core/Describe.h"

#include <string>

namespace paddock {

enum class TaskStatus : int { None, Pending, Completed, Received };
DESCRIBE_ENUM(TaskStatus, None, Pending, Completed, Received)

/// What a task counts. The values are those of the task table.
enum class TaskType : int {
    None = 0,
    RaceOnce = 1,
    RaceChampionOnce = 2,
    TrainOnce = 3,
    XiangMaOnce = 4,
    MaintainOnce = 5,
    AdsOnce = 6,
    BreederOnce = 7,
    SellOnce = 8,
    CostGoldCount = 9,
    ReceiveOffLineRewardOnce = 10,
    RaceCheerOnce = 11,
    TrainInteractionOnce = 12,
    BuildLevel = 13,
    RaceID = 14,
    HorseLevelCount = 15,
    HorseQualityCount = 17,
    AccountLevelID = 22,
    AllBuildLevelUp = 23,
    TolvaneWinOnce = 24,
    PartGameOnce = 25,
    BookTalentOnce = 26,
    PvpScore = 27,
    SampleCount = 28,
    ZiZhiScoreCount = 29,
    HorseMeetingOnce = 30,
    PartTaskReceiveRewardOnce = 31,
    HorseKindCount = 32,
    TrainOnceByHorseID = 101,
    BreederOnceByHorseID = 102,
    XiangMaOnceByHorseID = 103,
    TrainEventOnceByHorseID = 104,
    HasTalentLevelByHorseID = 105,
};
DESCRIBE_ENUM(TaskType, None, RaceOnce, RaceChampionOnce, TrainOnce, XiangMaOnce, MaintainOnce, AdsOnce, BreederOnce,
              SellOnce, CostGoldCount, ReceiveOffLineRewardOnce, RaceCheerOnce, TrainInteractionOnce, BuildLevel,
              RaceID, HorseLevelCount, HorseQualityCount, AccountLevelID, AllBuildLevelUp, TolvaneWinOnce, PartGameOnce,
              BookTalentOnce, PvpScore, SampleCount, ZiZhiScoreCount, HorseMeetingOnce, PartTaskReceiveRewardOnce,
              HorseKindCount, TrainOnceByHorseID, BreederOnceByHorseID, XiangMaOnceByHorseID, TrainEventOnceByHorseID,
              HasTalentLevelByHorseID)

/// The condition of a task or an event that matches any other.
inline constexpr int kAnyCondition = -1;

/// The progress of a daily task or of a task of the seven-day challenge.
struct DailyTaskInfo {
    std::string taskID;
    TaskType taskType = TaskType::None;
    int times = 0;
    TaskStatus taskStatus = TaskStatus::None;

    DESCRIBE(DailyTaskInfo, void, taskID, taskType, times, taskStatus)
};

} // namespace paddock

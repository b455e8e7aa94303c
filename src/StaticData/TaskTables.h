#pragma once

#include "StaticData/Table.h"

namespace paddock {

/// The list that a task belongs to.
enum class TaskKind {
    None = 0,
    Daily = 1,
    Week = 2,
    Achievement = 3,
    MainGuide = 4,
    WarOrderDaily = 5,
    WarOrderSeason = 6,
    Sample = 7,
    Library = 8,
    Challenge = 9,
    Account = 10,
};

/// A task of any list. Main-line ids are "MainTask" and a number; challenge ids are prefix_round_(day x 100 + n).
struct Static_Task_t {
    std::string ID;
    std::string TaskNext;
    int IsDiscard = 0;
    int TaskKind = 0;
    int TaskGroup = 0;
    int TaskType = 0;
    int FinishCondition = 0;
    int CompleteNumber = 0;
    std::string Des;
    /// Not 0 for a challenge task that counts before its day has come.
    int CompleteType = 0;
    std::string GoodsType;
    std::string RewardIDs;
    std::string RewardCount;

    COLUMNS(Static_Task_t, ID, TaskNext, IsDiscard, TaskKind, TaskGroup, TaskType, FinishCondition, CompleteNumber, Des,
            CompleteType, GoodsType, RewardIDs, RewardCount)
};

/// Every task of every list.
class StaticTask final : public MapTable<Static_Task_t, &Static_Task_t::ID> {
public:
    StaticTask() : MapTable("Task") {}

    const Static_Task_t* GetTask(std::string_view ID) const { return Find(ID); }
    const Static_Task_t* GetMainGuideTask(int taskID) const;
    Selection GetTasksByKind(int kind) const;
    Selection GetTasksByKind(TaskKind kind) const { return GetTasksByKind(static_cast<int>(kind)); }
    /// `Des` with its condition and number filled in; empty for an unknown task.
    std::string GetDiscription(std::string_view taskID) const;

    /// Rounds beyond the table repeat the last. A `dayIndex` of -1 asks for all seven days.
    Selection GetChallengeTaskByRound(int roundIndex, int dayIndex = -1) const;
    int ByIDGetTask7DayPoint(std::string_view taskID) const;

    /// The tasks of each achievement group, in the order in which the groups first appear.
    std::vector<std::pair<int, Selection>> GetAllAchieve() const;
    Selection ByGroupIDGetAchieve(int ID) const;
};

/// A milestone of a challenge round.
struct Static_SevenDayTaskReward_t {
    std::string Id;
    int Round = 0;
    int RequirePoint = 0;
    std::string RewardType;
    std::string RewardId;
    std::string RewardNum;
    std::string Des;

    COLUMNS(Static_SevenDayTaskReward_t, Id, Round, RequirePoint, RewardType, RewardId, RewardNum, Des)
};

using Static_7DayTaskReward_t = Static_SevenDayTaskReward_t;

/// The milestones of the seven-day challenge.
class StaticSevenDayTaskReward final : public MapTable<Static_SevenDayTaskReward_t, &Static_SevenDayTaskReward_t::Id> {
public:
    StaticSevenDayTaskReward() : MapTable("SevenDayTaskReward") {}

    const Static_SevenDayTaskReward_t* GetSevenTaskReward(std::string_view id) const { return Find(id); }
    /// Rounds beyond the table repeat the last.
    Selection GetTaskRewardByRound(int roundIndex) const;
};

} // namespace paddock

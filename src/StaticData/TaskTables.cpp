/*
 * Finds tasks by id, list, group or challenge round and fills in the text that a task shows. Some
 * conditions are shown by name, which brings in the building and horse quality tables and the
 * player's present building levels, so the same task may read differently as the player builds.
 * Challenge rounds are read out of the task ids, while the milestones carry theirs in a column;
 * both fall back on the last round of their table.
 */
#include "StaticData/TaskTables.h"

#include "StaticData/Markers.h"
#include "StaticData/PlayerProgress.h"
#include "StaticData/StaticDataInterface.h"
#include "framework/helpers/Utils.h"

namespace paddock {
namespace {

// The task types whose condition is shown by name.
constexpr int kBuildLevel = 13;
constexpr int kHorseQualityCount = 17;
constexpr int kHorseKindCount = 32;

constexpr std::string_view kConditionMarker = "<condition>";
// Must equal the default of `dayIndex` in the header.
constexpr int kEveryDay = -1;

/// A building is called what the facilities call it now: the name of the stage that its present level stands in.
const Static_TrainingBuildingStage_t* StageNow(int buildingType) {
    // The player's level leads to the level row, its stage number to the stage row. Either may be
    // missing, and both cases end in null.
    const int level = PlayerProgress::Instance().GetBuildingLevel(buildingType);
    const auto* row = StaticDataInterface::BuildingLevel.GetBuild(buildingType, level);
    return row ? StaticDataInterface::BuildingStage.GetTrack(buildingType, row->Stage) : nullptr;
}

/// A building or quality that has no row leaves the marker standing.
std::string ConditionText(const Static_Task_t& task) {
    // Generic because building stages and horse qualities are different row types that share only
    // a Name.
    const auto nameOf = [](const auto* row) { return row ? row->Name : std::string(kConditionMarker); };
    switch (task.TaskType) {
    case kBuildLevel:
        return nameOf(StageNow(task.FinishCondition));
    case kHorseQualityCount:
        return nameOf(StaticDataInterface::HorseQuery.GetHorseQuery(task.FinishCondition));
    case kHorseKindCount:
        return task.FinishCondition == 2 ? "神种" : task.FinishCondition == 1 ? "异种" : "普通";
    default:
        return std::to_string(task.FinishCondition);
    }
}

} // namespace

// Task 7 is looked up as "MainTask7".
const Static_Task_t* StaticTask::GetMainGuideTask(int taskID) const {
    return Find("MainTask" + std::to_string(taskID));
}

StaticTask::Selection StaticTask::GetTasksByKind(int kind) const {
    return Where([&](const auto& task) { return task.TaskKind == kind; });
}

std::string StaticTask::GetDiscription(std::string_view taskID) const {
    const Static_Task_t* task = Find(taskID);
    if (!task)
        return {};
    // The condition goes in first, and the number is filled in even when the condition's marker
    // stays.
    const std::string text = FillMarker(task->Des, kConditionMarker, ConditionText(*task));
    return FillMarker(text, "<number>", std::to_string(task->CompleteNumber));
}

StaticTask::Selection StaticTask::GetChallengeTaskByRound(int roundIndex, int dayIndex) const {
    Selection tasks = GetTasksByKind(TaskKind::Challenge);
    if (tasks.empty())
        return tasks;

    // The last challenge row must belong to the highest round. If its id ends in _3_705, a request
    // for round 5 is cut to 3. back() relies on the check for an empty list above.
    const std::vector<int> lastId = Utils::ParseList<int>(tasks.back()->ID, '_');
    const int round = std::min(roundIndex, lastId.size() > 1 ? lastId[1] : 0);
    std::erase_if(tasks, [&](const Static_Task_t* task) {
        const std::vector<int> id = Utils::ParseList<int>(task->ID, '_');
        // The third part 203 is day 2, since 203 / 100 = 2. A day can thus hold 99 tasks: a
        // hundredth would count as the next day. Ids with fewer than three parts are dropped.
        return id.size() < 3 || id[1] != round || (dayIndex != kEveryDay && id[2] / 100 != dayIndex);
    });
    return tasks;
}

// The points are the first item: "20;100" gives 20. Without a semicolon, find returns npos and
// substr takes the whole text. An unknown task is worth 0.
int StaticTask::ByIDGetTask7DayPoint(std::string_view taskID) const {
    const Static_Task_t* task = Find(taskID);
    return task ? Utils::IntParseByString(task->RewardCount.substr(0, task->RewardCount.find(';'))) : 0;
}

std::vector<std::pair<int, StaticTask::Selection>> StaticTask::GetAllAchieve() const {
    std::vector<std::pair<int, Selection>> groups;
    for (const Static_Task_t* task : GetTasksByKind(TaskKind::Achievement)) {
        // A group is gathered whole when its first task turns up, so its later tasks are skipped.
        if (std::ranges::none_of(groups, [&](const auto& group) { return group.first == task->TaskGroup; }))
            groups.emplace_back(task->TaskGroup, ByGroupIDGetAchieve(task->TaskGroup));
    }
    return groups;
}

// Looks at the group number alone, not at TaskKind, so numbers of achievement groups must not be
// used in other lists.
StaticTask::Selection StaticTask::ByGroupIDGetAchieve(int ID) const {
    return Where([&](const auto& task) { return task.TaskGroup == ID; });
}

StaticSevenDayTaskReward::Selection StaticSevenDayTaskReward::GetTaskRewardByRound(int roundIndex) const {
    // The last row must hold the highest round. Last() is asked only while a row is being tested,
    // so an empty table never reaches it.
    return Where([&](const auto& reward) { return reward.Round == std::min(roundIndex, Last()->Round); });
}

} // namespace paddock

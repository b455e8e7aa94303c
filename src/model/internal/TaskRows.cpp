/*
 * Gives the task families their shared steps: matching a task to an event, finding the next
 * main-line number, and paying the reward columns out as goods.
 */
#include "model/internal/TaskRows.h"

#include "model/internal/Commands.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"

namespace paddock::rules {

const Static_Task_t* TaskOfType(const std::string& taskID, TaskType type) {
    const Static_Task_t* task = Tables::Task.GetTask(taskID);
    return task && task->TaskType == static_cast<int>(type) ? task : nullptr;
}

bool MeetsCondition(const Static_Task_t& task, int condition) {
    // The wildcard works only from the row's side: kAnyCondition there accepts whatever condition
    // the event brings.
    return task.FinishCondition == kAnyCondition || task.FinishCondition == condition;
}

int NextMainTask(const Static_Task_t& task) {
    constexpr std::string_view kPrefix = "MainTask";
    const std::string_view next = task.TaskNext;
    // The prefix is cut off before parsing, so "MainTask12" gives 12.
    return Utils::IntParseByString(next.starts_with(kPrefix) ? next.substr(kPrefix.size()) : next);
}

void MeasureTask(const Static_Task_t& task) {
    GameFunction::ExecTaskEvent(static_cast<TaskType>(task.TaskType), 0, task.FinishCondition);
}

bool AllOpenBuildingsReach(const DataModel& player, int level) {
    return std::ranges::all_of(player.mTrainBuildInfos, [&](const auto& building) {
        // A locked building holds nothing back: for level 3, an open one at level 2 fails the test
        // and a locked one does not.
        return building.second->buildLevel >= level || !GameFunction::IsUnLockBuilding(building.first);
    });
}

GoodsList GrantTaskProps(const Static_Task_t& task) {
    const auto ids = Utils::ParseList<std::string>(task.RewardIDs);
    const auto counts = Utils::ParseList<std::int64_t>(task.RewardCount);
    GoodsList goods;
    // The shorter list decides: three ids with two counts pay the first two.
    for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i)
        Append(goods, ApiHelper::UpdateGoods(GoodsType::Props, ids[i], counts[i]));
    return goods;
}

} // namespace paddock::rules

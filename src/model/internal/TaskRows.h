#pragma once

#include "model/internal/Tables.h"
#include "model/player/DataModel.h"
#include "model/player/Goods.h"

/// What the families of tasks have in common.
namespace paddock::rules {

/// The row of a task, but only when the task counts events of that type.
const Static_Task_t* TaskOfType(const std::string& taskID, TaskType type);
bool MeetsCondition(const Static_Task_t& task, int condition);
/// The number of the main-line task that follows this one; 0 when there is none.
int NextMainTask(const Static_Task_t& task);
/// Raises a task's own event with number 0, so that what the player has already achieved counts at once.
void MeasureTask(const Static_Task_t& task);
bool AllOpenBuildingsReach(const DataModel& player, int level);
/// Daily, main-line and account tasks pay only props, whatever their `GoodsType` column says.
GoodsList GrantTaskProps(const Static_Task_t& task);

/// For the tasks of a handbook page or a book. One that the table no longer has does not hold the others back.
template <class Records>
bool AllTasksDone(const Records& records) {
    return std::ranges::all_of(records, [](const auto& record) {
        const Static_Task_t* task = Tables::Task.GetTask(record->taskID);
        return !task || record->times >= task->CompleteNumber;
    });
}

} // namespace paddock::rules

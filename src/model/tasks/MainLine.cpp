/*
 * Follows the one main-line task that the player is on, whose id, count and status live in the
 * player model. Events that this task is not waiting for are ignored; the others go through
 * SetProgress, then the interface is told and a finished task is celebrated. A claim pays, moves
 * to the next id and measures that task against what the player already has.
 */
#include "framework/overlays/ShowFinishedEffectComponent.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/TaskRows.h"
#include "model/screens/Navigation.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

/// The current task, while it is unfinished and counts events of that type.
const Static_Task_t* TaskAwaiting(const UserModel& player, TaskType type) {
    // A completed task awaits nothing, so its count and status stay fixed until the reward is
    // claimed.
    const Static_Task_t* task = Tables::Task.GetMainGuideTask(player.mGuideTaskID);
    return task && player.mGuideTaskStatus != TaskStatus::Completed ? TaskOfType(task->ID, type) : nullptr;
}

void SetProgress(UserModel& player, std::int64_t count, bool isDone) {
    // Where the task has moved on, the way that was pointed out may lead elsewhere now.
    if (count != player.mGuideTaskTimes || isDone != (player.mGuideTaskStatus == TaskStatus::Completed))
        GameFunction::EndLead();
    player.mGuideTaskTimes = count;
    player.mGuideTaskStatus = isDone ? TaskStatus::Completed : TaskStatus::Pending;
    player.mDataIsChanged = true;
}

void Celebrate(const Static_Task_t& task) {
    const std::string text = Tables::Task.GetDiscription(task.ID);
    ShowFinishedEffectComponent::ShowEffect(text);
    DataAnalyticsManager::TaskMainThread(task.ID, text);
}

/// For a task that is either met or not, with nothing to count.
void Complete(UserModel& player, const Static_Task_t& task) {
    SetProgress(player, 1, true);
    Emit(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK);
    Celebrate(task);
}

} // namespace

// Also serves as the reset between tasks, where the caller replaces the id afterwards.
void UserModel::InitGuideTaskInfo() {
    mGuideTaskID = 1;
    mGuideTaskTimes = 0;
    mGuideTaskStatus = TaskStatus::Pending;
    mDataIsChanged = true;
}

void UserModel::CheckGuideTaskByTimes(TaskType taskType, int condition, std::int64_t addNumber) {
    // With 2 counted, adding 1 passes on 3, which completes a task with a target of 3. The sum is
    // harmless for an event of another type, because the callee drops it.
    CheckGuideTaskByCount(taskType, condition, Plus(mGuideTaskTimes, addNumber));
}

void UserModel::CheckGuideTaskByCount(TaskType taskType, int condition, std::int64_t number) {
    const Static_Task_t* task = TaskAwaiting(*this, taskType);
    if (!task || !MeetsCondition(*task, condition))
        return;
    const bool isDone = number >= task->CompleteNumber;
    // The number replaces the count, so it can fall while the task is open.
    SetProgress(*this, number, isDone);
    // Runs once for a task, as TaskAwaiting gives none after completion.
    if (isDone)
        Celebrate(*task);
    Emit(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK);
}

void UserModel::CheckGuideTaskByGamelevel(TaskType taskType, int gameLevel) {
    // The comparison is strict: condition 3 needs a gameLevel of at least 4.
    if (const Static_Task_t* task = TaskAwaiting(*this, taskType); task && task->FinishCondition < gameLevel)
        Complete(*this, *task);
}

void UserModel::CheckGuideTaskByBuildLevel(TaskType taskType) {
    if (const Static_Task_t* task = TaskAwaiting(*this, taskType);
        task && AllOpenBuildingsReach(*this, task->FinishCondition))
        Complete(*this, *task);
}

void UserModel::ReceiveGuideTaskReward() {
    // Worked out first, because InitGuideTaskInfo sets the id back to 1.
    const int next = NextMainTask(Require(Tables::Task.GetMainGuideTask(mGuideTaskID), "main-line task"));
    GameFunction::EndLead();
    InitGuideTaskInfo();
    mGuideTaskID = next;
    // Measured only once the new id and a zero count are in place, so the result lands on the new
    // task, which may be complete at once. Where the line has no further row, the id stays on it
    // and later events find no task.
    if (const Static_Task_t* task = Tables::Task.GetMainGuideTask(next))
        MeasureTask(*task);
    Emit(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK);
}

void ApiHelper::ReceiveGuideTaskReward(const GoodsCallback& callback) {
    const Static_Task_t* task = Tables::Task.GetMainGuideTask(Player().mGuideTaskID);
    if (!task)
        return Refuse(callback, "当前任务不存在");
    if (Player().mGuideTaskStatus != TaskStatus::Completed)
        return Refuse(callback, "请完成任务后领取奖励");
    // Paid before the task moves on, while the callback below runs after it and so already finds
    // the next task.
    const GoodsList goods = GrantTaskProps(*task);
    Player().ReceiveGuideTaskReward();
    Succeed(callback, goods);
}

} // namespace paddock

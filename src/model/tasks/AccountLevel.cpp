/*
 * Keeps the counts for the tasks of the player's current account level and raises the level when
 * its reward is claimed. Events reach the update methods, which pick the level's matching tasks
 * and write through UpdateAccountTaskInfos. A claim is checked first, then pays for the old level,
 * and AccountUpLevel clears the counts and measures the new level's tasks.
 */
#include "model/GameHooks.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/TaskRows.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

// Without a type it gives all the level's tasks, with one only those that TaskOfType accepts. Ids
// that yield no row are dropped, so the result can be shorter than the level's id list.
std::vector<const Static_Task_t*> TasksOfLevel(int accountLevel, std::optional<TaskType> type = {}) {
    std::vector<const Static_Task_t*> tasks;
    for (const std::string& id : Tables::MainLevel.GetAccountTaskIDs(accountLevel))
        if (const Static_Task_t* task = type ? TaskOfType(id, *type) : Tables::Task.GetTask(id))
            tasks.push_back(task);
    return tasks;
}

} // namespace

void UserModel::UpdateAccountTaskByTimes(TaskType taskType, std::int64_t times) {
    for (const Static_Task_t* task : TasksOfLevel(mAccountLevel, taskType))
        UpdateAccountTaskInfos(task->ID, times, true);
}

void UserModel::UpdateAccountTaskByCount(TaskType taskType, int condition, std::int64_t number) {
    for (const Static_Task_t* task : TasksOfLevel(mAccountLevel, taskType))
        if (MeetsCondition(*task, condition))
            UpdateAccountTaskInfos(task->ID, number, false);
}

void UserModel::UpdateAccountTaskByGamelevel(TaskType taskType, int gameLevel) {
    // The comparison is strict: a task with condition 3 is met from a gameLevel of 4. It is stored
    // as a count of 1, since there is nothing to add up.
    for (const Static_Task_t* task : TasksOfLevel(mAccountLevel, taskType))
        if (task->FinishCondition < gameLevel)
            UpdateAccountTaskInfos(task->ID, 1, false);
}

void UserModel::UpdateAccountTaskByBuildLevel(TaskType taskType) {
    for (const Static_Task_t* task : TasksOfLevel(mAccountLevel, taskType))
        if (AllOpenBuildingsReach(*this, task->FinishCondition))
            UpdateAccountTaskInfos(task->ID, 1, false);
}

void UserModel::UpdateAccountTaskInfos(const std::string& taskID, std::int64_t times, bool isAddValue) {
    // With 3 stored, a value of 2 gives 5 when adding and 2 when replacing, so a replaced count
    // can also fall.
    mAccountTaskInfos.Set(taskID, Plus(times, isAddValue ? mAccountTaskInfos.Get(taskID) : 0));
    mDataIsChanged = true;
    // This must follow the store above, because AccountLevelIsUp reads the stored counts.
    if (GameFunction::AccountLevelIsUp(mAccountLevel))
        DataAnalyticsManager::TaskLevel(std::to_string(mAccountLevel), fmt::format("马场任务{}完成", mAccountLevel));
    Emit(Constant::MSG_NOTIFY_UPDATE_ACCOUNT_LEVEL);
}

void UserModel::AccountUpLevel() {
    // At the last level the number stays, but the counts below are still cleared and measured
    // anew.
    if (mAccountLevel < Tables::MainLevel.GetMaxLevel())
        ++mAccountLevel;
    // The level is raised before this and the tasks are measured after it: CheckAccountTask looks
    // up tasks by the new level, and clearing later would wipe what it had just measured.
    mAccountTaskInfos.clear();
    CheckAccountTask();
    // Party data is set up only while there is none, so later level-ups leave the player's
    // progress there alone.
    if (GameFunction::IsUnLockSmallGame(mAccountLevel) && mPartTaskInfos.empty())
        InitPartData();
    mDataIsChanged = true;
}

void UserModel::CheckAccountTask() {
    for (const Static_Task_t* task : TasksOfLevel(mAccountLevel))
        MeasureTask(*task);
}

int GameFunction::GetRepairLevel() {
    return ConfigInt("RepairLevel");
}

bool GameFunction::AccountLevelIsUp(int accountLevel) {
    // A task without a row or a stored count fails the test. An empty task list passes it, which
    // is why the claim check looks for that case separately.
    return std::ranges::all_of(Tables::MainLevel.GetAccountTaskIDs(accountLevel), [](const std::string& id) {
        const Static_Task_t* task = Tables::Task.GetTask(id);
        const std::int64_t* count = Player().mAccountTaskInfos.Find(id);
        return task && count && *count >= task->CompleteNumber;
    });
}

Verdict GameFunction::CanReceiveAccountTaskReward() {
    const int level = Player().mAccountLevel;
    // The last level leads nowhere and no claim of it is recorded, so it would pay without end.
    if (level >= Tables::MainLevel.GetMaxLevel())
        return Refusal("等级已满");
    // A level without tasks is the new player's stock, which is not raised by a claim.
    const Static_MainLevel_t* row = Tables::MainLevel.GetMainLevel(level);
    if (!row || row->Task.empty() || !AccountLevelIsUp(level))
        return Refusal(kTasksOpenTip);
    return {};
}

void ApiHelper::ReceiveAccountTaskReward(const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReceiveAccountTaskReward(); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    UserModel& player = Player();

    GoodsList goods;
    // The goods are gathered before AccountUpLevel, since afterwards the same call would list the
    // next level's tasks.
    for (const Static_Task_t* task : TasksOfLevel(player.mAccountLevel))
        Append(goods, GrantTaskProps(*task));
    player.AccountUpLevel();
    DataAnalyticsManager::RacetrackLevelUp(std::to_string(player.mAccountLevel));
    Emit(Constant::MSG_NOTIFY_UPDATE_ACCOUNT_LEVEL);
    // The level compared is the new one: with a RepairLevel of 2, the claim made at level 1
    // repairs the scene.
    if (player.mAccountLevel == GameFunction::GetRepairLevel())
        GameHooks::Instance().RepairTrainScene();
    else
        GameHooks::Instance().ChangeBuilding();
    Succeed(callback, goods);
    GameFunction::ExecTaskEvent(TaskType::AccountLevelID);
}

} // namespace paddock

/*
 * Counts the daily tasks and pays two kinds of reward: one for each finished task, and a chest
 * once enough of those have been claimed. UpdateDailyTask creates records as events arrive, and a
 * claim marks its record as received, which is what the chest counts. The claim calls ask a
 * verdict function first and change nothing when it refuses.
 */
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/TaskRows.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

// The chest's key in mDailyTaskRewards, shared by the claim and the test for it.
constexpr int kDailyChest = 1;

} // namespace

void UserModel::UpdateDailyTask(TaskType taskType, std::int64_t times) {
    for (const Static_Task_t* task : Tables::Task.GetTasksByKind(TaskKind::Daily)) {
        if (task->TaskType != static_cast<int>(taskType))
            continue;
        // Ensure may give an empty slot, so the record is made on a task's first event. Until then
        // the task has none, and a claim is refused as not done.
        auto& record = mDailyTaskInfos.Ensure(task->ID);
        if (!record)
            record = std::make_shared<DailyTaskInfo>(task->ID, taskType, 0, TaskStatus::Pending);
        // The sum is formed in 64 bits and then narrowed to the record's int. It runs on past the
        // target and after the claim, which does no harm to the status.
        record->times = ToInt(static_cast<double>(Plus(record->times, times)));
    }
    MarkUsedToday(Constant::KEY_DAILY_TASK);
}

void UserModel::ReciveDailyTaskPoint(const std::string& taskID) {
    if (const auto record = mDailyTaskInfos.Get(taskID)) {
        // Nothing here sets Completed: whether a task is finished is read from its count, and the
        // status only tells whether it was claimed.
        record->taskStatus = TaskStatus::Received;
        mDataIsChanged = true;
    }
}

void UserModel::ReceiveDialyTaskReward(int rewadId) {
    mDailyTaskRewards.Set(rewadId, TaskStatus::Received);
    mDataIsChanged = true;
}

int GameFunction::CountClaimedDailyTasks() {
    // The projection reaches through the shared pointers to their status, so the map must hold no
    // empty record.
    return static_cast<int>(
        std::ranges::count(Player().mDailyTaskInfos.Values(), TaskStatus::Received, &DailyTaskInfo::taskStatus));
}

bool GameFunction::IsDailyChestOpened() {
    // The presence of the key is the whole test; the status stored under it is not looked at.
    return Player().mDailyTaskRewards.Contains(kDailyChest);
}

Verdict GameFunction::CanReciveDailyTaskReward(const std::string& taskID) {
    const auto record = Player().mDailyTaskInfos.Get(taskID);
    if (!record)
        return Refusal("该任务未完成");
    const Static_Task_t* task = Tables::Task.GetTask(taskID);
    if (!task)
        return Refusal("找不到任务id:" + taskID);
    if (record->times < task->CompleteNumber)
        return Refusal(kTaskOpenTip);
    if (record->taskStatus == TaskStatus::Received)
        return Refusal(kRewardTakenTip);
    return {};
}

int GameFunction::GetDailyChestTaskCount() {
    return ConfigInt("DailyTaskTargetNum");
}

Verdict GameFunction::CanReceiveDailyTaskReward() {
    const int needed = GetDailyChestTaskCount();
    // Claimed tasks count, not finished ones: with 5 needed, 5 finished but only 4 claimed is
    // still refused.
    if (CountClaimedDailyTasks() < needed)
        return Refusal(fmt::format("需完成{}个任务后领取", needed));
    if (IsDailyChestOpened())
        return Refusal(fmt::format("明日投入{}枚马钱,即可再次领取", needed));
    return {};
}

void ApiHelper::ReciveDailyTaskReward(const std::string& taskID, const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReciveDailyTaskReward(taskID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    const Static_Task_t* task = Tables::Task.GetTask(taskID);
    // Marked before the goods are granted and the callback runs, so a second claim from within the
    // callback is refused.
    Player().ReciveDailyTaskPoint(taskID);
    Succeed(callback, GrantTaskProps(*task));
    DataAnalyticsManager::TaskDaliy(task->ID, Tables::Task.GetDiscription(task->ID));
}

void ApiHelper::ReceiveDailyTaskReward(const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReceiveDailyTaskReward(); !verdict.IsDone())
        return RefuseThenTip(callback, verdict.tip);
    // The same order as for a single task: the chest is closed to further claims before its gold
    // is paid.
    Player().ReceiveDialyTaskReward(kDailyChest);
    Succeed(callback, GrantGold(ConfigLong("DailyTaskTargetReward")));
}

} // namespace paddock

/*
 * Runs a challenge in rounds of seven days. InitChallengeTaskData fills a round's task records and
 * milestones from the tables, events move the records through Advance, and a claim marks a record
 * or milestone before its goods are paid. The points that tasks pay as a prop open the milestones,
 * and RefreshChallengeDayIndex moves the day and, at the end, the round.
 */
#include "model/internal/Commands.h"
#include "model/internal/TaskRows.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"

namespace paddock {

using namespace rules;

namespace {

constexpr int kDaysPerRound = 7;

/// Gives each unclaimed task of the type whose day has come the count that `newCount` makes of it.
void Advance(UserModel& player, TaskType type, std::optional<int> condition, const std::function<int(int)>& newCount) {
    // The caller's function sees the old count, so one loop serves both adding an event and
    // replacing a total.
    for (const auto& [id, record] : player.mAllChallengeTaskInfos) {
        const Static_Task_t* task = TaskOfType(id, type);
        // A claimed record is frozen, and an absent condition matches all tasks of the type.
        if (!task || record->taskStatus == TaskStatus::Received || (condition && task->FinishCondition != *condition))
            continue;
        // Only tasks with CompleteType 0 wait for their day: one of day 3 ignores events while the
        // index is 2. Others count ahead, and their claim is held back instead.
        if (task->CompleteType == 0 && GameFunction::GetChallengeTaskDay(task->ID) > player.mChallengeTaskDayIndex)
            continue;
        // The unlock applies to all tasks alike, so a locked function ends the loop instead of
        // skipping one record.
        if (!GameFunction::IsUnLockDailyTaskFunction())
            return;
        record->times = newCount(record->times);
        // The status only moves up here. With a target of 5, counts of 5 and then 4 leave times at
        // 4 and the task still completed.
        if (record->times >= task->CompleteNumber)
            record->taskStatus = TaskStatus::Completed;
        player.mDataIsChanged = true;
    }
}

} // namespace

// An id reads prefix_round_number, and the number's hundreds are the day.
int GameFunction::GetChallengeTaskDay(const std::string& taskID) {
    // A number of 305 gives day 3 and 712 gives day 7. An id with fewer than three parts makes
    // at() throw.
    return Utils::ParseList<int>(taskID, '_').at(2) / 100;
}

// Adds up the table points of claimed tasks. The milestone check does not use this sum but reads
// the prop count.
std::int64_t GameFunction::CountChallengePoints() {
    std::int64_t points = 0;
    for (const auto& [id, record] : Player().mAllChallengeTaskInfos) {
        if (record->taskStatus == TaskStatus::Received)
            points += Tables::Task.ByIDGetTask7DayPoint(id);
    }
    return points;
}

void UserModel::InitChallengeTaskData() {
    // Points do not carry over into a new round. A player who has no entry for them gets none
    // here.
    if (std::int64_t* points = mProps.Find(Constant::ChallengeTaskRewardPoint))
        *points = 0;
    mAllChallengeTaskInfos.clear();
    // Reads the round index, so a caller that changes rounds must set it before calling.
    for (const Static_Task_t* task : Tables::Task.GetChallengeTaskByRound(mChallengeTaskRoundIndex)) {
        const auto type = static_cast<TaskType>(task->TaskType);
        mAllChallengeTaskInfos.Set(task->ID, std::make_shared<DailyTaskInfo>(task->ID, type, 0, TaskStatus::Pending));
    }
    mChallengeTaskRoundRewards.clear();
    // False means not taken yet. The keys also record which milestones belong to this round, and a
    // claim for any other is refused.
    for (const auto* milestone : Tables::SevenDayTaskReward.GetTaskRewardByRound(mChallengeTaskRoundIndex))
        mChallengeTaskRoundRewards.Set(milestone->Id, false);
    MarkUsedToday(Constant::KEY_7_DAY_CHALLENGE_TASK);
}

void UserModel::RefreshChallengeDayIndex() {
    // The day climbs to 7 and stays there until each milestone of the round is taken; the next
    // refresh then starts day 1 of the following round. A round without milestones moves on at
    // once, since all_of holds for an empty map.
    if (mChallengeTaskDayIndex < kDaysPerRound) {
        ++mChallengeTaskDayIndex;
    } else if (std::ranges::all_of(mChallengeTaskRoundRewards, [](const auto& taken) { return taken.second; })) {
        mChallengeTaskDayIndex = 1;
        // Raised before InitChallengeTaskData, which would otherwise load the finished round
        // again.
        ++mChallengeTaskRoundIndex;
        InitChallengeTaskData();
    }
    // The day is marked even when the index had to wait at 7.
    MarkUsedToday(Constant::KEY_7_DAY_CHALLENGE_TASK);
}

void UserModel::UpdateChallengeTaskInfo(TaskType taskType) {
    Advance(*this, taskType, std::nullopt, [](int times) { return times + 1; });
}

void UserModel::UpdateChallengeTaskInfoByCount(TaskType taskType, int count, std::optional<int> condition) {
    // The old count is dropped, so a total that shrinks lowers times as well.
    Advance(*this, taskType, condition, [count](int) { return count; });
}

void UserModel::ReceiveChallengeTaskReward(const std::string& taskID) {
    // Marks without checking whether the task is finished; that is left to
    // CanReceiveChallengeTaskReward. An unknown id changes nothing.
    if (const auto record = mAllChallengeTaskInfos.Get(taskID)) {
        record->taskStatus = TaskStatus::Received;
        mDataIsChanged = true;
    }
}

void UserModel::ReceiveChallengeTaskRoundReward(const std::string& taskRewardID) {
    MarkTaken(mChallengeTaskRoundRewards, taskRewardID);
}

Verdict GameFunction::CanReceiveChallengeTaskReward(const std::string& taskID) {
    const Static_Task_t* task = Tables::Task.GetTask(taskID);
    if (!task)
        return Refusal("任务不存在:" + taskID);
    const auto record = Player().mAllChallengeTaskInfos.Get(taskID);
    if (!record)
        return Refusal("挑战任务没有记录:" + taskID);
    // A task stays completed when its count falls again, as after selling a horse.
    if (record->times < task->CompleteNumber && record->taskStatus == TaskStatus::Pending)
        return Refusal(kTaskOpenTip);
    if (record->taskStatus == TaskStatus::Received)
        return Refusal("任务已领取");
    // A task that counts the player's whole standing completes before its day, but waits for it.
    if (GetChallengeTaskDay(taskID) > Player().mChallengeTaskDayIndex)
        return Refusal("任务尚未开启");
    return {};
}

Verdict GameFunction::CanReceiveChallengeTaskRoundReward(const std::string& taskRewardID) {
    const Static_SevenDayTaskReward_t* milestone = Tables::SevenDayTaskReward.GetSevenTaskReward(taskRewardID);
    const bool* isTaken = Player().mChallengeTaskRoundRewards.Find(taskRewardID);
    // The table may know a milestone of another round; without an entry in the player's map it is
    // refused too.
    if (!milestone || !isTaken)
        return Refusal("不存在的任务奖励" + taskRewardID);
    if (*isTaken)
        return Refusal("已经领取过了");
    // The points are a threshold and are not spent here: with 100 of them, milestones at 40 and at
    // 100 can both be claimed.
    if (Player().GetPropCount(Constant::ChallengeTaskRewardPoint) < milestone->RequirePoint)
        return Refusal("完成足够多的任务即可领取");
    return {};
}

void ApiHelper::ReceiveChallengeTaskReward(const std::string& taskID, const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReceiveChallengeTaskReward(taskID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    // The row is known to exist, as the check above refuses an id without one.
    const Static_Task_t* task = Tables::Task.GetTask(taskID);
    Player().ReceiveChallengeTaskReward(taskID);
    GoodsList goods = UpdateGoods(task->GoodsType, task->RewardIDs, task->RewardCount);
    // The points are left out of what the callback receives, though UpdateGoods was handed the
    // task's full reward.
    std::erase_if(goods, [](const GoodsInfo& item) { return item.ID == Constant::ChallengeTaskRewardPoint; });
    Succeed(callback, goods);
}

void ApiHelper::ReceiveChallengeTaskRoundReward(const std::string& taskRewardID, const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReceiveChallengeTaskRoundReward(taskRewardID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    const Static_SevenDayTaskReward_t* milestone = Tables::SevenDayTaskReward.GetSevenTaskReward(taskRewardID);
    Player().ReceiveChallengeTaskRoundReward(taskRewardID);
    Succeed(callback, UpdateGoods(milestone->RewardType, milestone->RewardId, milestone->RewardNum));
}

} // namespace paddock

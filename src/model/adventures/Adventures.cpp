/*
 * Deals the adventure tasks, counts finished games towards them, and pays out task rewards and
 * first S grade rewards. The `ApiHelper` commands are the way in: where a step has conditions they
 * ask `GameFunction` or check for themselves, then change the `UserModel` and answer the callback.
 * A task goes from Pending to Completed as games end and to Received when claimed, and dealing a
 * new list drops that progress. The `UserModel` methods leave the conditions to their callers, so
 * a claim made directly on the model skips them.
 */
#include "model/adventures/Adventures.h"

#include "model/internal/Commands.h"
#include "model/internal/Tables.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/tasks/Tasks.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace paddock {

using namespace rules;

namespace {

// Grades count downwards from the best, so `PatyScore` is the worst grade that still counts: a
// task with 3 (B) takes S (1), A (2) and B (3) but not C (4). A `PartyID` of "-1" takes every
// game.
bool Counts(const Static_PartyTask_t& task, const std::string& partId, ScoreType grade) {
    return (task.PartyID == "-1" || task.PartyID == partId) &&
           (task.PatyScore == kAnyCondition || task.PatyScore >= static_cast<int>(grade));
}

} // namespace

// Each record starts again at 0, so unclaimed tasks are lost too. The first S grade rewards are
// kept apart and stay.
void UserModel::InitPartData() {
    mPartTaskInfos.clear();
    for (const Static_PartyTask_t* task : Tables::PartyTask.GetRandomTasks(ConfigInt("PartyTaskList"), mAccountLevel))
        mPartTaskInfos.Set(task->TaskId, std::make_shared<PartGameTaskInfo>(task->TaskId, 0, TaskStatus::Pending));
    MarkUsedToday(Constant::KEY_PART_GAME);
}

void UserModel::RefreshPartTask() {
    InitPartData();
}

void UserModel::StartPartGame() {
    mPartGameCD = ConfigLong("PartyInterval");
    mDataIsChanged = true;
}

void UserModel::SkipPartCD() {
    mPartGameCD = 0;
    mDataIsChanged = true;
}

// One game can advance several tasks at once. A task that is Completed but not yet claimed goes on
// counting, which changes nothing about its claim; a Received one is left alone so that it cannot
// become claimable again.
void UserModel::EndPartGame(const std::string& partId, ScoreType scoreType) {
    for (const auto& [id, record] : mPartTaskInfos) {
        const Static_PartyTask_t* task = Tables::PartyTask.GetPartyTaskByTaskID(id);
        if (!task || record->taskStatus == TaskStatus::Received || !Counts(*task, partId, scoreType))
            continue;
        // With a `CompleteNumber` of 3, the third matching game raises the count from 2 to 3 and
        // completes the task.
        if (++record->completeTimes >= task->CompleteNumber)
            record->taskStatus = TaskStatus::Completed;
    }
    // A game without an entry has never been finished with an S. The entry made here starts as
    // false, meaning the reward waits to be claimed, and a later S keeps the value that is already
    // there.
    if (scoreType == ScoreType::S)
        mPartGamePassRewards.Ensure(partId);
    mDataIsChanged = true;
}

void UserModel::ReceivePartTaskReward(const std::string& partTaskId) {
    if (const auto record = mPartTaskInfos.Get(partTaskId)) {
        record->taskStatus = TaskStatus::Received;
        ++mPartReceiveRewardTimes;
        mDataIsChanged = true;
    }
}

void UserModel::ReceivePartLevelReward(const std::string& partID) {
    MarkTaken(mPartGamePassRewards, partID);
}

// A task already Received fails the Completed test, so a second claim is refused.
// `ApiHelper::ReceivePartTaskReward` relies on the table check here, since it uses the row without
// testing it.
Verdict GameFunction::CanReceivePartTaskReward(const std::string& taskID) {
    const auto record = Player().mPartTaskInfos.Get(taskID);
    if (!record)
        return Refusal("不存在记录的任务id：" + taskID);
    if (!Tables::PartyTask.GetPartyTaskByTaskID(taskID))
        return Refusal("不存在的任务id：" + taskID);
    if (record->taskStatus != TaskStatus::Completed)
        return Refusal("任务未完成：" + taskID);
    return CanPayExtra(PaidExtra::TaskClaim, true);
}

// Only claimed tasks count: with a `PartyTaskList` of 3, two Received and one Completed still
// answer false.
bool GameFunction::IsPartTaskListDone() {
    const auto received = std::ranges::count(Player().mPartTaskInfos.Values(), TaskStatus::Received,
                                             [](const auto& record) { return record->taskStatus; });
    return received >= ConfigInt("PartyTaskList");
}

// The default of true makes a game with no S grade look taken, so it answers false, just as for a
// claimed reward.
bool GameFunction::IsCanReceivePartReward(const std::string& partyId) {
    return !Player().mPartGamePassRewards.Get(partyId, true);
}

Verdict GameFunction::CanStartPartGame(const std::string& partGameID) {
    if (!IsUnlockAdventureGame(partGameID))
        return Refusal("未解锁");
    if (Player().mPartGameCD >= 1)
        return Refusal(kStillWaitingTip);
    return {};
}

int GameFunction::PartyHearts(const std::string& partyId) {
    if (partyId == kRunnerId)
        return kSprintHearts;
    const Static_PartyHp_t* band = Tables::PartyHp.GetDataByAccountLv();
    return band ? band->hp : 0;
}

namespace ApiHelper {

void StartPartGame(const std::string& partGameID, const CodeCallback& callback) {
    if (const Verdict verdict = GameFunction::CanStartPartGame(partGameID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    Player().StartPartGame();
    DataAnalyticsManager::SmallGame(partGameID, 0, kStepBegin);
    Succeed(callback);
}

// The callback runs before the `PartGameOnce` event is raised, but after the adventure tasks have
// been counted.
void EndPartGame(const std::string& partID, ScoreType scoreType, const CodeCallback& callback) {
    Player().EndPartGame(partID, scoreType);
    DataAnalyticsManager::SmallGame(partID, static_cast<int>(scoreType), kStepEnd);
    Succeed(callback);
    GameFunction::ExecTaskEvent(TaskType::PartGameOnce);
}

void SkipPartCD(const CodeCallback& callback) {
    Player().SkipPartCD();
    Succeed(callback);
}

void RefreshPartTask(const CodeCallback& callback) {
    Player().RefreshPartTask();
    Succeed(callback);
}

void ReceivePartTaskReward(const std::string& taskID, const GoodsCallback& callback) {
    if (const Verdict verdict = GameFunction::CanReceivePartTaskReward(taskID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    const Static_PartyTask_t& task = *Tables::PartyTask.GetPartyTaskByTaskID(taskID);
    // The task is marked Received before the goods are given and the callback runs, so a claim
    // repeated from the callback is refused.
    Player().ReceivePartTaskReward(taskID);
    Succeed(callback, UpdateGoods(task.GoodsType, task.RewardIDs, task.RewardCount));
    GameFunction::ExecTaskEvent(TaskType::PartTaskReceiveRewardOnce);
}

void ReceivePartLevelReward(const std::string& partID, const GoodsCallback& callback) {
    // This test comes first because `IsCanReceivePartReward` answers false both for no S grade and
    // for a claimed reward; here the player is told which it is.
    if (!Player().mPartGamePassRewards.Contains(partID))
        return Refuse(callback, "首次达到S评分即可领取");
    if (!GameFunction::IsCanReceivePartReward(partID))
        return Refuse(callback, "已经领取过首通奖励");
    const Static_PartyData_t* game = Tables::PartyData.GetPartyDateByID(partID);
    // The row is checked before the reward is marked as taken, so an unknown game does not use up
    // the claim.
    if (!game)
        return Refuse(callback, "不存在的下游戏id：" + partID);
    Player().ReceivePartLevelReward(partID);
    Succeed(callback, UpdateGoods(game->GoodsType, game->RewardIDs, game->RewardCount));
}

} // namespace ApiHelper

} // namespace paddock

#pragma once

#include "model/player/Goods.h"
#include "model/tasks/TaskInfo.h"

#include <cstdint>
#include <string>

namespace paddock {

namespace GameFunction {

/// Tells every family of tasks about something the player did. A `number` of 0 counts nothing and only measures the
/// tasks anew. The bus hears of the event before any record changes. Never throws.
void ExecTaskEvent(TaskType taskType, std::int64_t number = 1, int condition = kAnyCondition,
                   const std::string& horseType = {});
/// An event for the handbook page of the species to which a row of the horse table belongs.
void ExecSpeciesTaskEvent(TaskType taskType, const std::string& horseID);
/// The account level at which the training ground is repaired.
int GetRepairLevel();
/// Whether every task of the account level is done.
bool AccountLevelIsUp(int accountLevel);
/// The query form of `ReceiveAccountTaskReward`.
Verdict CanReceiveAccountTaskReward();

/// Each claimed task is one coin in the day's chest.
int CountClaimedDailyTasks();
bool IsDailyChestOpened();
/// The claimed tasks that open the day's chest.
int GetDailyChestTaskCount();
/// The query forms of the commands below of the same names.
Verdict CanReciveDailyTaskReward(const std::string& taskID);
Verdict CanReceiveDailyTaskReward();
Verdict CanReceiveChallengeTaskReward(const std::string& taskID);
Verdict CanReceiveChallengeTaskRoundReward(const std::string& taskRewardID);

/// The day of its round on which a task of the seven-day challenge opens.
int GetChallengeTaskDay(const std::string& taskID);
/// The points of every task that has been claimed in this round.
std::int64_t CountChallengePoints();

} // namespace GameFunction

namespace ApiHelper {

/// Claims one daily task.
void ReciveDailyTaskReward(const std::string& taskID, const GoodsCallback& callback = {});
/// Claims the day's chest.
void ReceiveDailyTaskReward(const GoodsCallback& callback = {});
/// Claims the main-line task and moves on to the next.
void ReceiveGuideTaskReward(const GoodsCallback& callback = {});
/// Claims the tasks of the account level and raises it.
void ReceiveAccountTaskReward(const GoodsCallback& callback = {});

/// The challenge points are granted, but left out of the answer.
void ReceiveChallengeTaskReward(const std::string& taskID, const GoodsCallback& callback = {});
/// Claims a milestone of the seven-day challenge's current round.
void ReceiveChallengeTaskRoundReward(const std::string& taskRewardID, const GoodsCallback& callback = {});

} // namespace ApiHelper

} // namespace paddock

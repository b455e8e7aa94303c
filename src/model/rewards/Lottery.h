#pragma once

#include "model/player/Goods.h"

namespace paddock {

namespace ApiHelper {

/// Earns steps toward today's draw, while the lottery runs.
void UpdateLotteryRollNumber(int number);
/// Only checks that a draw may be made.
void StartLottery(const CodeCallback& callback = {});
void EndLottery(int rewardType);
/// Grants the prize of the draw just recorded, without showing it: a horse for the last of the series, and a random
/// package for any other.
GoodsList GrantLotteryPrize();
void CommitLotteryRewardAddress(const CodeCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

/// Whether a prize's address may be sent: once, and only for a prize that is posted.
Verdict CanCommitLotteryRewardAddress();
bool IsLotteryDuring();
/// How many draws the series has.
int GetLotteryDrawCount();
/// The adverts that the next draw takes; nothing once the series is over.
std::optional<int> GetNextLotteryCost();
/// The query form of `StartLottery`: one draw a day, once its adverts are watched.
Verdict CanStartLottery();
/// Whether the player has won a prize that must be posted.
bool IsLetteryReward();

} // namespace GameFunction

} // namespace paddock

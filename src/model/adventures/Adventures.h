#pragma once

#include "model/adventures/PartGameTaskInfo.h"
#include "model/player/Goods.h"

#include <string>

namespace paddock {

/// The obstacle sprint, the one adventure that is not a dodge game.
inline constexpr char kRunnerId[] = "zhangaichongci";
/// Every run of the sprint starts with five hearts, whatever the farm's level; the horse of a dodge game has as many
/// as the hearts table gives the farm's level.
inline constexpr int kSprintHearts = 5;

namespace ApiHelper {

/// The wait before the next game runs from the start of this one, which is once the game's scene is built.
void StartPartGame(const std::string& partGameID, const CodeCallback& callback = {});
void EndPartGame(const std::string& partID, ScoreType scoreType, const CodeCallback& callback = {});
void SkipPartCD(const CodeCallback& callback = {});
/// Deals new tasks; the old ones go, done or not.
void RefreshPartTask(const CodeCallback& callback = {});
/// A done task's reward, within the day's claims: free ones first, then those after an advert
/// (`PaidExtra::TaskClaim`).
void ReceivePartTaskReward(const std::string& taskID, const GoodsCallback& callback = {});
/// Claims the reward for a game's first S grade.
void ReceivePartLevelReward(const std::string& partID, const GoodsCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

bool IsCanReceivePartReward(const std::string& partyId);
/// Whether every task of the dealt list has been claimed, when a new list is due.
bool IsPartTaskListDone();
/// What `StartPartGame` would answer now: the game unlocked and the wait over.
Verdict CanStartPartGame(const std::string& partGameID);
Verdict CanReceivePartTaskReward(const std::string& taskID);
/// The hearts that a game starts with on this farm.
int PartyHearts(const std::string& partyId);

} // namespace GameFunction

} // namespace paddock

#pragma once

#include "model/adventures/PartGameTaskInfo.h"
#include "model/player/Goods.h"

#include <string>

namespace paddock {

namespace ApiHelper {

/// The wait before the next game runs from the start of this one.
void StartPartGame(const std::string& partGameID, const CodeCallback& callback = {});
void EndPartGame(const std::string& partID, ScoreType scoreType, const CodeCallback& callback = {});
void SkipPartCD(const CodeCallback& callback = {});
/// Deals new tasks; the old ones go, done or not.
void RefreshPartTask(const CodeCallback& callback = {});
void ReceivePartTaskReward(const std::string& taskID, const GoodsCallback& callback = {});
/// Claims the reward for a game's first S grade.
void ReceivePartLevelReward(const std::string& partID, const GoodsCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

bool IsCanReceivePartReward(const std::string& partyId);

} // namespace GameFunction

} // namespace paddock

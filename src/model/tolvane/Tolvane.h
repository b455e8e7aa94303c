#pragma once

#include "model/horses/HorseInfo.h"
#include "model/player/Goods.h"

#include <vector>

/// The match itself is played on `TolvaneMatch`.
namespace paddock::ApiHelper {

/// Keeps an enemy team until its level is passed.
void KeepTolvaneEnemyTeam(const std::vector<HorsePtr>& horseInfos);
/// Always answers `kDone`, with goods only for a win at the current level.
void EndTolvaneSaiMa(int levelID, bool isWin, const GoodsCallback& callback = {});
void AddTolvaneTicketByAds(const CodeCallback& callback = {});

} // namespace paddock::ApiHelper

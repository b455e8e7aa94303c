#pragma once

#include "model/horses/HorseInfo.h"
#include "model/player/Goods.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace paddock {

struct Static_TolvaneChapter_t;

namespace GameFunction {

/// The tickets that Tolvane's stock refills to.
int GetTolvaneTicketCap();
/// The seconds of a round's bar race.
float GetTolvaneRoundTime();

/// The aptitude that a level gives each horse of a rival team of that size, before the horse's own share of it.
float GetTolvaneRivalHorseAptitude(const Static_TolvaneChapter_t& level, std::size_t teamSize);
/// The rival team's strength as the line-up's is summed: the race scores of its five horses.
std::int64_t GetTolvaneRivalStrength(const Static_TolvaneChapter_t& level);
/// Whether the open match was won, once its deciding round is raced.
std::optional<bool> IsTolvaneMatchWon();

} // namespace GameFunction

} // namespace paddock

/// The match itself is played on `TolvaneMatch`.
namespace paddock::ApiHelper {

/// Keeps an enemy team until its level is passed.
void KeepTolvaneEnemyTeam(const std::vector<HorsePtr>& horseInfos);
/// Ends the decided match (`IsTolvaneMatchWon`), whose result `isWin` must repeat, with goods only for a win. Refuses
/// while no match is decided, a call that names the other result, and another level than the match's.
void EndTolvaneSaiMa(int levelID, bool isWin, const GoodsCallback& callback = {});
/// Within the day's adverts (`PaidExtra::TolvaneTicket`).
void AddTolvaneTicketByAds(const CodeCallback& callback = {});

} // namespace paddock::ApiHelper

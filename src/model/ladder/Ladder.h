#pragma once

#include "framework/helpers/DateTime.h"
#include "model/player/Goods.h"

#include <cstdint>
#include <string>

namespace paddock {

namespace ApiHelper {

void SetNickName(const std::string& nickName, const CodeCallback& callback = {});
/// Spends a ticket and seats the five players in `LadderMatch::mPvpPlayerInfos`.
void StartMatchPvp(const CodeCallback& callback = {});
void PvpOnWarMyHorse(std::int64_t horseUID, const CodeCallback& callback = {});
/// Answers whether everyone is now ready, at which point the opponents have their horses.
void StartReayPvp(int palyerID, const FlagCallback& callback = {});
/// A multiple of 0 forgives a loss. Refuses, without a tip, while no match is open.
void EndPvp(int rank, int multiple, const CodeCallback& callback = {});
void ReceivePvpLevelReward(const std::string& pvpLevelID, int multiple, const GoodsCallback& callback = {});
/// Within the day's adverts (`PaidExtra::LadderTicket`).
void AddPvpTicketByAds(const CodeCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

/// The change of score that a place earns at this score.
int GetPvpRaceResultScore(int score, int rank);
/// That time on the Sunday of the date's week, which runs from Monday.
DateTime GetSundayDate(DateTime date, int hours, int minutes, int seconds);
/// The end of this week's season in milliseconds since 1970; 0 while the time is not trusted.
std::int64_t GetPvpEndSeasonTimeSpan();
/// The time left of the season, as the player reads it.
std::string ShowPvpEndSeasonTimeSpan();

} // namespace GameFunction

} // namespace paddock

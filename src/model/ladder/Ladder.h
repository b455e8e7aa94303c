#pragma once

#include "framework/helpers/DateTime.h"
#include "model/player/Goods.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace paddock {

/// The multiple that takes a ladder race's loss back, for an advert.
inline constexpr int kForgivenLoss = 0;

namespace ApiHelper {

/// The first name, given on the first visit, counts as a setting: a player may choose their own once after it.
void SetNickName(const std::string& nickName, const CodeCallback& callback = {});
/// Spends a ticket and seats the five players in `LadderMatch::mPvpPlayerInfos`.
void StartMatchPvp(const CodeCallback& callback = {});
void PvpOnWarMyHorse(std::int64_t horseUID, const CodeCallback& callback = {});
/// Answers whether everyone is now ready, at which point the opponents have their horses.
void StartReayPvp(int palyerID, const FlagCallback& callback = {});
/// For a match whose race could not be built: its ticket comes back, and it scores nothing. Refuses, without a tip,
/// while no match is open.
void GiveBackPvp(const CodeCallback& callback = {});
/// Refuses, without a tip, while no match is open and a multiple that the place does not allow
/// (`IsPvpResultMultiple`).
void EndPvp(int rank, int multiple, const CodeCallback& callback = {});
/// Takes `kPlainReward` or `kAdvertReward` times the step's goods.
void ReceivePvpLevelReward(const std::string& pvpLevelID, int multiple, const GoodsCallback& callback = {});
/// Within the day's adverts (`PaidExtra::LadderTicket`).
void AddPvpTicketByAds(const CodeCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

/// The tickets that the ladder's stock refills to.
int GetPvpTicketCap();
/// The seconds that the ready room gives the player to choose before the race starts.
int GetPvpReadyTime();
/// The least and the most seconds that a rival takes to be ready.
std::pair<int, int> GetPvpRivalReadySeconds();
/// What `StartMatchPvp` answers before its ticket: a horse fit to race.
Verdict CanStartMatchPvp();
/// Whether `PvpOnWarMyHorse` would seat that horse: not once the player is ready.
Verdict CanPvpOnWarMyHorse(std::int64_t horseUID);
/// Whether `SetNickName` would take a name now, whatever the name.
Verdict CanSetNickName();
/// The change of score that a place earns at this score.
int GetPvpRaceResultScore(int score, int rank);
/// The place's change of score is taken as it is, doubled for an advert when it gains, or forgiven for one when it
/// loses.
bool IsPvpResultMultiple(int rank, int multiple);
/// The change of score that the place earns now at that multiple.
int GetPvpRaceScoreAt(int rank, int multiple);
/// That time on the Sunday of the date's week, which runs from Monday.
DateTime GetSundayDate(DateTime date, int hours, int minutes, int seconds);
/// The end of this week's season in milliseconds since 1970; 0 while the time is not trusted.
std::int64_t GetPvpEndSeasonTimeSpan();
/// The milliseconds left of this week's season; nothing while the time is not trusted.
std::optional<std::int64_t> GetPvpSeasonTimeLeft();

} // namespace GameFunction

} // namespace paddock

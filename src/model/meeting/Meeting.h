#pragma once

#include "model/Command.h"
#include "model/player/PaidExtras.h"

#include <cstdint>
#include <optional>

namespace paddock {

namespace GameFunction {

/// What `StartHorseMeeting` (or, with `isAds`, `StartHorseMeetingByAds`) would answer now.
Verdict CanStartHorseMeeting(bool isAds);
/// The meetings a day holds, and how many of them are left today.
int GetHorseMeetingsPerDay();
int GetHorseMeetingsLeftToday();

} // namespace GameFunction

namespace ApiHelper {

/// Draws the runners into `MeetingRace::mMeetingHoseInfos`. Nothing is counted until a bet is placed.
void StartHorseMeeting(const CodeCallback& callback = {});
/// The same for a watched advert, once the day's meetings are held: the advert is counted at once, within the day's
/// (`PaidExtra::MeetingEntry`).
void StartHorseMeetingByAds(const CodeCallback& callback = {});
/// Places the bet at one of `MeetingRace::kStakes`; refuses without a tip any other multiple and an `isAds` that is
/// not how the meeting was entered, and answers `kGoldShort` for a stake that the gold does not cover. Every bet
/// starts the wait for the next meeting; one entered by advert is not counted among the day's, as its advert was.
void SelentHorseMeetingMulpitly(std::int64_t horseUID, int mulpitly, bool isAds, const CodeCallback& callback = {});
/// Pays the result that the race decided (`IsHorseMeetingWon`), which `isWin` must repeat: an advert raises a win by
/// half, or returns a lost stake. Refuses, without a tip, while no bet is open or undecided, and a call that names the
/// other result.
void EndHorseMeeting(bool isWin, bool isAds, const CodeCallback& callback = {});
/// For a race left before its end: the bet is lost, and pays nothing.
void LeaveHorseMeeting();
/// For a race whose scene could not be built: the bet never happened, and its stake and meeting come back.
void GiveBackHorseMeeting();
/// Counts a meeting advert and ends the wait for the next meeting, within the day's (`PaidExtra::MeetingWait`).
void HorseMeetingSkipDownTime(const CodeCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

/// Whether the open bet's race was won, once its first runner is home.
std::optional<bool> IsHorseMeetingWon();
/// What settling the decided bet pays, with the advert or without.
std::int64_t GetHorseMeetingPaid(bool isAds);
Verdict CanHorseMeetingSkipDownTime();

} // namespace GameFunction

} // namespace paddock

#pragma once

#include "model/Command.h"
#include "model/player/PaidExtras.h"

#include <cstdint>
#include <optional>

namespace paddock::ApiHelper {

/// Draws the runners into `MeetingRace::mMeetingHoseInfos`. Nothing is counted until a bet is placed.
void StartHorseMeeting(const CodeCallback& callback = {});
/// Places the bet at one of `MeetingRace::kStakes`; refuses without a tip any other multiple, and answers
/// `kGoldShort` for a stake that the gold does not cover. A meeting entered by advert is not counted.
void SelentHorseMeetingMulpitly(std::int64_t horseUID, int mulpitly, bool isAds, const CodeCallback& callback = {});
/// Pays the result that the race decided (`IsHorseMeetingWon`), which `isWin` must repeat: an advert raises a win by
/// half, or returns a lost stake. Refuses, without a tip, while no bet is open or undecided, and a call that names the
/// other result.
void EndHorseMeeting(bool isWin, bool isAds, const CodeCallback& callback = {});
/// For a race left before its end: the bet is lost, and pays nothing.
void LeaveHorseMeeting();
/// Counts a meeting advert and ends the wait for the next meeting, within the day's adverts of that kind
/// (`CanHorseMeetingSkipDownTime`).
void HorseMeetingSkipDownTime(const CodeCallback& callback = {});

} // namespace paddock::ApiHelper

namespace paddock::GameFunction {

/// What a meeting advert is for now: a meeting more once the day's are run, and else the wait skipped. Both count
/// the same adverts, each kind up to its own limit.
PaidExtra GetHorseMeetingAdvert();
/// Whether the open bet's race was won, once its first runner is home.
std::optional<bool> IsHorseMeetingWon();
/// What settling the decided bet pays, with the advert or without.
std::int64_t GetHorseMeetingPaid(bool isAds);
Verdict CanHorseMeetingSkipDownTime();

} // namespace paddock::GameFunction

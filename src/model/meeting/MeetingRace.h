#pragma once

#include "engine/core/OrderedMap.h"
#include "model/horses/HorseInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace paddock {

class UserModel;

/// The horse meeting being run: its runners, their odds and the player's bet. Nothing of it is saved.
class MeetingRace {
public:
    /// The one of the run.
    static MeetingRace& Current();

    /// Draws the track, the runners and their odds, and closes any bet: one still open is lost.
    void StartHorseMeeting(bool isAdvertEntry = false);
    /// Whether the meeting under way was given for an advert, which its bet must say.
    bool IsAdvertEntry() const { return mIsAdvertEntry; }
    /// The stakes on offer, as multiples of the base stake, in the order of the bet screen's lights.
    static constexpr std::array kStakes{1, 3, 5, 10};

    /// The base stake.
    std::int64_t GetHorseMeetingCostGold() const;
    /// What a bet at that multiple of the base costs.
    std::int64_t GetHorseMeetingStake(int mulpitly) const;
    /// What a win pays, or the stake that a loss costs: the bet screen promises the one and the result pays it.
    std::int64_t GetHorseMeetingResultGold(bool isWin) const;
    /// The odds of the runner backed, or 0.
    int BackedOdds() const;
    /// The runner and the multiple that the player has in mind; nothing is staked until the bet is placed.
    void PickRunner(std::int64_t horseUID) { HorseMeetingSelectHorseUID = horseUID; }
    void PickStake(int mulpitly) { HorseMeetingMulpitly = mulpitly; }
    /// Backs a runner at a multiple of the base stake, and throws the dice that its race will run by; the bet stays
    /// open until it is settled.
    void PlaceBet(std::int64_t horseUID, int mulpitly);
    /// Puts back the race of a bet that the player has kept: its dice, runners, track, field and the runner backed.
    void RestoreRace(const UserModel& player);
    /// The race's first home decides the bet, which is saved at once: from then on a crash cannot undo it.
    void NoteWinner(std::int64_t winnerUID) const;
    bool IsBetOpen() const { return mIsBetOpen; }
    /// Whether a bet was open, which it no longer is.
    bool SettleBet() { return std::exchange(mIsBetOpen, false); }

    int HorseMeetingMulpitly = 0;
    std::int64_t HorseMeetingSelectHorseUID = 0;
    OrderedMap<std::int64_t, MeetingHorsePtr> mMeetingHoseInfos;
    std::string mHorseMeetingTrackID;
    int mHorseMeetingFiledID = 0;
    /// Where everything random in the race comes from, fixed by the bet.
    std::uint64_t mRaceDraw = 0;

private:
    /// A stake is settled once, whatever the screens ask.
    bool mIsBetOpen = false;
    bool mIsAdvertEntry = false;
};

} // namespace paddock

// The ladder: a race against four other players for each ticket, and a reward for each step climbed.
#include "model/ladder/Ladder.h"
#include "career/Farmer.h"
#include "framework/Constant.h"
#include "model/ladder/LadderMatch.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "scenes/race/RaceManager.h"
#include "support/QuickRace.h"

namespace paddock::career {
namespace {

/// The most that a rival takes to be ready, as the ready room draws it.
int ReadyRoomSeconds() {
    // The pair runs from the shortest wait to the longest. Taking the longest keeps the time
    // played from being counted too low.
    return GameFunction::GetPvpRivalReadySeconds().second;
}

} // namespace

// A ticket in hand goes before an advert. A refused advert ticket throws, so false only means that
// there was no way to get one.
bool Farmer::HasLadderTicket() {
    if (Player().GetPropCount(Constant::Pvp_Ticket_ID) > 0)
        return true;
    if (!IsKeen() || GameFunction::GetExtraAdvertsLeft(PaidExtra::LadderTicket) <= 0)
        return false;
    WatchAdvert([] { ApiHelper::AddPvpTicketByAds(Must("a ladder ticket")); });
    return true;
}

bool Farmer::RaceOnLadder() {
    // The ticket is asked for last because that may play an advert, which would be wasted if
    // another check then stopped the race.
    if (!GameFunction::IsUnLockPvp() || Player().mIsStartPvp || MustWatchTheGround() || !HasLadderTicket())
        return false;
    ApiHelper::StartMatchPvp(Must("a ladder search"));
    LadderMatch& match = LadderMatch::Current();
    match.DrawPvpRoad();
    ApiHelper::PvpOnWarMyHorse(Champion()->UID, Must("the ladder's runner"));
    // Holds the answer for the latest seat, so what counts is whether the room is full after the
    // last one. The callbacks write to this local and must have run before it is read below.
    bool isAllReady = false;
    for (const int seat : match.mPvpPlayerInfos.Keys())
        ApiHelper::StartReayPvp(seat, [&](int code, bool isReady) {
            if (code != ResultCode::kDone)
                throw std::runtime_error("a ladder seat was refused");
            isAllReady = isReady;
        });
    if (!isAllReady)
        throw std::runtime_error("the ladder's ready room never filled");

    QuickRace race(RaceCard::Of(RaceModeType::PVP, 0), RaceModeType::PVP);
    race.Finish(QuickRace::Cheers::All);
    const int place = RaceManager::Instance().GetPlayerRecordData()->mRank;
    // Worked out before the result is handed in, while the score is still the one from before the
    // race. The diary line further down reads the score afterwards.
    const int change = GameFunction::GetPvpRaceResultScore(Player().mPvpScore, place);
    // The keen player doubles a gain and has a loss forgiven.
    int multiple = 1;
    // No change in score leaves nothing to double or forgive, so no advert is watched and the
    // multiple stays 1.
    if (IsKeen() && change != 0) {
        // A gain of 20 is handed in with multiple 2, and a loss of 15 with multiple 0.
        multiple = change > 0 ? 2 : 0;
        WatchAdvert();
    }
    ApiHelper::EndPvp(place, multiple, Must("the ladder's result"));
    // The quick race takes no time of its own, so the search, the wait for rivals, the scenes
    // around the race and its whole seconds are all charged here.
    Did(takes::kLadderSearch + ReadyRoomSeconds() + takes::kAroundRace +
            static_cast<int>(RaceManager::Instance().mRaceTimer),
        fmt::format("comes {} on the ladder, at score {}", place, Player().mPvpScore));
    return true;
}

bool Farmer::ClaimLadderSteps() {
    // One step is claimed for each call. Returning straight after the claim also means that the
    // loop does not go on over rewards that the claim has just changed.
    for (const auto& [rankID, isTaken] : Player().mPvpRankLevelRewards) {
        if (isTaken)
            continue;
        if (IsKeen())
            WatchAdvert();
        ApiHelper::ReceivePvpLevelReward(rankID, IsKeen() ? 2 : 1, Must("a ladder step"));
        Did(takes::kClaim, "claims ladder step " + rankID);
        return true;
    }
    return false;
}

} // namespace paddock::career

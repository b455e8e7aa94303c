// The horse meeting: a bet on one of five runners, three times a day.
#include "model/meeting/Meeting.h"
#include "career/Farmer.h"
#include "model/meeting/MeetingRace.h"
#include "model/player/Unlocks.h"
#include "scenes/race/RaceManager.h"
#include "support/QuickRace.h"

namespace paddock::career {
namespace {

/// The stake's multiple, from those on offer: the keen player stakes more.
constexpr int kFrugalStake = 1;
constexpr int kKeenStake = 5;
/// A stake is risked only from a purse this many times its size.
constexpr int kPurseToStake = 10;

/// The player backs the favourite: the shortest odds, which the strongest runner has.
std::int64_t Favourite() {
    const auto& runners = MeetingRace::Current().mMeetingHoseInfos;
    return std::ranges::min(runners.Keys(), {}, [&](std::int64_t uid) { return runners.At(uid)->mulpitly; });
}

} // namespace

bool Farmer::BetAtMeeting() {
    UserModel& player = Player();
    if (!GameFunction::IsUnLockSaiMaDaHui() || MustWatchTheGround() || GameFunction::GetHorseMeetingsLeftToday() <= 0)
        return false;
    const int multiple = IsKeen() ? kKeenStake : kFrugalStake;
    const std::int64_t stake = MeetingRace::Current().GetHorseMeetingCostGold() * multiple;
    if (Gold() < kPurseToStake * stake)
        return false;
    if (player.mHorseMeetingDownTime > 0) {
        if (!IsKeen() || !GameFunction::CanHorseMeetingSkipDownTime().IsDone())
            return false;
        WatchAdvert([] { ApiHelper::HorseMeetingSkipDownTime(Must("the meeting's wait")); });
    }

    ApiHelper::StartHorseMeeting(Must("a meeting"));
    const std::int64_t backed = Favourite();
    ApiHelper::SelentHorseMeetingMulpitly(backed, multiple, false, Must("a bet"));
    QuickRace race(RaceCard::Of(RaceModeType::ASSEMBLY, 0), RaceModeType::ASSEMBLY);
    const auto& records = race.Finish();
    const auto record =
        std::ranges::find(records, backed, [](const RecordData& finish) { return finish.mRaceHorseInfo->UID; });
    const bool isWin = record != records.end() && record->mRank == 1;
    // An advert raises a win by half or returns a lost stake, and the keen player takes either.
    if (IsKeen())
        WatchAdvert();
    ApiHelper::EndHorseMeeting(isWin, IsKeen(), Must("the meeting's result"));
    Did(takes::kBet + takes::kAroundRace + static_cast<int>(RaceManager::Instance().mRaceTimer),
        fmt::format("{} {} at the meeting", isWin ? "wins" : "loses", stake));
    return true;
}

} // namespace paddock::career

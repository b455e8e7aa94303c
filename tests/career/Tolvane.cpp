// Tolvane: five horses against five, one duel a round, on the field of the round; three wins take the level.
#include "model/tolvane/Tolvane.h"
#include "career/Farmer.h"
#include "framework/Constant.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/tolvane/Fields.h"
#include "model/tolvane/TolvaneMatch.h"

namespace paddock::career {
namespace {

constexpr size_t kLineUp = 5;
/// The share of the rivals' summed aptitude from which a level seems worth a ticket, and the gain that a lost level
/// waits for.
constexpr float kHopefulShare = 0.95f;
constexpr float kGainForRetry = 1.02f;
constexpr int kMapChanges = 2;

TolvaneMatch& Match() {
    return TolvaneMatch::Current();
}

/// The weakest unraced horse of the player's that outruns every unraced enemy on the field, or null.
HorsePtr SureWinnerOn(int fieldID) {
    const Static_TolvaneMap_t& field = *Tables::TolvaneMap.GetTolvaneMap(fieldID);
    const std::vector<HorsePtr> enemies = Match().GetTolvaneNoBattleHorses(false);
    HorsePtr winner;
    for (const HorsePtr& horse : Match().GetTolvaneNoBattleHorses(true)) {
        const float value = AptitudeOn(field, horse);
        if (std::ranges::all_of(enemies, [&](const HorsePtr& enemy) { return AptitudeOn(field, enemy) < value; }) &&
            (!winner || value < AptitudeOn(field, winner)))
            winner = horse;
    }
    return winner;
}

} // namespace

bool Farmer::PlayTolvane() {
    UserModel& player = Player();
    const HorseUIDs lineUp = GameFunction::GetHightQualityHorses();
    const Static_TolvaneChapter_t* level = Tables::TolvaneChapter.GetTolvaneChapter(player.mTolvaneSaiMaLevelID);
    if (!GameFunction::IsUnLockTolvaneSaiMa() || lineUp.size() < kLineUp || !level || MustWatchTheGround())
        return false;
    float aptitude = 0;
    for (const std::int64_t uid : lineUp)
        aptitude += GameFunction::GetHorseAllZiZhi(player.FindHorse(uid));
    const auto loss = mTolvaneLostWith.find(level->ChapterId);
    if (aptitude < kHopefulShare * static_cast<float>(level->AllFlair) ||
        (loss != mTolvaneLostWith.end() && aptitude < kGainForRetry * loss->second))
        return false;
    if (player.GetPropCount(Constant::TolvaneSaiMa_Ticket_ID) == 0) {
        if (!IsKeen() || GameFunction::GetExtraAdvertsLeft(PaidExtra::TolvaneTicket) <= 0)
            return false;
        WatchAdvert([] { ApiHelper::AddTolvaneTicketByAds(Must("a Tolvane ticket")); });
    }

    Match().StartTolvane(lineUp, Must("a Tolvane match"));
    Spend(takes::kTolvaneLineUp);
    bool isDecided = false;
    while (!isDecided) {
        // As the round's screen does, the outcome is noted before the round is closed.
        const bool isRoundWon = PlayTolvaneRound();
        Match().NoteRoundOutcome(isRoundWon);
        Match().EndTolvaneRound(isRoundWon, [&](int code) { isDecided = code == ResultCode::kDone; });
    }
    const int levelID = player.mTolvaneSaiMaLevelID;
    const bool isWin = Match().GetTolvaneMyWinTimes() > Match().GetTolvaneEnemyWinTimes();
    if (!isWin)
        mTolvaneLostWith[levelID] = aptitude;
    ApiHelper::EndTolvaneSaiMa(levelID, isWin, Must("the Tolvane result"));
    Did(takes::kClaim, fmt::format("{} Tolvane level {}", isWin ? "wins" : "loses", levelID));
    return true;
}

bool Farmer::PlayTolvaneRound() {
    TolvaneMatch& match = Match();
    HorsePtr pick = SureWinnerOn(match.mInitTolvaneMapID);
    if (!pick && match.mTolvaneMyChangeMapTimes < kMapChanges) {
        for (const int other : Tables::TolvaneMap.GetTolvaneMapOther(match.mInitTolvaneMapID)) {
            if ((pick = SureWinnerOn(other))) {
                match.ChangeTolvaneMap(other, Must("a change of field"));
                break;
            }
        }
    }
    // With no sure winner, the weakest is spent on the round.
    if (!pick)
        pick = TolvaneMatch::GetTolvaneMinZiZhiHorse(match.GetTolvaneNoBattleHorses(true));
    match.StartTolvaneRound(pick->UID);

    // The duel as the screen runs it, a frame at a time.
    const bool isWon = match.RaceOpenRound();
    Spend(takes::kTolvaneRound);
    return isWon;
}

} // namespace paddock::career

/*
 * Runs the rounds of a match: the map draw, the player's pick, the enemy's answer, the race and
 * the score. StartTolvaneRound saves the pick and lets MoveEnemy append an open round;
 * EndTolvaneRound then marks that round and draws the next map. Random choices go through
 * WithDice, and PlayOutKept repeats the same calls from a kept draw to replay a match. Adding,
 * dropping or reordering a draw here would therefore change how a kept match plays out.
 */
#include "engine/core/Clock.h"
#include "engine/core/StableSort.h"
#include "framework/helpers/RandomHelper.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/tolvane/BarRace.h"
#include "model/tolvane/Fields.h"
#include "model/tolvane/Tolvane.h"
#include "model/tolvane/TolvaneMatch.h"

namespace paddock {

using namespace rules;

namespace {

// The limit holds for each side by its own counter.
constexpr int kMapChangesPerMatch = 2;

/// The aptitude that a map puts to the test.
float ValueOn(int mapID, const HorsePtr& horse) {
    return AptitudeOn(Require(Tables::TolvaneMap.GetTolvaneMap(mapID), "Tolvane map"), horse);
}

/// The enemy's horse for a round, and the map it would like. Without a horse it has no plan.
struct Plan {
    HorsePtr horse;
    int mapID = 0;
};

/// The enemy's reading of a match as it stands.
class Tactician {
public:
    explicit Tactician(const TolvaneMatch& match)
        : mMatch(match),
          mUnraced(TolvaneMatch::GetTolvaneSortZiZhiHorse(match.GetTolvaneNoBattleHorses(false))),
          mOtherMaps(Tables::TolvaneMap.GetTolvaneMapOther(match.mInitTolvaneMapID)) {}

    /// The player's weakest horse that no unraced enemy can match on the map.
    HorsePtr ThreatOn(int mapID) const {
        // With player values of 50, 70 and 90 and a best unraced enemy of 60, both 70 and 90 are
        // out of reach and 70 is returned. An enemy with an equal value counts as a match, so
        // there is no threat then.
        HorsePtr threat;
        for (const HorsePtr& horse : mMatch.mTolvaneMyHorses) {
            const float value = ValueOn(mapID, horse);
            const auto isOutrun = [&](const HorsePtr& enemy) { return ValueOn(mapID, enemy) < value; };
            if (std::ranges::all_of(mUnraced, isOutrun) && (!threat || value < ValueOn(mapID, threat)))
                threat = horse;
        }
        return threat;
    }

    /// Outclassed on the common map, it looks for one where it is not.
    Plan Escape(const HorsePtr& threat) const {
        // Takes the first map in list order that offers a way out, not the best one. The empty
        // plan at the end still counts as a plan, which keeps MoveEnemy from making an unplanned
        // map change.
        for (const int mapID : mOtherMaps)
            if (const HorsePtr horse = WeakestThatBeats(threat, {mapID}))
                return {horse, mapID};
        return {};
    }

    /// Safe on the common map, it prepares for the one that the player might change to. Nothing when no map is a
    /// threat.
    std::optional<Plan> Forestall() const {
        for (const int mapID : mOtherMaps) {
            if (const HorsePtr threat = ThreatOn(mapID)) {
                // A horse that beats the threat on both maps is preferred; failing that, one that
                // beats it on the common map will do. Neither may exist, and the plan then has a
                // map but no horse.
                const HorsePtr safeOnBoth = WeakestThatBeats(threat, {mMatch.mInitTolvaneMapID, mapID});
                return Plan{safeOnBoth ? safeOnBoth : WeakestThatBeats(threat, {mMatch.mInitTolvaneMapID}), mapID};
            }
        }
        return std::nullopt;
    }

    int AnyOtherMap() const { return RandomHelper::RandomItem(mOtherMaps); }

private:
    // The list is sorted weakest first, so the first horse found is the weakest that will do. It
    // must be strictly better on each of the maps; null when none is.
    HorsePtr WeakestThatBeats(const HorsePtr& rival, std::initializer_list<int> maps) const {
        const auto found = std::ranges::find_if(mUnraced, [&](const HorsePtr& horse) {
            return std::ranges::all_of(maps, [&](int map) { return ValueOn(map, horse) > ValueOn(map, rival); });
        });
        return found == mUnraced.end() ? nullptr : *found;
    }

    // A reference, while the unraced horses are a copy taken at construction. A Tactician is good
    // for one decision and must be built anew once a round has been added.
    const TolvaneMatch& mMatch;
    std::vector<HorsePtr> mUnraced;
    std::vector<int> mOtherMaps;
};

} // namespace

void TolvaneMatch::DrawTolvaneMap() {
    // Both selections start at the common map, so a selection that differs from it later means
    // that side has changed the map.
    mInitTolvaneMapID = mTolvaneMySelectMapID = mTolvaneEnemySelectMapId =
        WithDice([] { return Tables::TolvaneMap.GetRandomMap(); });
}

void TolvaneMatch::ChangeTolvaneMap(int mapID, const CodeCallback& callback) {
    if (!Tables::TolvaneMap.GetTolvaneMap(mapID))
        return Refuse(callback, fmt::format("不存在的地图{}", mapID));
    if (mTolvaneMyChangeMapTimes >= kMapChangesPerMatch)
        return Refuse(callback, "更换场地次数已用完");
    // Nothing is charged here. MoveEnemy counts the change when the round starts, so trying
    // several maps first costs one change, and going back to the common map costs none.
    mTolvaneMySelectMapID = mapID;
    Succeed(callback);
}

// The ids here are places in the match team, counted from 0 by NewTeamHorse, not the uids of the
// stable.
Verdict TolvaneMatch::CanStartTolvaneRound(std::int64_t myHorseUID) const {
    if (!std::ranges::any_of(mTolvaneMyHorses,
                             [myHorseUID](const HorsePtr& horse) { return horse->UID == myHorseUID; }))
        return Refusal(kNoHorseChosenTip);
    if (std::ranges::count(mTolvaneRoundResults, myHorseUID, &TolvaneBattleInfo::myHorseUID) > 0)
        return Refusal("该马已经上阵过");
    return {};
}

void TolvaneMatch::StartTolvaneRound(std::int64_t myHorseUID, const CodeCallback& callback) {
    if (const Verdict verdict = CanStartTolvaneRound(myHorseUID); !verdict.IsDone())
        return RefuseBy(callback, verdict);
    UserModel& player = Player();
    // The pick is saved before the enemy moves. If the save fails the pick is taken back, and as
    // no dice have been used and no round added, the player can simply try again.
    player.KeepTolvanePick(myHorseUID, mTolvaneMySelectMapID);
    if (!UserModel::SaveAtOnce()) {
        player.ForgetLastTolvanePick();
        return RefuseBy(callback, {ResultCode::kNotSaved, kRoundNotSavedTip});
    }
    MoveEnemy(myHorseUID);
    Succeed(callback);
}

void TolvaneMatch::MoveEnemy(std::int64_t myHorseUID) {
    const Tactician enemy(*this);
    // Three states matter below: no plan leaves room for an unplanned map change, a plan with a
    // horse is followed, and a plan without a horse falls back on the weakest unraced horse and
    // keeps the map.
    std::optional<Plan> plan;
    if (const HorsePtr threat = enemy.ThreatOn(mInitTolvaneMapID))
        plan = enemy.Escape(threat);
    else if (mTolvaneMyChangeMapTimes < kMapChangesPerMatch)
        plan = enemy.Forestall();

    HorsePtr horse = GetTolvaneMinZiZhiHorse(GetTolvaneNoBattleHorses(false));
    if (plan && plan->horse) {
        horse = plan->horse;
        mTolvaneEnemySelectMapId = plan->mapID;
    } else if (!plan && WithDice([] { return RandomHelper::RandomRange(0, 101); }) < 50 &&
               mTolvaneEnemyChangeMapTimes < kMapChangesPerMatch) {
        // The roll in the condition comes before the check of the limit, so it is used up even
        // when no change is left. Swapping the two would shift the later draws of a replay.
        ++mTolvaneEnemyChangeMapTimes;
        mTolvaneEnemySelectMapId = WithDice([&] { return enemy.AnyOtherMap(); });
    }

    const int round = static_cast<int>(mTolvaneRoundResults.size()) + 1;
    // The final 0 marks the round as open; it counts for neither side until EndTolvaneRound sets 1
    // or -1.
    mTolvaneRoundResults.push_back({round, myHorseUID, Require(horse, "unraced enemy").UID, 0});
    if (mTolvaneMySelectMapID != mInitTolvaneMapID)
        ++mTolvaneMyChangeMapTimes;
}

void TolvaneMatch::EndTolvaneRound(bool win, const CodeCallback& callback) {
    if (!mTolvaneRoundResults.empty())
        mTolvaneRoundResults.back().isWin = win ? 1 : -1;
    DrawTolvaneMap();
    // The code tells the caller whether the match is over: kDone when it is decided, kRefused when
    // another round follows. PlayOutKept relies on this to end its loop.
    const bool isDecided = IsTolvaneDecided({GetTolvaneMyWinTimes(), GetTolvaneEnemyWinTimes()});
    Answer(callback, isDecided ? ResultCode::kDone : ResultCode::kRefused);
}

// Meant for a round that is still open. Once EndTolvaneRound has marked the round, this would
// count it twice.
TolvaneMatch::Score TolvaneMatch::GetTolvaneScoreWith(bool win) const {
    return {GetTolvaneMyWinTimes() + (win ? 1 : 0), GetTolvaneEnemyWinTimes() + (win ? 0 : 1)};
}

bool TolvaneMatch::IsTolvaneDecided(const Score& score) const {
    // More than half of the rounds decides: with a maximum of 5, 5 / 2 gives 2, so the third win
    // ends the match.
    return std::max(score.mine, score.theirs) > TolvaneMaxRound / 2;
}

void TolvaneMatch::BeginRoundRace(BarRace& race, float seconds, float mine, float theirs) {
    WithDice([&] { race.BeginRound(seconds, mine, theirs); });
}

bool TolvaneMatch::IsRoundRaceWon(const BarRace& race) {
    return WithDice([&] { return race.IsPlayerWinner(); });
}

// Runs the last round added, without any display, on the map the player selected. A horse not
// found in its team races with an aptitude of 0.
bool TolvaneMatch::RaceOpenRound() {
    const TolvaneBattleInfo& round =
        Require(mTolvaneRoundResults.empty() ? nullptr : &mTolvaneRoundResults.back(), "open round");
    const auto horseOf = [](const std::vector<HorsePtr>& team, std::int64_t uid) {
        const auto found = std::ranges::find(team, uid, &HorseBaseInfo::UID);
        return found == team.end() ? nullptr : *found;
    };
    const Static_TolvaneMap_t& field = Require(Tables::TolvaneMap.GetTolvaneMap(mTolvaneMySelectMapID), "Tolvane map");
    BarRace race;
    BeginRoundRace(race, GameFunction::GetTolvaneRoundTime(),
                   AptitudeOn(field, horseOf(mTolvaneMyHorses, round.myHorseUID)),
                   AptitudeOn(field, horseOf(mTolvaneEnemyHorses, round.enemyHorseUID)));
    while (!race.Step(Clock::kFrameSeconds)) {
    }
    return IsRoundRaceWon(race);
}

int TolvaneMatch::GetTolvaneMyWinTimes() const {
    return static_cast<int>(std::ranges::count(mTolvaneRoundResults, 1, &TolvaneBattleInfo::isWin));
}

int TolvaneMatch::GetTolvaneEnemyWinTimes() const {
    return static_cast<int>(std::ranges::count(mTolvaneRoundResults, -1, &TolvaneBattleInfo::isWin));
}

std::vector<HorsePtr> TolvaneMatch::GetTolvaneNoBattleHorses(bool isMySelf) const {
    // A copy of the list, so that erasing the raced horses leaves the team itself whole.
    std::vector<HorsePtr> horses = isMySelf ? mTolvaneMyHorses : mTolvaneEnemyHorses;
    const auto side = isMySelf ? &TolvaneBattleInfo::myHorseUID : &TolvaneBattleInfo::enemyHorseUID;
    std::erase_if(
        horses, [&](const HorsePtr& horse) { return std::ranges::count(mTolvaneRoundResults, horse->UID, side) > 0; });
    return horses;
}

std::int64_t TolvaneMatch::FindMyWinHorseByMapId(int mapId) const {
    const HorsePtr horse = Tactician(*this).ThreatOn(mapId);
    // The answer for no horse is -1 because 0 is a valid place in the team.
    return horse ? horse->UID : -1;
}

HorsePtr TolvaneMatch::GetTolvaneMinZiZhiHorse(const std::vector<HorsePtr>& horses) {
    return horses.empty() ? nullptr : *std::ranges::min_element(horses, {}, SumOfAttributes);
}

std::vector<HorsePtr> TolvaneMatch::GetTolvaneSortZiZhiHorse(std::vector<HorsePtr> horses) {
    StableSort(horses, {}, SumOfAttributes);
    return horses;
}

} // namespace paddock

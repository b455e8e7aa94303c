/*
 * Fills and prepares the five seats of a ladder race. InitPvpPlayerInfo seats everyone without
 * horses, PvpOnWarMyHorse and StartReayPvp then change single seats, and AddPvpOtherPlayerHorse
 * draws the rivals' horses from the rank's row. The player's horse is scaled for the drawn ground
 * and track, so DrawPvpRoad has to come before that last step.
 */
#include "StaticData/NicknameUtil.h"
#include "framework/helpers/RandomHelper.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/ladder/LadderMatch.h"
#include "model/races/ChapterRace.h"
#include "model/races/ChapterRaces.h"
#include "model/races/Runners.h"

namespace paddock {

using namespace rules;

namespace {

constexpr int kSeatCount = 5;

/// Null when the table has no horse of the kind drawn.
RaceHorsePtr DrawOpponent(const Static_Rank_t& rank, int playerID) {
    const int kind = RandomHelper::RandomWeightsIndex(Utils::ParseList<int>(rank.SpecialWeights));
    const HorseRows rows(Tables::Horse.GetRandomHorseIDByKind(kind));
    if (!rows)
        return nullptr;
    RaceHorsePtr runner = NewOpponent(rows, playerID, ToFloat(DrawBetween(Utils::ParseList<int>(rank.EnemyPower))), 1);

    const auto talentCounts = Utils::ParseList<int>(rank.TalentNumSection);
    const auto levelWeights = Utils::ParseList<int>(rank.TalentStarWeight);
    // The upper bound of an integer draw is left out, so 1 is added: bounds of 1 and 3 can give 1,
    // 2 or 3 talents.
    const int talentCount = RandomHelper::RandomRange(talentCounts.at(0), talentCounts.at(1) + 1);
    for (const std::string& id : Tables::Talent.GetRandomTalents(talentCount))
        runner->talentInfos.push_back(TalentAtOfferedLevel(id, RandomHelper::RandomWeightsIndex(levelWeights) + 1));
    return runner;
}

void DrawIntoBand(const RaceHorsePtr& runner, const Static_Rank_t& rank, const TrackTags& tags) {
    const auto band = Utils::ParseList<int>(rank.EnemyPower);
    const float power = ToFloat(GameFunction::GetHorseFightPowerByAttribute(runner, tags));
    // The band is widened on both sides, and a power inside it stays as it is. With a band of 100
    // to 200 and a leeway of 1.25, a power of 400 comes down to 250, a factor of 0.625, and 50
    // goes up to 80, a factor of 1.6.
    const float allowed = std::clamp(power, ToFloat(band.at(0)) / kPowerLeeway, ToFloat(band.at(1)) * kPowerLeeway);
    // Guards the division: a runner without power keeps its stats.
    if (power > 0)
        ScaleStats(*runner, allowed / power);
}

} // namespace

void LadderMatch::InitPvpPlayerInfo() {
    mPvpPlayerInfos.clear();
    const std::vector<int> scoreSpread = Tables::Configs.GetIntArrayDataById("PvpMatchEnemyScore");
    // The order of the ids drawn becomes the order of the seats. The player is told apart by id,
    // not by position.
    for (const int id : RandomData::RandomNum(kSeatCount, kSeatCount, false)) {
        const bool isMine = id == Constant::Pvp_Match_MySelf_ID;
        auto seat = std::make_shared<PvpPlayerInfo>();
        seat->ID = id;
        seat->nickName = isMine ? Player().mNickName : NicknameUtil::GetRandomNickname(RandomHelper::RandomRange(0, 2));
        // Rivals score around the player but not below 0: at 10, a drawn -30 gives 0.
        seat->pvpScore = std::max(0, Player().mPvpScore + (isMine ? 0 : DrawBetween(scoreSpread)));
        mPvpPlayerInfos.Set(id, std::move(seat));
    }
}

void LadderMatch::PvpOnWarMyHorse(std::int64_t horseUID) {
    if (const auto seat = mPvpPlayerInfos.Get(Constant::Pvp_Match_MySelf_ID))
        seat->horseInfo = ChapterRace::GetMyRaceHorseInfo(horseUID);
}

void LadderMatch::StartReayPvp(int playerId) {
    if (const auto seat = mPvpPlayerInfos.Get(playerId))
        seat->isReady = true;
}

bool LadderMatch::PvpIsAllReay() const {
    // The test for emptiness is needed because all_of is true of no seats at all.
    return !mPvpPlayerInfos.empty() && std::ranges::all_of(mPvpPlayerInfos.Values(), &PvpPlayerInfo::isReady);
}

void LadderMatch::DrawPvpRoad() {
    mHorsePvpFiledID = GameFunction::GetRandomFieldId();
    const Static_Track_t* track = Tables::Track.GetRandomTrack();
    mHorsePvpTrackID = track ? track->TrackId : "";
}

void LadderMatch::AddPvpOtherPlayerHorse(const std::string& rankLevelID) {
    const Static_Rank_t* rank = Tables::PvpRank.GetPvpRankLevel(rankLevelID);
    if (!rank)
        return;
    for (const auto& [id, seat] : mPvpPlayerInfos) {
        if (id == Constant::Pvp_Match_MySelf_ID)
            continue;
        seat->horseInfo = DrawOpponent(*rank, id);
        // One failed draw ends the step: rivals after it get no horse, and the player's stats are
        // not scaled.
        if (!seat->horseInfo)
            return;
    }
    if (const auto seat = mPvpPlayerInfos.Get(Constant::Pvp_Match_MySelf_ID); seat && seat->horseInfo)
        DrawIntoBand(seat->horseInfo, *rank, TagsOf(mHorsePvpFiledID, mHorsePvpTrackID));
}

float LadderMatch::PvpRoadDistanceMultiple() const {
    const Static_Rank_t* rank = Tables::PvpRank.GetPvpRankLevel(Player().mPvpScore);
    return rank ? rank->DistanceMultiple : 0;
}

} // namespace paddock

/*
 * Builds the runners of a race, the player's horse as well as its opponents. An owned horse is
 * copied into a separate `RaceHorseInfo`, so balancing it for a race leaves the horse in the
 * stable as it is. Opponents get their stats from a wanted fight power, shared out by species.
 * `InitRacingPlayers` puts both together in `mRacePlayers`, which the shared `ChapterRace` keeps
 * for the race.
 */
#include "model/races/Runners.h"

#include "framework/helpers/IdGenerater.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/player/Unlocks.h"
#include "model/races/ChapterRace.h"

namespace paddock {

using namespace rules;

namespace {

// The level's lists of horse types and opponent powers need at least this many entries, since they
// are read with `at`. The talent groups may be fewer; the opponents beyond them get no talents
// from here.
constexpr size_t kOpponentCount = 4;

// Draws a runner that is too strong down to the cap and leaves a weaker one alone. A level of 1000
// gives a cap of 1300, so a power of 2000 scales the stats by 0.65. With an unknown track there
// are no tags and no cap.
void CapPower(const RaceHorsePtr& runner, const Static_Chapter_t& level) {
    const TrackTags tags = TagsOf(level.Field, level.TrackId);
    const float cap = kPowerLeeway * ToFloat(level.RecommendPower);
    if (const float power = ToFloat(GameFunction::GetHorseFightPowerByAttribute(runner, tags)); tags && cap < power)
        ScaleStats(*runner, cap / power);
}

RaceHorsePtr NewChapterOpponent(const Static_Chapter_t& level, size_t index) {
    const HorseRows rows(Utils::ParseList<std::string>(level.HorseType).at(index));
    // The listed power is a factor of the level's own: 0.9 on a level of 1000 makes an opponent of
    // 900.
    const float power = Utils::ParseList<float>(level.OpponentPower).at(index) * ToFloat(level.FightPower);
    RaceHorsePtr runner = NewOpponent(rows, IdGenerater::GenerateId(), power, level.EnemyQuickenCount);
    if (const auto groups = Utils::ParseList<std::string>(level.TalentGroup); index < groups.size())
        runner->talentInfos = GroupTalents(groups[index], level.TalentLevel);
    return runner;
}

} // namespace

// Divides the power by its coefficient and shares the result out by aptitude. A power of 800 with
// a coefficient of 2 leaves 400; with weights of 30 + 30 + 2 * 20 = 100, a stat of aptitude 30
// gets 120. The weights must not add up to 0, as they are the divisor.
RaceHorsePtr rules::NewOpponent(const HorseRows& rows, std::int64_t uid, float fightPower, int cheers) {
    auto runner = std::make_shared<RaceHorseInfo>();
    SetBreed(*runner, rows);
    runner->UID = uid;
    const Static_HorseType_t& species = *rows.species;
    const float stats = fightPower / ConfigFloat("FightPowerCoefficient");
    const int weights = species.AttributeSpeed + species.AttributeAccelerate + 2 * species.AttributeDexterous;
    for (const AttributeType stat : kHorseStats) {
        runner->attributes.Set(PartOf(stat, AttributePart::Base),
                               stats * ToFloat(BaseAptitude(species, stat)) / ToFloat(weights));
    }
    runner->attributes.Set(AttributeType::MaxCheerNumBase, ToFloat(cheers));
    return runner;
}

// An unknown track gives no list at all, not a shorter one, so that each caller can choose what to
// do without it.
TrackTags rules::TagsOf(int fieldID, const std::string& trackID) {
    const Static_Track_t* track = Tables::Track.GetTrack(trackID);
    if (!track)
        return std::nullopt;
    return std::vector{std::to_string(fieldID), std::to_string(track->DistanceTag), std::to_string(track->TrackTag)};
}

// Changes the base part of the horse stats only; the number of cheers stays.
void rules::ScaleStats(RaceHorseInfo& runner, float factor) {
    for (const AttributeType stat : kHorseStats)
        runner.attributes.At(PartOf(stat, AttributePart::Base)) *= factor;
}

RaceHorsePtr ChapterRace::GetMyRaceHorseInfo(std::int64_t myHorseUID) {
    const MyHorsePtr horse = Player().FindHorse(myHorseUID);
    if (!horse)
        return nullptr;
    auto runner = std::make_shared<RaceHorseInfo>();
    CopyLooks(*runner, *horse);
    runner->UID = horse->UID;
    runner->name = horse->name;
    runner->sex = horse->sex;
    runner->level = horse->level;
    runner->tiredValue = horse->tiredValue;
    // The two lists are read in step, so their orders must match. The horse's worked-out race stat
    // becomes the runner's base value.
    for (size_t i = 0; i < kHorseStats.size(); ++i) {
        runner->attributes.Set(PartOf(kHorseStats[i], AttributePart::Base),
                               GameFunction::GetHorseAttribute(horse, kRaceStats[i]));
    }
    runner->attributes.Set(AttributeType::MaxCheerNumBase,
                           ToFloat(GameFunction::GetCheerSpurtCount(Player().mAccountLevel)));
    return runner;
}

// The race is marked as running before the lookups, so an unknown level or horse leaves a running
// race without runners; `StartHorseRace` rules out both beforehand. The level is looked up in the
// player's current chapter, not in `chapterID`.
void ChapterRace::InitRacingPlayers(int chapterID, int levelID, std::int64_t horseUID) {
    ChapterID = chapterID;
    LevelID = levelID;
    IsRacing = true;
    RacingMyHorseID = horseUID;
    mRacePlayers.clear();

    const Static_Chapter_t* level = Tables::Chapter.GetChapter(Player().mChapterID, levelID);
    const RaceHorsePtr mine = GetMyRaceHorseInfo(horseUID);
    if (!level || !mine)
        return;
    CapPower(mine, *level);
    mRacePlayers.push_back(mine);
    for (size_t index = 0; index < kOpponentCount; ++index)
        mRacePlayers.push_back(NewChapterOpponent(*level, index));
}

void ChapterRace::FillField(std::size_t count) {
    const auto levels = Tables::Chapter.GetChapter(Player().mChapterID);
    if (levels.empty())
        return;
    // Keeps the runners already there and counts opponents from 0, going round after the fourth:
    // one runner and a `count` of 7 add opponents 0, 1, 2, 3, 0 and 1.
    for (std::size_t index = 0; mRacePlayers.size() < count; ++index)
        mRacePlayers.push_back(NewChapterOpponent(*levels.front(), index % kOpponentCount));
}

} // namespace paddock

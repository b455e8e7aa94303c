/*
 * Sets up runners in two ways: LevelAtPower and EvenField return a RaceCard, while the Enter
 * functions go through the game's API and then set the race manager's mode to suit the race they
 * prepared. EvenField only reads the tables; the others change the current player or the running
 * manager.
 */
#include "support/RaceFields.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Random.h"
#include "framework/Constant.h"
#include "model/horses/Aptitude.h"
#include "model/ladder/Ladder.h"
#include "model/meeting/Meeting.h"
#include "model/races/ChapterRaces.h"
#include "model/races/Runners.h"
#include "scenes/race/RaceManager.h"
#include "support/TestFarm.h"

namespace paddock {
namespace {

constexpr int kRunners = 5;
constexpr int kPlainKinds = 16;

// Pairs the nth shuffled ID with the level of the nth given talent, so no row is drawn twice. With
// fewer rows of SkillType 1 than talents to match, at() throws.
std::vector<TalentPtr> DrawTalentsLike(const std::vector<TalentPtr>& others) {
    std::vector<std::string> ids;
    for (const Static_Talent_t& row : StaticDataInterface::Talent.GetRows()) {
        if (row.SkillType == "1")
            ids.push_back(row.ID);
    }
    Random::Get().Shuffle(ids);

    std::vector<TalentPtr> talents;
    for (const TalentPtr& other : others)
        talents.push_back(std::make_shared<HorseTalentInfo>(ids.at(talents.size()), "", other->talentLevel));
    return talents;
}

} // namespace

RaceCard LevelAtPower(const Static_Chapter_t& level, float share) {
    const Static_Horse_t& kind = StaticDataInterface::Horse.GetRows().at(Random::Get().Range(0, kPlainKinds));
    // The horse joins the stable only so that InitRacingPlayers can be given its UID. It is
    // removed again below, but the player's chapter stays changed.
    const std::int64_t uid = TestFarm::GiveHorse(kind.Id)->UID;
    TestFarm::Player().mChapterID = level.ChapterId;
    TestFarm::Running().InitRacingPlayers(level.ChapterId, level.LevelId, uid);
    TestFarm::Player().mMyHorseInfos.Remove(uid);

    const RaceCard card = RaceCard::Of(RaceModeType::CHAPTER, level.LevelId);
    const RaceHorsePtr& mine = card.entries.at(0).horse;
    mine->talentInfos = DrawTalentsLike(card.entries.at(1).horse->talentInfos);
    // Measured once the talents are in place, since the factor rests on it: share 1.1, recommended
    // power 2000 and measured power 1600 scale the stats by 1.375.
    const auto power = GameFunction::GetHorseFightPowerByAttribute(mine, rules::TagsOf(level.Field, level.TrackId));
    rules::ScaleStats(*mine, share * static_cast<float>(level.RecommendPower) / static_cast<float>(power));
    return card;
}

RaceCard EvenField(const std::string& track, float stat, int cheers) {
    RaceCard card{.title = {}, .track = track, .entries = {}};
    for (int lane = 0; lane < kRunners; ++lane) {
        const auto horse = std::make_shared<RaceHorseInfo>();
        // The kinds differ by lane, rows 0 to 4 of the table, while the stats are equal.
        horse->ID = StaticDataInterface::Horse.GetRows().at(lane).Id;
        horse->UID = lane;
        for (const AttributeType key : kHorseStats)
            horse->attributes.Set(PartOf(key, AttributePart::Base), stat);
        horse->attributes.Set(AttributeType::MaxCheerNumBase, static_cast<float>(cheers));
        card.entries.push_back({.horse = horse, .isPlayer = lane == 0});
    }
    return card;
}

void EnterChapterRace(int levelID, std::int64_t horseUID) {
    ApiHelper::StartHorseRace(levelID, horseUID);
    RaceManager::Instance().mRaceModeType = RaceModeType::CHAPTER;
}

void EnterLadderRace(std::int64_t horseUID) {
    // Leaves a count of exactly one ticket, whatever the player held before.
    TestFarm::SetProp(Constant::Pvp_Ticket_ID, 1);
    ApiHelper::StartMatchPvp();
    TestFarm::Running().mHorsePvpTrackID = StaticDataInterface::Track.GetRandomTrack()->TrackId;
    TestFarm::Running().mHorsePvpFiledID = GameFunction::GetRandomFieldId();
    ApiHelper::PvpOnWarMyHorse(horseUID);
    for (const int id : TestFarm::Running().mPvpPlayerInfos.Keys())
        ApiHelper::StartReayPvp(id);
    RaceManager::Instance().mRaceModeType = RaceModeType::PVP;
}

void EnterMeetingRace(int backedLane) {
    ApiHelper::StartHorseMeeting();
    ApiHelper::SelentHorseMeetingMulpitly(backedLane, 1, false);
    RaceManager::Instance().mRaceModeType = RaceModeType::ASSEMBLY;
}

} // namespace paddock

/*
 * Checks races, chapter rewards and the talent levels given to opponents and reward horses.
 * CheckRaces passes each Chapter row to CheckRace, then applies the rules that span whole sheets.
 * RequireLevelsFor serves both races and HorseReward, since both pair a talent group with a list
 * of levels.
 */
#include "StaticData/StaticDataInterface.h"
#include "StaticData/check/TableCheck.h"

namespace paddock::check {
namespace {

constexpr size_t kOpponents = 4;
constexpr int kMostChapters = 100;
constexpr int kChaptersAPage = 25;
constexpr float kLastRaceSeat = 4;
constexpr float kMostCheers = 10;

/// A group's talents take their levels by position.
void RequireLevelsFor(const Workbook& book, const std::string& group, const Cell& levels) {
    const Texts talents = StaticDataInterface::TalentGroup.GetTalentIDs(group);
    // Extra levels are allowed, but a list that is too short must stop here, before the loop reads
    // past its end.
    if (!levels.Require(levels.Size() >= talents.size(), "is shorter than the talent group " + group))
        return;
    for (size_t i = 0; i < talents.size(); ++i) {
        const float level = levels.Numbers()[i];
        // The number of levels doubles as the highest one, because CheckTalents requires
        // ContainLevel to count up from 1.
        const size_t known = (*book["Talent"].Find(talents[i]))["ContainLevel"].Size();
        levels.Require(level >= 1 && level <= static_cast<float>(known),
                       "has a level that talent " + talents[i] + " lacks");
    }
}

void CheckRace(const Workbook& book, const Line& race) {
    for (const char* column : {"OpponentPower", "HorseType", "TalentGroup"})
        race[column].RequireSize(kOpponents);
    for (const char* column : {"FightPower", "DistanceMultiple", "RecommendPower"})
        race[column].Require(race[column].Float() > 0, "must be above 0");
    // All groups of a race share one TalentLevel list, so it must cover the longest: groups of 2
    // and 3 talents need 3 levels.
    for (const std::string& group : race["TalentGroup"].List())
        RequireLevelsFor(book, group, race["TalentLevel"]);
    RequireOneOf(race["Field"], "11 12 13");
    RequireBetween(race["SeatPoint"], 0, kLastRaceSeat);
    RequireBetween(race["EnemyQuickenCount"], 0, kMostCheers);
    // Integer division drops the race number: 3012 / 1000 gives chapter 3.
    race["LevelId"].Require(race["LevelId"].Int() / 1000 == race["ChapterId"].Int(), "must be chapter x 1000 + n");

    // A lost race can be run again, and an advert doubles its prize.
    const std::vector<float> shares = book.Config("RankGoldProportion").Numbers();
    // Starts at 1 to leave out the winner. A share of 0.3 of a 1000 prize, doubled, is 600, so
    // entry must cost at least 600.
    for (size_t place = 1; place < shares.size(); ++place)
        race["EntranceGold"].Require(2 * shares[place] * race["MaxRewardGold"].Float() <= race["EntranceGold"].Float(),
                                     "makes losing pay");
}

} // namespace

void CheckRaces(const Workbook& book) {
    for (const Line& race : book["Chapter"])
        CheckRace(book, race);
    RequireUnique(book["Chapter"].lines, "LevelId");

    RequireConsecutive(book["ChapterReward"].lines, "ChapterId", 1);
    for (const Line& chapter : book["ChapterReward"]) {
        RequireBetween(chapter["ChapterId"], 1, kMostChapters);
        // Chapters 1 to 25 take places 0 to 24, and chapter 26 starts again at 0.
        chapter["SeatPoint"].Require(chapter["SeatPoint"].Int() == (chapter["ChapterId"].Int() - 1) % kChaptersAPage,
                                     "must be the chapter's place on its page");
        // Zero means no reward point. Others lie from 25 to 49, clear of the places 0 to 24 used
        // by SeatPoint.
        if (chapter["RewardPoint"].Int() != 0)
            RequireBetween(chapter["RewardPoint"], kChaptersAPage, 2 * kChaptersAPage - 1);
    }

    for (const Line& reward : book["HorseReward"])
        RequireLevelsFor(book, reward["HorseGroupId"].text, reward["HorseTalentLevel"]);
    // Counts the cheers granted over all levels, which must keep to the same limit as an
    // opponent's EnemyQuickenCount.
    const int cheers = StaticDataInterface::MainLevel.GetKeyCount(INT32_MAX, "Count_CheerSpurt");
    book["MainLevel"].Require(static_cast<float>(cheers) <= kMostCheers, "Unlock",
                              "grants more than 10 Count_CheerSpurt");
}

} // namespace paddock::check

/*
 * Checks the look-ups that answer the same each time: rows by key, by threshold and by level, and
 * the texts built from them. Each test fills its tables with a few rows, often with gaps or out of
 * order, so that the rule for a key without a row of its own becomes visible. Those rules differ
 * from table to table: the answer may be the last row, a null pointer, zero or an empty list. The
 * last test loads the shipped tables instead and checks what a miss logs.
 */
#include "StaticData/Lists.h"
#include "StaticData/TablesTest.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(TablesTest, ALevelGrantsItsUnlocksFromTheNextLevelOn) {
    Fill(Tables::MainLevel, "Level,Task,Unlock,UnlockNum", {"1,a;b,door;key,1;1", "3,,door,2", "4,,,"});
    const StaticMainLevel& levels = Tables::MainLevel;
    // Only rows below the given level count: level 2 has the one door of level 1, and level 4 has
    // 1 + 2 = 3.
    EXPECT_THAT(
        (std::array{levels.GetKeyCount(1, "door"), levels.GetKeyCount(2, "door"), levels.GetKeyCount(4, "door")}),
        ElementsAre(0, 1, 3));
    // The answer is the next level at which a door becomes available, one above the row that
    // grants it: the row of level 3 gives 4. With no later grant the answer is 0.
    EXPECT_THAT((std::array{levels.GetUnlockUILevel("door", 1), levels.GetUnlockUILevel("door", 2),
                            levels.GetUnlockUILevel("door", 4)}),
                ElementsAre(2, 4, 0));
    EXPECT_THAT(levels.GetAccountLockIDs(1), ElementsAre("door", "key"));
    EXPECT_THAT(levels.GetAccountTaskIDs(1), ElementsAre("a", "b"));
    EXPECT_THAT(levels.GetAccountTaskIDs(2), IsEmpty());
}

TEST_F(TablesTest, KeysBeyondATableAnswerItsLastRow) {
    Fill(Tables::MainLevel, "Level", {"1", "3", "4"});
    // Gaps are treated differently: the missing level 2 answers the last row, while the missing
    // generation 2 below answers null.
    EXPECT_EQ(Tables::MainLevel.GetMainLevel(2)->Level, 4);
    EXPECT_EQ(Tables::MainLevel.GetMainLevel(0), nullptr);

    Fill(Tables::HorseBreed, "Generation", {"1", "3"});
    EXPECT_EQ(Tables::HorseBreed.GetBreed(9)->Generation, 3);
    EXPECT_EQ(Tables::HorseBreed.GetBreed(2), nullptr);

    // The name must equal a whole entry of the list. A search for part of the text would stop at
    // `Function_AB` in the earlier row.
    Fill(Tables::ChapterReward, "ChapterId,Unlock", {"2,Function_AB", "3,x;Function_A"});
    EXPECT_EQ(Tables::ChapterReward.GetDataByChapterID(9)->ChapterId, 3);
    EXPECT_EQ(Tables::ChapterReward.GetDataByChapterID(1), nullptr);
    EXPECT_EQ(Tables::ChapterReward.GetChapterDataByFunctionName("Function_A")->ChapterId, 3);

    // Level 5 lies in two bands and the first one wins. Level 10 lies in none, and gets the last
    // band although that starts at 20.
    Fill(Tables::PartyHp, "Id,MainLevelMin,MainLevelMax", {"1,1,5", "2,5,9", "3,20,30"});
    for (const auto& [level, band] : {std::pair(5, 1), {6, 2}, {10, 3}}) {
        mAccountLevel = level;
        EXPECT_EQ(Tables::PartyHp.GetDataByAccountLv()->Id, band);
    }
}

TEST_F(TablesTest, AThresholdIsReachedByEqualling) {
    // An aptitude of 10 is below every threshold and still gets the first generation.
    Fill(Tables::HorseBreed, "Generation,FlairInterval", {"1,400", "2,500", "3,600"});
    EXPECT_EQ(Tables::HorseBreed.GetBreedByZiZhi(10)->Generation, 1);
    EXPECT_EQ(Tables::HorseBreed.GetBreedByZiZhi(500)->Generation, 2);

    // The IDs fall as the scores rise, so neither can stand in for the other. The rank after the
    // top one is itself, and an unknown ID also gets the top rank.
    Fill(Tables::PvpRank, "Id,RegionScore", {"73,0", "72,100", "71,300"});
    for (const auto& [score, id] : {std::pair(-10, "73"), {100, "72"}, {299, "72"}, {5000, "71"}})
        EXPECT_EQ(Tables::PvpRank.GetPvpRankLevelID(score), id);
    EXPECT_THAT(Tables::PvpRank.GetPvpRankLevelIDs(-10), IsEmpty());
    for (const auto& [id, next] : {std::pair("73", "72"), {"71", "71"}, {"none", "71"}})
        EXPECT_EQ(Tables::PvpRank.GetNextRankData(id)->Id, next);

    // Here the next count must be strictly greater, so 5 moves on to 10, and 0 says that no reward
    // is left.
    Fill(Tables::AdsCountReward, "Count", {"5", "10"});
    for (const auto& [count, next] : {std::pair(4, 5), {5, 10}, {10, 0}})
        EXPECT_EQ(Tables::AdsCountReward.GetAdsCount(count), next);
}

TEST_F(TablesTest, StageDistanceCountsTheLevelsLeftInTheStage) {
    // The result holds the number of levels in the stage and how many of them are still ahead: at
    // level 1 of three that is 3 and 2. The row of type 2 stands among those of type 1 to show
    // that it is not counted.
    Fill(Tables::BuildingLevel, "Type,Level,Stage", {"1,1,1", "1,2,1", "2,3,1", "1,3,1", "1,4,2", "1,5,2"});
    EXPECT_THAT(Tables::BuildingLevel.NextStageDistance(1, 1, 1), ElementsAre(3, 2));
    EXPECT_THAT(Tables::BuildingLevel.NextStageDistance(1, 3, 1), ElementsAre(3, 0));
    EXPECT_THAT(Tables::BuildingLevel.NextStageDistance(1, 4, 2), ElementsAre(2, 1));
    EXPECT_FALSE(Tables::BuildingLevel.IsMaxLevel(1, 4));
    EXPECT_TRUE(Tables::BuildingLevel.IsMaxLevel(2, 3));
}

TEST_F(TablesTest, ATalentIsDescribedWithTheNumbersOfItsLevel) {
    Fill(Tables::TalentTag, "ID,Describe", {"11,草地", "12,沙地"});
    // Level 2 takes the second entry of a list, 0.35 and 0.125. TriggerConditionNum1 has no third
    // entry, so level 3 falls back to its first, 0.3. Talent b has no effect number and reads 0%,
    // and its unknown tag 99 leaves a separator with nothing after it.
    Fill(Tables::Talent, "ID,ContainLevel,EffectNum,Duration,TriggerConditionNum1,AppointTag,Describe",
         {"a,1;2;3,0.1;0.35;0.7,1.5,0.3;0.125,11;12,<EffectNum> <Duration> <TriggerConditionNum1> <tag> <Duration>",
          "b,1,,,,11;99,<EffectNum><tag>"});
    EXPECT_EQ(Tables::Talent.GetTalentDescription("a", 2), "35% 1.5 12.5% 草地、沙地 1.5");
    EXPECT_EQ(Tables::Talent.GetTalentDescription("a", 3), "70% 1.5 30% 草地、沙地 1.5");
    EXPECT_EQ(Tables::Talent.GetTalentDescription("b", 1), "0%草地、");
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre("Id：99不存在"));
}

TEST_F(TablesTest, ATaskNamesItsCondition) {
    // A building is named by the stage that its level stands in: with no player, level 0.
    Fill(Tables::BuildingLevel, "Type,Level,Stage", {"5,0,0"});
    Fill(Tables::BuildingStage, "Id,Stage,Name", {"5,0,跑道"});
    Fill(Tables::HorseQuery, "Query,Name", {"103,珍品"});
    // The task type decides where the condition's name comes from: a building's stage, a quality,
    // a fixed word, or the number itself. Building 6 has no rows, so its placeholder stays in the
    // text.
    const std::pair<const char*, const char*> kCases[] = {{"13,5", "跑道 3"},   {"13,6", "<condition> 3"},
                                                          {"17,103", "珍品 3"}, {"32,2", "神种 3"},
                                                          {"32,0", "普通 3"},   {"14,7", "7 3"}};
    for (const auto& [typeAndCondition, text] : kCases) {
        Fill(Tables::Task, "TaskType,FinishCondition,ID,CompleteNumber,Des",
             {std::string(typeAndCondition) + ",t,3,<condition> <number>"});
        EXPECT_EQ(Tables::Task.GetDiscription("t"), text);
    }
}

TEST_F(TablesTest, TheLastChallengeRoundRepeats) {
    // The middle part of an ID is the round, and the hundreds of the last part are the day:
    // `c_2_199` is day 1 and `c_2_201` day 2. An ID without a last part is left out. The row of
    // another kind does not make round 3 the last, so round 7 repeats round 2.
    Fill(Tables::Task, "ID,TaskKind,RewardCount",
         {"c_1_101,9,20;5", "c_2,9,", "c_2_199,9,", "c_2_201,9,", "c_3_101,1,"});
    const auto ids = [](int round, int day) {
        return lists::Column(Tables::Task.GetChallengeTaskByRound(round, day), &Static_Task_t::ID);
    };
    EXPECT_THAT(ids(1, -1), ElementsAre("c_1_101"));
    EXPECT_THAT(ids(7, -1), ElementsAre("c_2_199", "c_2_201"));
    EXPECT_THAT(ids(2, 1), ElementsAre("c_2_199"));
    EXPECT_EQ(Tables::Task.ByIDGetTask7DayPoint("c_1_101"), 20);

    Fill(Tables::SevenDayTaskReward, "Id,Round", {"a,1", "b,2"});
    EXPECT_THAT(Tables::SevenDayTaskReward.GetTaskRewardByRound(7),
                ElementsAre(Tables::SevenDayTaskReward.GetSevenTaskReward("b")));
}

TEST_F(TablesTest, AGuideGroupEndsWithItsHighestIndex) {
    // Group 2 lists its higher index first and comes after group 4, so neither the start group nor
    // the end of a group can be taken from the order of rows.
    Fill(Tables::Guide, "GuideID,ID,Index", {"a,4,1", "b,2,2", "c,2,1"});
    EXPECT_EQ(Tables::Guide.GetStartGuideGroupID(), 2);
    EXPECT_FALSE(Tables::Guide.IsFinishGuide(2, 1));
    EXPECT_TRUE(Tables::Guide.IsFinishGuide(4, 1));
}

TEST_F(TablesTest, LookUpsThatShouldNeverMissSayWhenTheyDo) {
    Tables::Init();
    // Each miss must log exactly one error, in the order of these calls. The talent level is the
    // exception among the answers: it falls back to 1.
    EXPECT_FALSE(Tables::Horse.GetSingleDataByID("x"));
    EXPECT_EQ(Tables::HorseQuery.GetHorseTalentLevelByQuality(5), 1);
    EXPECT_FALSE(Tables::HorseLevel.GetHorseLevel(0));
    EXPECT_FALSE(Tables::HorseScar.GetDataByMod("x"));
    EXPECT_FALSE(Tables::HorseAction.GetHorseActionByID("x"));
    EXPECT_FALSE(Tables::RaceCourse.GetSingleDataByID("x"));
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre("找不到马idx", "Static_HorseQuery_t找不到当前品质的最大等级：5",
                                               "Static_HorseLevel_t找不到当前等级0", "no find mask ID isx",
                                               "找不到马行为idx", "找不到马场id:x"));
}

} // namespace
} // namespace paddock

/*
 * Checks which rows the tables' random draws can and cannot return. A test fills a table with a
 * few rows, repeats one draw 300 times through `Outcomes` and compares the set of distinct results
 * with the rows that should be eligible. The set fails both ways, on a row that must not turn up
 * and on one that never does. The account level and the buildings are state of the fixture, and
 * some draws change when a test sets them.
 */
#include "StaticData/Lists.h"
#include "StaticData/TablesTest.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST_F(TablesTest, HorsesAreDrawnByQualityReleaseModeAndKind) {
    Fill(Tables::HorseType, "Id,Heterogeneous", {"plain,0", "god,2"});
    // Horse c names a type that has no row, so neither kind 0 nor kind 1 includes it, while kind
    // -1 filters nothing and gives all four horses.
    Fill(Tables::Horse, "Id,HorseType,Quality,ReleaseMode",
         {"a,plain,104,1", "b,plain,103,1", "c,lost,103,3", "d,god,102,1"});
    const StaticHorse& horses = Tables::Horse;
    // Horse c has quality 103 as well, but its release mode keeps it out of the draw until the
    // call lists its ID. Both ends of the quality range count: 104 to 103 takes a and b, and
    // leaves out d at 102.
    EXPECT_THAT(Outcomes([&] { return horses.GetRandomHorseID(103, 103)->Id; }), ElementsAre("b"));
    EXPECT_THAT(Outcomes([&] { return horses.GetRandomHorseID(104, 103, {"c"})->Id; }), ElementsAre("a", "b", "c"));
    EXPECT_THAT(Outcomes([&] { return horses.GetRandomHorseIDByKind(0)->Id; }), ElementsAre("a", "b"));
    EXPECT_EQ(Outcomes([&] { return horses.GetRandomHorseIDByKind(-1); }).size(), 4u);
    EXPECT_EQ(horses.GetRandomHorseByInstablizeBreed()->Id, "c");
    EXPECT_EQ(horses.GetRandomHorseIDByKind(1), nullptr);
}

TEST_F(TablesTest, APartOfTheBodyCarriesOneMark) {
    // Marks a and b share group 1, so owning a rules out b too. Owning b and c uses up both
    // groups, and the draw answers an empty string.
    Fill(Tables::HorseScar, "ID,LocationGroup", {"a,1", "b,1", "c,2"});
    EXPECT_THAT(Outcomes([] { return Tables::HorseScar.GetRandomHorseScarID({"a"}); }), ElementsAre("c"));
    EXPECT_EQ(Tables::HorseScar.GetRandomHorseScarID({"b", "c"}), "");
}

TEST_F(TablesTest, TalentsAreDrawnForTheHorseAndTheAccountLevel) {
    // The quality condition is an upper bound on the number: 103 passes 107 and 103 but not 102.
    // The row with SkillType 2 is never expected, not even when nine talents are asked for without
    // a quality.
    Fill(Tables::Talent, "ID,SkillType,MinHorseQualityCondition,MinMainLevelCondition",
         {"any,1,107,1", "fine,1,103,1", "finer,1,102,1", "late,1,107,2", "inborn,2,107,1"});
    EXPECT_THAT(Outcomes([] { return Tables::Talent.GetRandomTalent(103); }), ElementsAre("any", "fine"));
    EXPECT_EQ(Tables::Talent.GetRandomTalent(107, {"any"}), "");
    mAccountLevel = 2;
    EXPECT_EQ(Tables::Talent.GetRandomTalent(107, {"any"}), "late");
    EXPECT_THAT(Tables::Talent.GetRandomTalents(9), UnorderedElementsAre("any", "fine", "finer", "late"));

    Fill(Tables::HorseQuery, "Query,TalentLevelWeight", {"103,0;1;1;0"});
    EXPECT_THAT(Outcomes([] { return Tables::HorseQuery.GetHorseTalentLevelByQuality(103); }), ElementsAre(2, 3));
}

TEST_F(TablesTest, TrainingEventsWaitForTheirBuildings) {
    // An Unlock of -1 needs no building, and the excluded numbers are reward types. Event 1 weighs
    // 0, so it loses to the weighted events, yet it is still drawn when excluding reward type 4
    // leaves it alone.
    Fill(Tables::TrainEvent, "BubbleId,EventType,Unlock,RewardType,TriggerWeight",
         {"1,1,-1,1,0", "2,2,-1,1,5", "3,1,4,4,5"});
    const auto draws = [](int kind, std::vector<int> excluded) {
        return Outcomes([&] { return Tables::TrainEvent.GetRandomTrainEvent(kind, excluded)->BubbleId; });
    };
    EXPECT_THAT(draws(-1, {}), ElementsAre(2));
    mBuildings = {4};
    EXPECT_THAT(draws(-1, {}), ElementsAre(2, 3));
    EXPECT_THAT(draws(1, {4}), ElementsAre(1));
    EXPECT_EQ(Tables::TrainEvent.GetRandomTrainEvent(2, {1}), nullptr);
}

TEST_F(TablesTest, AdventureTasksAreDrawnOnceEachFromTheOpenGames) {
    Fill(Tables::PartyData, "Id,Condition", {"early,3", "late,4"});
    Fill(Tables::PartyTask, "TaskId,PartyID,Weight", {"a,-1,0", "b,early,9", "c,late,9", "d,lost,9", "e,-1,9"});
    EXPECT_THAT(lists::Column(Tables::PartyTask.GetRandomTasks(9, 3, {"e"}), &Static_PartyTask_t::TaskId),
                UnorderedElementsAre("a", "b"));
    EXPECT_EQ(Tables::PartyTask.GetRandomTasks(2, 4).size(), 2u);
}

TEST_F(TablesTest, TreatmentsArePlannedStageByStage) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        int count;
        std::set<std::string> plans;
    };
    // The digits are step IDs in planned order. In the second case group 2 comes before group 3,
    // and steps 1 and 2 share group 3, so 3 is followed by one of them, then by 5 and 9. In the
    // third, step 1 forces 6 into the place of stage 2, and stage 3 then adds its own 6.
    const Case kCases[] = {
        {"never fewer than three", {"9,3,9,,,", "5,2,5,,,", "1,1,1,,,"}, 1, {"159"}},
        {"a group once, in order", {"1,1,3,,,", "2,1,3,,,", "3,1,2,,,", "5,2,5,,,", "9,3,9,,,"}, 9, {"3159", "3259"}},
        {"a forced step of any stage", {"1,1,1,,6,", "5,2,5,,,", "6,3,6,,,"}, 3, {"166"}},
        {"an excluded step, even as an extra", {"1,1,1,4,,", "4,2,4,,,", "5,2,5,,,", "9,3,9,,,"}, 9, {"159"}},
        {"a locked step", {"1,1,1,,,", "4,2,4,,,2", "5,2,5,,,", "9,3,9,,,"}, 9, {"159"}},
        {"nothing left for a stage", {"1,1,1,4,,", "4,2,4,,,", "9,3,9,,,"}, 3, {"19"}},
    };
    for (const Case& test : kCases) {
        Fill(Tables::Maintenance, "ID,Stage,Group,HaveAfter,ForcedArticulation,UnlockLevel", test.steps);
        const auto plan = [&] {
            std::string digits;
            for (const MaintainType step : Tables::Maintenance.GetMaintainTypes(test.count))
                digits += std::to_string(static_cast<int>(step));
            return digits;
        };
        EXPECT_EQ(Outcomes(plan), test.plans) << test.name;
    }

    // A score adds the two uplifts at one position and multiplies the sum: (1 + 3) * 2 = 8 and (2
    // + 4) * 5 = 30.
    Fill(Tables::Maintenance, "ID,QteSliderSpeedUplift,QteJudgementZoneLengthUplift,DifficultyUpliftMultiple",
         {"5,1;2,3;4,2;5"});
    EXPECT_THAT(Tables::Maintenance.GetScores(MaintainType::Knife), ElementsAre(8, 30));
}

} // namespace
} // namespace paddock

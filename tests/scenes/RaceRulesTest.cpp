/*
 * Runs whole races without a scene and checks their rules: lanes, finishing order, balance,
 * skills, speed, cheers and talents. A RaceCard describes the field, a QuickRace built from it
 * sets up the shared RaceManager, and the tests then step the race or let it finish and read the
 * runners and records back from the manager. Changes to the horses on a card are made before the
 * QuickRace is built, and listeners or skills are attached before the race starts. The broad tests
 * repeat this over tracks, grounds, paces and random seeds, and name the case in a trace when they
 * fail.
 */
#include <gmock/gmock.h>

#include "StaticData/StaticDataInterface.h"
#include "battle/objects/Heading.h"
#include "battle/units/BattleSkillData.h"
#include "engine/core/Random.h"
#include "model/races/Runners.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/RaceManager.h"
#include "support/FarmTest.h"
#include "support/QuickRace.h"
#include "support/RaceFields.h"
#include "support/Thorough.h"
#include "widgets/PlayRanking.h"

namespace paddock {
namespace {

using Runner = BattleRaceHorseObjectData;
using testing::ElementsAre;

RaceManager& Race() {
    return RaceManager::Instance();
}

// Lanes count from one and the unit list from zero, so lane 3 is item 2. The reference belongs to
// the current race and must not be kept for the next.
Runner& InLane(int lane) {
    return *Race().GetAllUnitList().at(lane - 1);
}

void RunFor(QuickRace& race, float seconds) {
    // Rounding to whole frames keeps a product that falls just short of a whole number from losing
    // one: 2.1 seconds are 126 frames.
    for (int frames = RoundToInt(seconds * 60); frames > 0; --frames)
        race.Step();
}

/// How far a runner is from the line of its own lane.
float Stray(const Runner& runner) {
    // The distance run becomes a share of the piece, and the lane's own point at that share is
    // what the runner is measured against: 3 units into a piece of 12 is a share of 0.25.
    TrackComponent& piece = runner.GetCurTrackComponent();
    const float share = piece.DistanceRun(runner.mPos, runner.mRaceRowId) / piece.GetTrackLength();
    return PlanarDistance(runner.mPos, piece.PointAt(share, runner.mRaceRowId));
}

/// How far a runner is from the line of the nearest lane.
float OffTheLanes(const Runner& runner) {
    TrackComponent& piece = runner.GetCurTrackComponent();
    // Starting from the largest float lets the first lane replace it, whatever its distance.
    float nearest = std::numeric_limits<float>::max();
    for (int row = 1; row <= 5; ++row) {
        const float share = piece.DistanceRun(runner.mPos, row) / piece.GetTrackLength();
        nearest = std::min(nearest, PlanarDistance(runner.mPos, piece.PointAt(share, row)));
    }
    return nearest;
}

class RaceRulesTest : public FarmTest {};

// The parameter is the number of a track, turned into text for the lookup. The result is
// dereferenced unchecked, so each number in the suite's range needs a row in the table.
class EveryTrackTest : public FarmTest, public testing::WithParamInterface<int> {
protected:
    static const Static_Track_t& Track() { return *StaticDataInterface::Track.GetTrack(std::to_string(GetParam())); }
};

TEST_P(EveryTrackTest, SlowAndFastFieldsKeepTheirLanesAndFinishInTheOrderOfTheirTimes) {
    struct Pace {
        float stat;
        RaceModeType mode;
    };
    // The last runs at three times the pace of any real race.
    constexpr Pace kPaces[] = {{40, RaceModeType::CHAPTER}, {200, RaceModeType::ASSEMBLY}, {900, RaceModeType::PVP}};
    constexpr int kGrounds[] = {11, 12, 13};
    // Each seed runs nine races, three grounds by three paces, so a track takes 27 races by
    // default and 360 in a thorough run.
    const std::uint64_t seeds = IsThorough() ? 40 : 3;

    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        // Seeding here makes a failing case repeatable from the seed that the trace prints.
        Random::Get().Seed(seed);
        for (const int fieldID : kGrounds) {
            for (const auto [stat, mode] : kPaces) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", ground " << fieldID << ", stat " << stat);
                const RaceCard card = EvenField(Track().Res, stat, 5);
                // An even field would stay bunched by strength. Scaling each horse by 0.7 to 1.3
                // turns a stat of 200 into anything from 140 to 260, which spreads the finish and
                // makes the order worth checking.
                for (const RaceCard::Entry& entry : card.entries)
                    rules::ScaleStats(*entry.horse, Random::Get().Range(0.7f, 1.3f));
                QuickRace race(card, mode);
                Race().mRaceComponent->Dress(fieldID);
                EXPECT_NEAR(Race().mTotalRaceLength, Track().TotalLength, 1);

                float widestStray = 0;
                float sharpestTurn = 0;
                // Headings begin at the starting value, so the first frame is not counted as a
                // turn from zero.
                std::vector<float> headings(card.entries.size(), Runner::kStartHeading);
                const auto& records = race.Finish(QuickRace::Cheers::All, [&] {
                    for (const auto& runner : Race().GetAllUnitList()) {
                        // The exchange stores the new angle and hands back the one of the frame
                        // before, so this is the turn made in a single frame.
                        const float turn = runner->mCurFaceAngle -
                                           std::exchange(headings[runner->mRaceRowId - 1], runner->mCurFaceAngle);
                        // The remainder folds the difference into half a circle either way: from
                        // 359 to 1 the raw -358 becomes 2.
                        sharpestTurn = std::max(sharpestTurn, std::abs(std::remainder(turn, 360.0f)));
                        // A runner on its way to a target position is between lanes on purpose,
                        // and one that has finished is no longer racing, so neither counts as
                        // straying.
                        if (!runner->mIsNeedGotoTargetPos && !runner->mIsFinishRace)
                            widestStray = std::max(widestStray, Stray(*runner));
                    }
                });

                EXPECT_LT(widestStray, 0.4f);
                EXPECT_LT(sharpestTurn, 45);
                ASSERT_EQ(records.size(), 5u);
                // Equal times pass, since sorted here means that no record is faster than the one
                // before it.
                EXPECT_TRUE(std::ranges::is_sorted(records, {}, &RecordData::mUseTime));
            }
        }
    }
}

TEST_P(EveryTrackTest, NoLaneIsMuchBetterThanAnother) {
    QuickRace race(EvenField(Track().Res, 200));
    const auto& records = race.Finish();
    // With equal horses the lane makes the difference, and it may cost at most 2.5 percent: behind
    // a winner at 30 seconds the last must arrive before 30.75.
    EXPECT_LT(records.back().mUseTime / records.front().mUseTime, 1.025f);
}

// The upper end of the range is excluded, so these are tracks 1 to 12.
INSTANTIATE_TEST_SUITE_P(Tracks, EveryTrackTest, testing::Range(1, 13));

TEST_F(RaceRulesTest, TheRecommendedPowerWinsAboutHalfItsRacesAndThirtyPercentMoreNearlyAll) {
    const auto& levels = StaticDataInterface::Chapter.GetRows();
    // Plays a sample of the levels with a horse at the given multiple of the recommended power and
    // returns the share won. A stride of 7 takes rows 1, 8, 15 and so on, which keeps the number
    // of races down. The table needs at least two rows, or the division has no races to divide by.
    const auto shareWon = [&](float power, size_t stride) {
        float races = 0;
        float wins = 0;
        for (size_t i = 1; i < levels.size(); i += stride, ++races) {
            // The race is a temporary that is gone after this statement. The player's record is
            // read afterwards from the manager, which still holds it.
            QuickRace(LevelAtPower(levels[i], power)).Finish();
            const RecordData& mine = *Race().GetPlayerRecordData();
            wins += mine.mRank == 1;
            EXPECT_THAT(mine.mUseTime, testing::AllOf(testing::Gt(20), testing::Lt(43))) << levels[i].LevelId;
        }
        return wins / races;
    };
    // At the recommended power any share from 0.3 to 0.7 is accepted, because the sample is small
    // and the races have chance in them.
    EXPECT_NEAR(shareWon(1, 7), 0.5f, 0.2f);
    EXPECT_GE(shareWon(1.3f, 17), 0.9f);
}

TEST_F(RaceRulesTest, SkillsNeitherStopARunnerNorTakeItOffTheTrack) {
    std::vector<std::string> skills;
    for (const Static_HorseType_t& kind : StaticDataInterface::HorseType.GetRows()) {
        if (!kind.SuperSkill.empty())
            skills.push_back(kind.SuperSkill);
    }
    // Pins the number of skills, so that one added or lost in the table is noticed here.
    ASSERT_EQ(skills.size(), 13u);
    const char* const tracks[] = {"long_straight", "short_left", "short_winding"};
    const std::uint64_t seeds = IsThorough() ? 8 : 1;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        Random::Get().Seed(seed);
        for (size_t round = 0; round < skills.size(); ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
            QuickRace race(EvenField(tracks[round % std::size(tracks)], 200, 2));
            // Shifts the skills by one lane each round, so over thirteen rounds each skill is run
            // once from each of the five lanes. In round 12, lane 1 takes index 13 % 13, which is
            // 0.
            const auto skillOf = [&](int lane) { return skills[(round + static_cast<size_t>(lane)) % skills.size()]; };
            for (int lane = 1; lane <= 5; ++lane) {
                Runner& runner = InLane(lane);
                // New skill data replaces whatever the runner had, and its trigger count then
                // belongs to this race alone.
                runner.mUniqueSkillData = std::make_shared<BattleSkillData>();
                runner.mUniqueSkillData->Init(skillOf(lane), runner);
            }
            float slowest = 100;
            float outside = 0;
            const auto& records = race.Finish(QuickRace::Cheers::All, [&] {
                for (const auto& runner : Race().GetAllUnitList()) {
                    // The speed check leaves out the first second of the race and runners already
                    // over the line.
                    if (runner->mIsFinishRace || Race().mRaceTimer < 1)
                        continue;
                    slowest = std::min(slowest, runner->GetCurMoveSpeed());
                    // A runner may run in another's lane for a while, as when a rewind takes back one that swapped.
                    if (!runner->mIsNeedGotoTargetPos)
                        outside = std::max(outside, OffTheLanes(*runner));
                }
            });
            EXPECT_GT(slowest, 2) << "a blow takes a share of the speed, and the runner accelerates back";
            EXPECT_LT(outside, 0.4f);
            ASSERT_EQ(records.size(), 5u);
            // A skill that did not fire would make the checks on speed and lanes say nothing about
            // it.
            for (int lane = 1; lane <= 5; ++lane)
                EXPECT_GT(InLane(lane).mUniqueSkillData->mAlreadyTriggerNum, 0) << skillOf(lane);
        }
    }
}

TEST_F(RaceRulesTest, SpeedClimbsToTheTopAndFallsForGoodWhenStaminaRunsOut) {
    const RaceCard card = EvenField("long_straight", 200);
    // Only the first horse is short of stamina. The others keep 200, which is why this one is last
    // at the end.
    card.entries[0].horse->attributes.Set(AttributeType::EnduranceBase, 50);
    QuickRace race(card);
    race.Start();
    Runner& runner = InLane(1);
    EXPECT_NEAR(runner.GetCurMoveSpeed(), 6, 0.05f);

    // Four seconds are enough to climb from about 6 to the top speed of 10, which reads as half on
    // the speed gauge.
    RunFor(race, 4);
    EXPECT_FLOAT_EQ(runner.GetCurMoveSpeed(), 10);
    EXPECT_FLOAT_EQ(runner.GetCurSpeedPercentage(), 0.5f);
    RunFor(race, 6);
    EXPECT_EQ(runner.GetCurPower(), 0);
    // A recovery of 2 asks for twice the full amount, and the share is held at 1.
    runner.RecoverCurPowerByPercent(2);
    EXPECT_EQ(runner.GetCurPowerPercentage(), 1);
    RunFor(race, 1);
    // Stamina was full again a second ago, yet the speed is 8.5, or 85 percent of the earlier 10:
    // the loss stays once stamina has reached zero.
    EXPECT_FLOAT_EQ(runner.GetCurMoveSpeed(), 8.5f);
    EXPECT_EQ(runner.mCurRank, 5);

    runner.SetCurMoveSpeed(1234.5f);
    EXPECT_EQ(runner.GetCurSpeedPaintString(), "1,234.50");
}

TEST_F(RaceRulesTest, AMeetingRaisesItsFavouriteAndHelpsThoseBehind) {
    RaceCard card = EvenField("long_straight", 100);
    card.entries[2].mustWin = true;
    QuickRace race(card, RaceModeType::ASSEMBLY);
    race.Start();
    // The favourite's base is 9, against the 8 that the check on lane 1 below starts from, though
    // the whole field has the same stats.
    EXPECT_FLOAT_EQ(InLane(3).GetNoDashBaseSpeed(), 9);
    // The rank is set by hand and read without a step in between, so no new ranking can overwrite
    // it. Last place lifts the target from 8 to 11.2.
    InLane(1).mCurRank = 5;
    EXPECT_FLOAT_EQ(InLane(1).GetCurTargetSpeed(), 8 * 1.4f);
}

TEST_F(RaceRulesTest, ACheerSpurtsAtOnceAndOnlyOneAtATime) {
    QuickRace race(EvenField("long_straight", 200, 2));
    race.Start();
    RunFor(race, 4);
    Runner& runner = InLane(1);

    // The second call falls within the first spurt and must not use up a cheer: one of two is
    // left. The speed jumps from 10 to 12.5 with no frame run.
    runner.StartCheer();
    runner.StartCheer();
    EXPECT_FLOAT_EQ(runner.GetCurMoveSpeed(), 12.5f);
    EXPECT_EQ(runner.GetCheerNumString(), "1/2");
    RunFor(race, 2.1f);
    EXPECT_FALSE(runner.IsCheering());
    EXPECT_FLOAT_EQ(runner.GetCurMoveSpeed(), 10);

    race.Finish();
    EXPECT_EQ(runner.GetCheerNumString(), "1/2") << "the player's horse never cheers by itself";
    // The text gives the cheers left, so anything but 2/2 means that the rival has cheered by
    // itself.
    EXPECT_NE(InLane(2).GetCheerNumString(), "2/2");
}

TEST_F(RaceRulesTest, MoreCheersThanTenthsStillMakeARace) {
    // The points are drawn when the race is built, so it need not start. Twelve cheers meet ten
    // tenths, and each tenth is taken once with the surplus dropped.
    const QuickRace race(EvenField("short_left", 200, 12));
    EXPECT_THAT(InLane(2).mZhuWeiPoint, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(RaceRulesTest, TakingADashAwayLeavesTheRunnerAtItsOwnSpeed) {
    // The cases are a cheer alone, a buff alone and both together. Each gets a new race, so
    // nothing is left over from the case before.
    for (const auto [isCheering, hasBuff] : {std::pair{true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << isCheering << hasBuff);
        QuickRace race(EvenField("long_straight", 200, 1));
        race.Start();
        RunFor(race, 4);
        Runner& runner = InLane(1);
        if (isCheering)
            runner.StartCheer();
        if (hasBuff)
            runner.AddBuffDataByValue(AttributeType::DashAdditionValue, 0.1f, 5);

        // The result tells whether there was a dash to remove, which is why the same call returns
        // false at the end.
        EXPECT_TRUE(runner.RemoveAllDashEffect());
        EXPECT_NEAR(runner.GetCurMoveSpeed(), 10, 0.001f);
        EXPECT_FALSE(runner.IsCheering());
        // Three seconds are shorter than the buff's 5, so a buff that was still there would show
        // in the speed.
        RunFor(race, 3);
        EXPECT_FLOAT_EQ(runner.GetCurMoveSpeed(), 10);
        EXPECT_FALSE(runner.RemoveAllDashEffect());
    }
}

TEST_F(RaceRulesTest, TalentsHearTheTracksTurnsAndTheFirstRanking) {
    using enum EventTriggerBaseType;
    // Left, right, straight, left, right, straight; each of them in several pieces.
    QuickRace race(EvenField("short_winding", 200));
    std::vector<std::shared_ptr<BattleSkillData>> listeners;
    // RankDown comes last so that it can be checked and removed from the back of the list before
    // the others are counted.
    for (const EventTriggerBaseType trigger :
         {BeginLeftCurveTrack, BeginRightCurveTrack, BeginLineTrack, RaceStart, RankDown}) {
        // A talent without conditions or a limit.
        listeners.push_back(InLane(1).AddSkillById("1025", 1));
        // The trigger is replaced on the skill after it is added, and before the start, so that
        // RaceStart is heard too.
        listeners.back()->mTriggerType = trigger;
    }
    race.Start();
    // The first step brings the first ranking, and with it the event that this listener counts.
    race.Step();
    EXPECT_EQ(listeners.back()->mAlreadyTriggerNum, 1);
    listeners.pop_back();

    race.Finish();
    std::vector<int> counts;
    for (const auto& listener : listeners)
        counts.push_back(listener->mAlreadyTriggerNum);
    // Two left turns, two right turns and two straights, each counted once however many pieces it
    // has, and one start.
    EXPECT_THAT(counts, ElementsAre(2, 2, 2, 1));
}

TEST_F(RaceRulesTest, ALevelCanBePlayedWithoutAScene) {
    SetGold(1000);
    const Static_Chapter_t& level = StaticDataInterface::Chapter.GetRows().front();
    const std::int64_t horse = GiveHorse("1016")->UID;
    // The result is the player's place, and 0 stands for a level that was not run.
    EXPECT_EQ(QuickRace::PlayLevel(level.LevelId, horse), 1);
    EXPECT_EQ(Gold(), 1000 - level.EntranceGold + level.MaxRewardGold);
    EXPECT_EQ(QuickRace::PlayLevel(level.LevelId, horse), 0) << "a level that is won cannot be run again";
}

// Splitting first would show 59.996 as no minutes and 60.00 seconds. Rounded first it is 60.00,
// which splits into one minute and 0.00. A negative time is shown as unfinished.
TEST(ResultRow, RoundsATimeBeforeSplittingIt) {
    EXPECT_EQ(PlayRanking::TimeText(75.456f), "1分15.46秒");
    EXPECT_EQ(PlayRanking::TimeText(59.996f), "1分0.00秒");
    EXPECT_EQ(PlayRanking::TimeText(-1), "未完成");
}

} // namespace
} // namespace paddock

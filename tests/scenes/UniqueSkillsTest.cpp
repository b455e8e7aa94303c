/*
 * Plays race skills out on a short race of five runners held by the RaceManager singleton, which
 * the fixture's QuickRace steps and the helpers read. Tests lend a runner a skill and start it
 * either by force with UseUniqueSkill or through UpdateThinkUseUniqueSkill, which may decline.
 * After that, time passes in one of two ways. A skill's own update, such as UpdateExchange or
 * UpdateBlink, moves that skill's clock alone while the field stands still, and RunFor steps the
 * whole race at 60 frames a second.
 */
#include <gmock/gmock.h>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/objects/Heading.h"
#include "battle/units/BattleSkillData.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/RaceManager.h"
#include "support/FarmTest.h"
#include "support/QuickRace.h"
#include "support/RaceFields.h"

namespace paddock {
namespace {

using Runner = BattleRaceHorseObjectData;

constexpr const char* kBlink = "9101";
constexpr const char* kRewind = "9102";
constexpr const char* kSwap = "9103";
constexpr const char* kTheft = "9104";
constexpr const char* kRoar = "9109";

RaceManager& Race() {
    return RaceManager::Instance();
}

// Lanes count from 1. The lookup goes by place in the unit list and not by mRaceRowId, which a
// swap changes.
Runner& InLane(int lane) {
    return *Race().GetAllUnitList().at(lane - 1);
}

/// Five even runners four seconds into a long straight, at their top speed of 10, the first of them the player's.
class UniqueSkillsTest : public FarmTest {
protected:
    UniqueSkillsTest() {
        mRace.Start();
        RunFor(4);
    }

    void RunFor(float seconds) {
        // Rounds rather than truncates, so that a product falling just under a whole number, as
        // 1.9 * 60 might, still gives 114 steps and not 113.
        for (int frames = RoundToInt(seconds * 60); frames > 0; --frames)
            mRace.Step();
    }

    /// Lends the runner a skill, ready at once.
    static BattleSkillData& Give(Runner& runner, const char* skill) {
        // Replaces any skill the runner had, so a reference returned by an earlier call for the
        // same runner should not be used afterwards.
        runner.mUniqueSkillData = std::make_shared<BattleSkillData>();
        runner.mUniqueSkillData->Init(skill, runner);
        runner.mUniqueSkillData->mCooldownTime = 0;
        return *runner.mUniqueSkillData;
    }

    /// Puts the runners in these places, lane 1 first, as the ranking would.
    static void Rank(std::initializer_list<int> places) {
        // Writes the ranks without moving anyone, so they need not match the positions. Tests use
        // them before the race steps again.
        for (int lane = 1; const int place : places)
            InLane(lane++).mCurRank = place;
    }

    /// Moves a runner along its lane, keeping the piece it is on.
    static void MoveAlong(Runner& runner, float distance) {
        // Follows the facing angle, so it keeps to the lane only where the runner faces straight
        // along it, as on this straight.
        runner.SetPosWithOutZ(Vec2(runner.mPos) + StepAlong(runner.mCurFaceAngle, distance));
    }

    QuickRace mRace{EvenField("long_straight", 200, 2)};
};

TEST_F(UniqueSkillsTest, AComputersSwapWaitsWhileItLeadsAndTakesTheLeadersPlace) {
    Runner& second = InLane(2);
    Give(second, kSwap);
    Runner& leader = InLane(4);
    // The two stand at different distances along the track, so the swap must change progress along
    // it as well as the lane.
    MoveAlong(leader, 4);
    MoveAlong(second, 2);
    // Lane 2 is ranked first here. The second ranking below puts lane 4 first, which makes it the
    // target.
    Rank({3, 1, 4, 2, 5});
    second.UpdateThinkUseUniqueSkill();
    EXPECT_FALSE(second.mIsWillExchange) << "not while it leads";

    Rank({3, 2, 4, 1, 5});
    second.UpdateThinkUseUniqueSkill();
    EXPECT_TRUE(second.mIsWillExchange);
    EXPECT_EQ(second.mExchangeTarget.Get(), &leader);
    const float progress = second.CurRaceProgress();
    const Vec2 ahead = leader.mPos;
    const Vec2 behind = second.mPos;
    // The swap falls due once a full second has built up: nothing moves at 0.8, and the further
    // 0.2 completes it.
    second.UpdateExchange(0.8f);
    EXPECT_EQ(Vec2(second.mPos), behind);
    second.UpdateExchange(0.2f);
    EXPECT_EQ(Vec2(second.mPos), ahead);
    EXPECT_EQ(Vec2(leader.mPos), behind);
    EXPECT_EQ(second.mRaceRowId, 4);
    EXPECT_EQ(leader.mRaceRowId, 2);
    EXPECT_EQ(second.CurRaceProgress(), progress) << "its progress grows only as it runs on";
}

TEST_F(UniqueSkillsTest, TheLeaderSwapsWithTheSecondButNeverWithOneThatHasFinished) {
    Runner& leader = InLane(1);
    Give(leader, kSwap);
    Rank({1, 3, 2, 4, 5});
    // Forced, because the runner's own thinking holds a swap back while it leads. Lane 3 is ranked
    // second, so it becomes the target.
    leader.UseUniqueSkill();
    EXPECT_EQ(leader.mExchangeTarget.Get(), &InLane(3));

    // One that has crossed the line runs on, and would carry the caster past the finish for good.
    InLane(3).mIsFinishRace = true;
    const Vec2 before = leader.mPos;
    // A whole second at once reaches the moment of the swap. The target is judged again then, and
    // a finished one cancels the swap instead of leaving it pending.
    leader.UpdateExchange(1);
    EXPECT_EQ(Vec2(leader.mPos), before);
    EXPECT_FALSE(leader.mIsWillExchange);
    EXPECT_EQ(leader.mRaceRowId, 1);
}

TEST_F(UniqueSkillsTest, ARunnerSetDownPastItsPieceGoesOnWithoutItsTrigger) {
    // As a swap leaves one that is moved back into the trigger that it stands in, so that it never touches it anew.
    Runner& runner = InLane(2);
    const int piece = runner.mCurTrackId;
    // Cleared so that finding it true at the end proves that UpdateAI gave the runner a new
    // target.
    runner.mIsNeedGotoTargetPos = false;
    // Half a unit beyond the end of the piece in lane 2, while mCurTrackId still names the old
    // piece. One frame of UpdateAI has to notice and move on.
    runner.SetPosWithOutZ(runner.GetCurTrackComponent().PointAt(1, 2) + StepAlong(runner.mCurFaceAngle, 0.5f));
    runner.UpdateAI(1.0f / 60);
    EXPECT_EQ(runner.mCurTrackId, piece + 1);
    EXPECT_TRUE(runner.mIsNeedGotoTargetPos);
}

TEST_F(UniqueSkillsTest, ABlinkJumpsToTheNextPieceAndNeverBack) {
    Runner& runner = InLane(1);
    Give(runner, kBlink);
    const int piece = runner.mCurTrackId;
    runner.UseUniqueSkill();
    // The jump comes after one second in all, so the first half leaves the piece unchanged.
    runner.UpdateBlink(0.5f);
    EXPECT_EQ(runner.mCurTrackId, piece);
    runner.UpdateBlink(0.5f);
    EXPECT_EQ(runner.mCurTrackId, piece + 1);
    EXPECT_EQ(Vec2(runner.mPos), Runner::GetTrackPctPos(runner.GetCurTrackComponent(), 0, 1));

    // On the last piece it goes to nine tenths of it, and no further back than where it is.
    const int last = Race().GetTrackComponentNum() - 1;
    TrackComponent& end = Race().GetTrackComponentById(last);
    // From 0.5 the blink lands on 0.9. From 0.95 that would be a step back, so the runner stays
    // where it is.
    for (const float share : {0.5f, 0.95f}) {
        runner.mCurTrackId = last;
        runner.mIsNeedGotoTargetPos = false;
        const Vec2 from = Runner::GetTrackPctPos(end, share, 1);
        runner.SetPosWithOutZ(from);
        // A blink is had once a race; each case here is a race of its own.
        runner.mUniqueSkillData->mCooldownTime = 0;
        runner.mUniqueSkillData->mAlreadyTriggerNum = 0;
        runner.UseUniqueSkill();
        runner.UpdateBlink(1);
        const Vec2 expected = share < 0.9f ? Runner::GetTrackPctPos(end, 0.9f, 1) : from;
        EXPECT_NEAR(runner.mPos.x, expected.x, 1e-3f) << share;
        EXPECT_NEAR(runner.mPos.y, expected.y, 1e-3f) << share;
        EXPECT_EQ(runner.mCurTrackId, last);
    }
}

TEST_F(UniqueSkillsTest, ARoarSlowsRivalsInReachAfterTwoSeconds) {
    Runner& caster = InLane(3);
    Give(caster, kRoar);
    Runner& far = InLane(5);
    MoveAlong(far, 12);
    caster.UseUniqueSkill();
    caster.UpdateTigerGrowl(1.9f);
    // Speeds are set just before the roar lands at two seconds (1.9 + 0.2 passes it), so that the
    // drop from 10 to 6 is the roar's work alone. Lane 5, moved 12 ahead, is out of reach and
    // keeps exactly 10.
    for (int lane : {1, 2, 4, 5})
        InLane(lane).SetCurMoveSpeed(10);
    caster.UpdateTigerGrowl(0.2f);
    EXPECT_NEAR(InLane(1).GetCurMoveSpeed(), 6, 1e-4f);
    EXPECT_NEAR(InLane(4).GetCurMoveSpeed(), 6, 1e-4f);
    EXPECT_EQ(far.GetCurMoveSpeed(), 10);
    EXPECT_GT(caster.Ability(AttributeType::DashAdditionValue), 0) << "the roar's own buff";
}

TEST_F(UniqueSkillsTest, ATheftTakesDashesAndCheersButARoarLeavesThem) {
    Runner& thief = InLane(3);
    BattleSkillData& theft = Give(thief, kTheft);
    thief.UpdateThinkUseUniqueSkill();
    EXPECT_EQ(theft.mAlreadyTriggerNum, 0) << "nothing to steal";
    // Forcing the theft with no dash on the field gains the thief nothing, which the thinking
    // above avoids by waiting.
    thief.UseUniqueSkill();
    EXPECT_EQ(thief.Ability(AttributeType::DashAdditionValue), 0);

    theft.mCooldownTime = 0;
    InLane(2).StartCheer();
    // The thief ends with 0.2: this 0.1 and another 0.1 from the cheer in lane 2.
    InLane(4).AddBuffDataByValue(AttributeType::DashAdditionValue, 0.1f, 5);
    thief.UpdateThinkUseUniqueSkill();
    EXPECT_NEAR(thief.Ability(AttributeType::DashAdditionValue), 0.2f, 1e-5f);
    EXPECT_FALSE(InLane(2).IsCheering()) << "a stolen dash ends the cheer";
    EXPECT_EQ(InLane(2).Ability(AttributeType::DashAdditionValue), 0);
    // The stolen dash has run out by now. Lane 4's buff was given five seconds, yet it does not
    // come back to its owner.
    RunFor(2.1f);
    EXPECT_NEAR(thief.Ability(AttributeType::DashAdditionValue), 0, 1e-5f);
    for (int lane : {2, 4})
        EXPECT_NEAR(InLane(lane).Ability(AttributeType::DashAdditionValue), 0, 1e-5f) << lane;

    // A roar slows a cheering rival but leaves its cheer, whose dash ends with it.
    Runner& roarer = InLane(1);
    Give(roarer, kRoar);
    InLane(2).StartCheer();
    roarer.UseUniqueSkill();
    roarer.UpdateTigerGrowl(2);
    EXPECT_TRUE(InLane(2).IsCheering());
    EXPECT_GT(InLane(2).Ability(AttributeType::DashAdditionValue), 0);
    RunFor(3);
    EXPECT_FALSE(InLane(2).IsCheering());
    EXPECT_NEAR(InLane(2).Ability(AttributeType::DashAdditionValue), 0, 1e-5f);
}

TEST_F(UniqueSkillsTest, ARewoundRivalJumpsBackButKeepsItsSpeedAndStamina) {
    Runner& caster = InLane(1);
    Give(caster, kRewind);
    Runner& rival = InLane(2);
    const Vec2 then = rival.mPos;
    const float staminaThen = rival.GetCurPower();
    caster.UseUniqueSkill();
    EXPECT_TRUE(rival.mIsNeedBack);
    EXPECT_FALSE(caster.mIsNeedBack);
    // At a speed of about 10 the rival covers some 19 units, well over the 15 asked for, and has
    // not yet been sent back.
    RunFor(1.9f);
    EXPECT_GT(PlanarDistance(rival.mPos, then), 15);
    const float progress = rival.CurRaceProgress();
    // Goes frame by frame to read the position right at the jump. One frame at speed 10 is about
    // 0.17 units, inside the 0.2 allowed, while two would be 0.33.
    while (rival.mIsNeedBack)
        mRace.Step();
    EXPECT_LT(PlanarDistance(rival.mPos, then), 0.2f);
    EXPECT_LT(rival.GetCurPower(), staminaThen - 10);
    EXPECT_NEAR(rival.GetCurMoveSpeed(), 10, 0.01f);
    // The place goes back but the progress does not, so the rewind costs ground without undoing
    // the race run so far.
    EXPECT_GE(rival.CurRaceProgress(), progress);
}

TEST_F(UniqueSkillsTest, ASkillsBulletsFlyWithTheRaceAndSlowThoseTheyStrike) {
    Runner& caster = InLane(1);
    Give(caster, "9112");
    caster.UseUniqueSkill();
    // Counts through the race's own object list, so it sees bullets join when they are fired and
    // leave when they are spent.
    const auto bullets = [] {
        return std::ranges::count_if(Race().mBattleObjectList,
                                     [](const auto& data) { return data->mBaseType == BattleBaseObjectType::BULLET; });
    };
    RunFor(0.1f);
    EXPECT_EQ(bullets(), 0) << "the wind-up";
    RunFor(0.2f);
    EXPECT_EQ(bullets(), 3);
    // Read after the three bullets have appeared but before they have slowed lane 2, so the drop
    // below nine tenths is theirs.
    const float before = InLane(2).GetCurMoveSpeed();
    RunFor(0.2f);
    EXPECT_LT(InLane(2).GetCurMoveSpeed(), before * 0.9f) << "the shards circling the caster reach the next lane";
    RunFor(4);
    EXPECT_EQ(bullets(), 0);
}

} // namespace
} // namespace paddock

/*
 * Drives a horse's data and its view together in a test arena and checks what the player would
 * see. A test changes the data or calls the view, lets the engine run, and then reads the nodes,
 * because the view follows its data while the engine steps. Facings, walks, status bubbles,
 * floating labels, speed lines and track point contacts are covered. The expected times rest on a
 * walking speed of 2 units a second and on labels that fly for about 2 seconds.
 */
#include <gmock/gmock.h>

#include "ArenaTest.h"
#include "battle/horses/BattleUnitConfig.h"
#include "battle/units/RaceRunner.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/TriggerBox.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "framework/ScenePause.h"

namespace paddock {
namespace {

using testing::ElementsAre;

class HorseTest : public ArenaTest {
protected:
    // The name must exist below the horse, since the result is dereferenced without a check.
    Node& Part(std::string_view name) const { return *mView.mObj->FindBelow(name); }
    // Bubbles grow and shrink by scale, so a shown node counts as up only at its full size.
    bool IsBubbleUp() const { return Part("Status").IsShown() && Part("Status").Scale().x == 1; }

    /// The shown bodies, with a minus before any that is mirrored.
    std::string ShownBodies() const {
        std::string names;
        for (const auto& body : mView.mHorseSkeletonAnimList) {
            if (const Node& node = body->GetNode(); node.IsShown())
                names += (node.Scale().x < 0 ? "-" : "") + node.Name();
        }
        return names;
    }

    // Must be declared before mView, which is initialised from it.
    BattleHorseObjectData& mHorse = AddHorse();
    BattleHorseObjectUnit& mView = *mHorse.mBattleHorseObjectUnit;
};

TEST_F(HorseTest, ShowsOneBodyForEachOfEightFacings) {
    const std::pair<float, std::string> cases[] = {
        {0, "BodyR"},        {22.5f, "BodyRU"}, {67.5f, "BodyU"},  {112.5f, "BodyU"},
        {157.5f, "-BodyRU"}, {180, "-BodyR"},   {225, "-BodyRD"},  {247.5f, "-BodyRD"},
        {292.5f, "BodyD"},   {-30, "BodyRD"},   {337.5f, "BodyR"}, {450, "BodyU"},
    };
    for (const auto& [angle, body] : cases) {
        mHorse.mCurFaceAngle = angle;
        mEngine.Step();
        EXPECT_EQ(ShownBodies(), body) << angle;
    }
}

TEST_F(HorseTest, ATransformedHorseShowsOnlyTheObjectOfItsFacing) {
    for (Ref<Node>& piece : mView.mHenshinObjectList)
        piece = &mView.mObj->AddChild("Piece");
    mHorse.StartHenshin();
    mHorse.mCurFaceAngle = 225;
    mEngine.Step();

    EXPECT_EQ(ShownBodies(), "");
    std::vector<float> scales;
    for (const Ref<Node>& piece : mView.mHenshinObjectList)
        scales.push_back(piece->Scale().x);
    // The pieces are hidden by a scale of 0 and not by being switched off. Facing 225 picks the
    // last one and mirrors it, just as the ordinary body is mirrored at that angle.
    EXPECT_THAT(scales, ElementsAre(0, 0, 0, 0, -1));
}

TEST_F(HorseTest, ALineMoveCarriesItsStepRoundCorners) {
    int arrivals = 0;
    mHorse.StartMoveByLineMsg({{1, 0, 0}, {1, 3, 0}});
    mHorse.mFinishMoveLineCallBack = [&] { ++arrivals; };
    // One second at speed 2 covers 2 units: 1 to the corner and the other 1 upwards. A move that
    // stopped at the corner for the rest of its step would leave y near 0.
    mHorse.UpdateMove(1);
    mEngine.Step();
    EXPECT_NEAR(mHorse.mPos.y, 1, 0.05f);
    mEngine.Step();
    EXPECT_EQ(mView.mAnimator->StateName(), "Walking");

    // The whole line is 1 + 3 = 4 units long, so the second that remains, with a little to spare,
    // brings the horse to its end.
    mEngine.Play(1.1f);
    EXPECT_EQ(Vec2(mView.mObj->Position()), Vec2(1, 3));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(mView.mAnimator->StateName(), "Idle");
}

// After calling the callback the horse clears it, and that would also wipe out a successor
// installed from inside the call. The flag prevents it, so the second arrival is reported with
// keep set and lost without it. Both rounds end back at the origin, ready for the next.
TEST_F(HorseTest, ACallbackThatInstallsItsSuccessorNeedsTheKeepFlag) {
    for (const bool keep : {true, false}) {
        bool arrived = false;
        mHorse.StartWalkToTarget({1, 0, 0});
        mHorse.mFinishMoveToTargetCallBack = [&] {
            mHorse.mFinishMoveToTargetCallBack = [&] { arrived = true; };
            mHorse.mIsNotResetMoveToTargetCallBack = keep;
            mHorse.StartWalkToTarget({});
        };
        mEngine.Play(2);
        EXPECT_EQ(arrived, keep);
    }
}

TEST_F(HorseTest, WalksStraightThereWhenNoRoadLeadsToItsTarget) {
    bool arrived = false;
    mHorse.StartNavigationToTarget({3, 4, 0});
    mHorse.mFinishMoveLineCallBack = [&] { arrived = true; };
    // The straight way is 5 units long and takes 2.5 seconds.
    mEngine.Play(2.6f);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(Vec2(mHorse.mPos), Vec2(3, 4));
}

TEST_F(HorseTest, EveryBubbleShowsHoweverTheLastOneEnded) {
    // A round's gap runs after its bubble is hidden and so prepares the next one: shown again at
    // once, shortly after hiding began, or long after it ended. The last gap lets the bubble close
    // for the check below.
    for (const float gap : {0.0f, 0.15f, 1.0f, 1.0f}) {
        mView.ShowStatusBubble(HorseStatusType::LOVE);
        mEngine.Play(3);
        EXPECT_TRUE(IsBubbleUp()) << gap;
        mView.HideStatusBubble();
        mEngine.Play(gap);
    }
    EXPECT_FALSE(Part("Status").IsShown());

    mView.ShowCommonStatusBubble(HorseStatusType::SORRY, 1.5f);
    mEngine.Play(1);
    EXPECT_TRUE(IsBubbleUp());
    EXPECT_EQ(Part("SORRY").Scale().x, 1);
    EXPECT_EQ(Part("LOVE").Scale().x, 0);
    mEngine.Play(1.2f);
    EXPECT_FALSE(Part("Status").IsShown());
}

// The fourth name goes back to the first label at 1.5 seconds, while that label's earlier flight
// still has half a second left. At 2.75 seconds the earlier end has passed, yet the label must
// still be up, whereas the second label, started at 0.5, has gone.
TEST_F(HorseTest, LabelsAreUsedInTurnAndAReusedOneFliesItsWholeTime) {
    for (const char* name : {"一", "二", "三", "四"}) {
        mView.ShowTriggerSkill(name, 1, 2);
        mEngine.Play(0.5f);
    }
    mEngine.Play(0.75f);
    EXPECT_EQ(Part("Talent1").GetBelow<Text>()->GetText(), "四");
    EXPECT_TRUE(Part("Talent1").IsShown());
    EXPECT_EQ(Part("Talent1").Get<Group>()->Alpha(), 1);
    EXPECT_FALSE(Part("Talent2").IsShown());
}

// While the scene stands under a question, what floats over the horse waits with it, and after it goes on a name that
// follows another still rises clear of it.
TEST_F(HorseTest, NamesAndFiguresWaitWhileTheSceneStands) {
    Node& first = Part("Talent1");
    Node& figure = Part("Floating1");
    mView.ShowTriggerSkill("一", 1, 2);
    mView.ShowHurtNum("-1");
    mEngine.Play(0.2f);
    const float risen = first.LocalPosition().y;
    {
        const ScenePause::Hold held = ScenePause::Take();
        mEngine.Play(3);
        for (Node* floating : {&first, &figure}) {
            EXPECT_TRUE(floating->IsShown()) << floating->Name();
            EXPECT_EQ(floating->Get<Group>()->Alpha(), 1) << floating->Name();
            EXPECT_EQ(floating->LocalPosition().y, risen) << floating->Name();
        }
    }
    mView.ShowTriggerSkill("二", 1, 2);
    mEngine.Play(0.1f);
    EXPECT_EQ(Part("Talent2").Get<Group>()->Alpha(), 0) << "the second waits for the first to rise a name's height";
    // The first name has now flown 0.2 + 0.1 + 1.6 = 1.9 seconds of its 2. The 3 seconds of
    // standing do not count.
    mEngine.Play(1.6f);
    EXPECT_TRUE(first.IsShown());
    mEngine.Play(0.2f);
    EXPECT_FALSE(first.IsShown());
    EXPECT_FALSE(figure.IsShown());
}

TEST_F(HorseTest, SpeedLinesStayWhileThereIsADashBonus) {
    const Node& lines = Part("SpeedR/Lines");
    mHorse.AddBuffDataByValue(AttributeType::DashAdditionValue, 0.5f, 1);
    mView.ShowSpeedEffect();
    // Hiding has no effect while the bonus lasts. The buff ends after its 1 second, and the next
    // update of the effect then takes the lines away.
    mView.HideSpeedEffect();
    EXPECT_EQ(lines.Scale().x, 1);

    mEngine.Play(1.1f);
    mView.UpdateSpeedEffect(0);
    EXPECT_EQ(lines.Scale().x, 0);
}

// The horse walks 6 units right through a box in the middle of its way. The box is reported once
// for the whole passage, not in every step that it is touched.
TEST_F(HorseTest, ARunnerReportsTheTrackPointsThatItTouches) {
    struct Runner final : BattleHorseObjectData, RaceRunner {
        int CurRank() const override { return 1; }
        float CurRaceProgress() const override { return 0; }
        float GetCurSpeedPercentage() override { return 0; }
        void RecoverCurPowerByPercent(float) override {}
        void ChangeCurSpeedByDash(float) override {}
        void OnColliderTrackPoint(int id) override { touched.push_back(id); }

        std::vector<int> touched;
    };
    struct Post final : Component, TrackPoint {
        int TrackId() const override { return 7; }
    };
    Spawn(R"(<TriggerBox pos="3 0" boxSize="1 1"/>)").Add<Post>();

    Runner& runner = AddHorse<Runner>();
    BattleUnitConfig& parts = *runner.mBattleHorseObjectUnit->mBattleUnitConfig;
    // The view's parts have to be told by hand who receives the contacts, and their collider has
    // to be switched on.
    parts.mBattleRaceHorseObjectData = &runner;
    parts.mBoxCollider2D->SetEnabled(true);
    runner.StartWalkToTarget({6, 0, 0});
    mEngine.Play(4);
    EXPECT_THAT(runner.touched, ElementsAre(7));
}

} // namespace
} // namespace paddock

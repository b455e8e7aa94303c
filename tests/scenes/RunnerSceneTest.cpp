#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogRecorder.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/overlays/TransitionScene.h"
#include "scenes/runner/HorseRiderCtrl.h"
#include "scenes/runner/HorseRunnerScene.h"
#include "scenes/runner/RunnerProps.h"
#include "support/HubTest.h"
#include "support/PlayedGame.h"

namespace paddock {
namespace {

using Statue = HorseRunnerScene::GameStatue;
using Rider = HorseRiderCtrl::RiderStatue;

class RunnerSceneTest : public HubTest {
protected:
    RunnerSceneTest() {
        Enter();
        EngineHelper::LoadSceneAsync(Constant::HorseRunnerScene);
        EXPECT_TRUE(GetDriver().PlayUntil([] { return World::Get().SceneName() == Constant::HorseRunnerScene; }, 10));
        Drive("wait 1");
        mScene = World::Get().Find("Runner")->Get<HorseRunnerScene>();
    }

    HorseRunnerScene& Scene() { return *mScene; }
    HorseRiderCtrl& RiderCtrl() { return *Scene().mRiderCtrl; }
    Node& Horse() { return Scene().mHorseRunnerCtrl->GetNode(); }

    /// Clears the road, so that only what a test puts there is met.
    void ClearRoad() {
        Scene().mTrapRoot->DestroyChildren();
        Scene().mScoreRoot->DestroyChildren();
    }

    void Start() {
        Drive("tap TouchArea");
        ClearRoad();
        ASSERT_EQ(Scene().Statue(), Statue::Playing);
    }

    /// The scene anew, its road drawn again.
    void Reload() {
        EngineHelper::LoadSceneAsync(Constant::HorseRunnerScene);
        PlayUntil([&] { return !mScene && World::Get().Find("Runner"); }, 10);
        mScene = World::Get().Find("Runner")->Get<HorseRunnerScene>();
    }

    /// An upward swipe that does not move sideways.
    void Swipe() { Drive("drag 540 1300 540 1000 0.05"); }

    void PlayUntil(const std::function<bool()>& condition, float seconds = 5) {
        ASSERT_TRUE(GetDriver().PlayUntil(condition, seconds));
    }

    DialogRecorder mSeen;
    Ref<HorseRunnerScene> mScene;
};

TEST(RunnerGradeTest, GradesByScore) {
    for (const auto& [score, grade] : {std::pair{0, ScoreType::C},
                                       {399, ScoreType::C},
                                       {400, ScoreType::B},
                                       {599, ScoreType::B},
                                       {600, ScoreType::A},
                                       {749, ScoreType::A},
                                       {750, ScoreType::S},
                                       {2000, ScoreType::S}})
        EXPECT_EQ(HorseRunnerScene::GradeOf(score), grade) << score;
}

TEST_F(RunnerSceneTest, NothingMovesBeforeTheFirstTouchThenTheRoadStreamsAndTheCameraTrails) {
    const Vec3 camera = Scene().mCamTransform->Position();
    const Vec3 offset = camera - Scene().mPlayerRoot->Position();
    Drive("wait 2");
    EXPECT_EQ(Scene().Statue(), Statue::Ready);
    EXPECT_EQ(Scene().MovedDistance(), 0);
    EXPECT_EQ(Scene().GameTime(), 0);
    EXPECT_EQ(Horse().Position().x, 0);
    EXPECT_FALSE(Scene().mTrapRoot->Children().empty() && Scene().mScoreRoot->Children().empty());

    Drive("tap TouchArea\nabsent StartTip\nwait 3");
    EXPECT_EQ(Scene().Statue(), Statue::Playing);
    EXPECT_NEAR(Scene().MovedDistance(), 150, 5) << "50 units a second";
    const Vec3 trailing = Scene().mCamTransform->Position() - Scene().mPlayerRoot->Position();
    EXPECT_NEAR(trailing.z - offset.z, -15, 1) << "smoothed at 0.3 s behind a run of 50 a second";
    EXPECT_EQ(Scene().mCamTransform->Position().y, camera.y);
    EXPECT_EQ(Scene().mCamTransform->Position().x, camera.x);

    // The items are made ahead in batches, and those passed go.
    Drive("wait 14");
    for (const Ref<Node>& root : {Scene().mTrapRoot, Scene().mScoreRoot}) {
        for (const auto& item : root->Children()) {
            // Passed by at most the fade's 0.2 s, after the coins' 2 units.
            EXPECT_GT(item->Position().z, Scene().mPlayerRoot->Position().z - 13);
            EXPECT_LT(item->Position().z, Scene().mPlayerRoot->Position().z + 1500);
        }
    }
}

TEST_F(RunnerSceneTest, AStraightSwipeLandsOnTheHorseAndDragsStepItAcrossWithinItsBounds) {
    Start();
    Swipe();
    EXPECT_EQ(RiderCtrl().Status(), Rider::JumpUp);
    EXPECT_EQ(Horse().Position().x, 0) << "a swipe with no sideways movement leaves the horse under the rider";
    PlayUntil([&] { return RiderCtrl().Status() == Rider::JumpTop; });
    EXPECT_NEAR(RiderCtrl().GetNode().LocalPosition().y - 2.7f, 4, 0.2f);
    PlayUntil([&] { return RiderCtrl().Status() == Rider::None; });
    EXPECT_EQ(Scene().Hearts(), 5);

    Drive("drag 540 1000 1000 1000 0.5");
    EXPECT_GT(Horse().Position().x, 2);
    Drive("drag 540 1000 1040 1000 2");
    EXPECT_EQ(Horse().Position().x, Scene().mBoundPoints[1]->Position().x);
    Drive("drag 1000 1000 100 1000 3");
    EXPECT_EQ(Horse().Position().x, Scene().mBoundPoints[0]->Position().x);
}

TEST_F(RunnerSceneTest, CoinsScoreAndATrapCostsAHeartWithAHintEvenAtFullSpeed) {
    Start();
    Drive("expect Score/0");
    const float ahead = Scene().mPlayerRoot->Position().z + 20;
    for (int i = 0; i < 5; ++i) {
        const Ref<Node> coin = Instantiate(*Scene().mScoreWidget, Scene().mScoreRoot);
        coin->SetScale(2);
        coin->SetPosition({0, 0, ahead + 3.0f * static_cast<float>(i)});
        coin->SetActive(true);
    }
    Drive("wait 1");
    EXPECT_EQ(Scene().Score(), 50);
    Drive("expect Score/50");
    EXPECT_TRUE(Scene().mScoreRoot->Children().empty());

    const Ref<Node> group = Instantiate(*Scene().mTrapWidget, Scene().mTrapRoot);
    group->SetScale(2);
    group->SetPosition({0, 0, Scene().mPlayerRoot->Position().z + 20});
    group->SetActive(true);
    group->Get<TrapWidget>()->Init(Scene().mPlayerRoot, 1);
    const auto shown = std::ranges::find_if(group->Children(), [](const auto& variant) { return variant->IsActive(); });
    ASSERT_NE(shown, group->Children().end());
    ASSERT_LT(shown - group->Children().begin(), 3) << "the first band shows one of the single rocks";
    const Ref<Node> rock = (*shown)->Find("Rock");
    Horse().SetPosition({rock->Position().x, 0, Horse().Position().z});
    Drive("wait 0.6");
    EXPECT_EQ(Scene().Hearts(), 4);
    EXPECT_FALSE(group) << "a rock takes its group with it";
    Drive("until Hurt 1");
}

TEST_F(RunnerSceneTest, AMissedLandingPausesAndAPauseDuringTheFallHoldsUntilContinued) {
    Start();
    Swipe();
    Drive("wait 0.2\ndrag 540 1000 1000 1000 0.25");
    PlayUntil([&] { return RiderCtrl().Status() == Rider::FallToDi; });
    EXPECT_EQ(Scene().Hearts(), 4);
    EXPECT_EQ(Scene().Statue(), Statue::GamePause);

    Drive("tap pause");
    ASSERT_EQ(mSeen.requests.back().key, Constant::AdventurePauseDialog);
    const Parameters pause = mSeen.requests.back().parameters;
    const float distance = Scene().MovedDistance();
    PlayUntil([&] { return RiderCtrl().Status() == Rider::None; });
    Drive("wait 1");
    EXPECT_EQ(Scene().Statue(), Statue::GamePause) << "the recovery's end does not restart the run behind the dialog";
    EXPECT_EQ(Scene().MovedDistance(), distance);

    pause.As<std::function<void()>>("continueCallBack")();
    EXPECT_EQ(Scene().Statue(), Statue::Playing);
    TakeErrors();
}

TEST_F(RunnerSceneTest, ContinuingThePauseDuringTheFallWaitsForTheRecovery) {
    Start();
    Swipe();
    Drive("wait 0.2\ndrag 540 1000 1000 1000 0.25");
    PlayUntil([&] { return RiderCtrl().Status() == Rider::FallToDi; });
    Drive("tap pause");
    mSeen.requests.back().parameters.As<std::function<void()>>("continueCallBack")();
    EXPECT_EQ(Scene().Statue(), Statue::GamePause);
    PlayUntil([&] { return Scene().Statue() == Statue::Playing; });
    EXPECT_EQ(RiderCtrl().Status(), Rider::None);
    TakeErrors();
}

TEST_F(RunnerSceneTest, TheFifthHeartLostByAFallEndsTheRunWithTheGradeOfThatMomentToRecord) {
    Start();
    for (int i = 0; i < 45; ++i)
        Scene().AddScore(10);
    for (int i = 0; i < 4; ++i)
        Scene().AddHp(-1);
    Swipe();
    Drive("wait 0.2\ndrag 540 1000 1000 1000 0.25");
    PlayUntil([&] { return Scene().Statue() == Statue::GameLose; });
    PlayUntil([&] { return !mSeen.requests.empty() && mSeen.requests.back().key == Constant::AdventureOverDialog; });
    const DialogRecorder::Request over = mSeen.requests.back();
    EXPECT_EQ(over.parameters.As<ScoreType>("scoreType"), ScoreType::B);
    EXPECT_EQ(over.parameters.As<std::string>("partyId"), "zhangaichongci");

    const float distance = Scene().MovedDistance();
    Drive("wait 3");
    EXPECT_EQ(Scene().Statue(), Statue::GameLose) << "nothing continues behind the game-over dialog";
    EXPECT_EQ(Scene().MovedDistance(), distance);
    EXPECT_FALSE(over.parameters["isRecorded"].HasValue()) << "the panel records the grade as the player leaves it";
    TakeErrors();
}

// However the road is drawn, the first seconds of a run hold coins at most: the first trap lies more than six seconds
// of running from the start, and a player who only taps to start still has every heart then.
TEST_F(RunnerSceneTest, TheFirstSecondsOfEveryRunAreClearOfTraps) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Random::Get().Seed(seed);
        Reload();
        ASSERT_FALSE(Scene().mTrapRoot->Children().empty());
        for (const auto& group : Scene().mTrapRoot->Children())
            EXPECT_GT(group->Position().z, 6 * Scene().mPlayerMoveSpeed);
        Drive("tap TouchArea\nwait 6");
        EXPECT_EQ(Scene().Hearts(), 5);
    }
}

// When the run stops, the camera closes in on the horse; standing at either side of the road it is still seen whole,
// from the hooves to the rider's helmet.
TEST_F(RunnerSceneTest, TheCloseUpAtTheEndShowsTheHorseWholeAtEitherSideOfTheRoad) {
    const std::vector<Ref<Node>> bounds = Scene().mBoundPoints;
    for (const Ref<Node>& side : bounds) {
        Reload();
        Start();
        const float x = Scene().mBoundPoints[&side - bounds.data()]->Position().x;
        SCOPED_TRACE(testing::Message() << "at x " << x);
        Drive("wait 2");
        Horse().SetPosition({x, 0, Horse().Position().z});
        Drive("wait 1");
        for (int i = 0; i < 5; ++i)
            Scene().AddHp(-1);
        ASSERT_EQ(Scene().Statue(), Statue::GameLose);
        Drive("wait 3");
        const Camera& camera = *Camera::Main();
        const Vec3 hooves = Horse().Position();
        // The boots stand out farthest, some 0.85 units to either side.
        for (const Vec3 corner : {Vec3(-0.85f, 0, 0), Vec3(0.85f, 0, 0), Vec3(-0.85f, 5, 0), Vec3(0.85f, 5, 0)}) {
            const Vec2 seen = camera.WorldToScreen(hooves + corner);
            EXPECT_TRUE(seen.x >= 0 && seen.x <= kScreenSize.x && seen.y >= 0 && seen.y <= kScreenSize.y)
                << "corner " << corner.x << " " << corner.y << " shows at " << seen.x << " " << seen.y;
        }
        TakeErrors();
    }
}

// The last heart lost at full speed stops the run with the camera far behind. The end's panel, which covers the middle
// of the screen, comes only once the camera has closed in on the horse and the horse has been seen there; the pause
// has no game to hold by then.
TEST_F(RunnerSceneTest, TheEndsPanelWaitsUntilTheHorseHasBeenSeenCloseUp) {
    const float closeUp = Scene().mCamTransform->Position().z - Scene().mPlayerRoot->Position().z;
    Start();
    Drive("wait 3");
    for (int i = 0; i < 5; ++i)
        Scene().AddHp(-1);
    ASSERT_EQ(Scene().Statue(), Statue::GameLose);
    const auto overRequested = [&] {
        return std::ranges::count(mSeen.requests, Constant::AdventureOverDialog, &DialogRecorder::Request::key) > 0;
    };
    const auto distance = [&] { return Scene().mCamTransform->Position().z - Scene().mPlayerRoot->Position().z; };
    EXPECT_FALSE(overRequested());
    EXPECT_LT(distance(), closeUp - 5) << "the camera trails the run";
    Drive("tap pause");
    EXPECT_TRUE(mSeen.requests.empty()) << "no pause menu for a run that is over";

    float arrived = -1;
    for (float played = 0; played < 4 && !overRequested(); played += 0.1f) {
        if (arrived < 0 && std::abs(distance() - closeUp) < 0.2f)
            arrived = played;
        Drive("wait 0.1");
    }
    ASSERT_TRUE(overRequested());
    ASSERT_GE(arrived, 0) << "the panel came before the camera had closed in";
    EXPECT_NEAR(distance(), closeUp, 0.2f);
    TakeErrors();
}

// A rider who misses the horse lies on the road behind it; as the camera closes in on the stopped run, the rider
// stays in sight above the screen's foot, with the horse.
TEST_F(RunnerSceneTest, TheCloseUpAfterAMissedLandingKeepsTheFallenRiderInSight) {
    Start();
    Swipe();
    Drive("wait 0.2\ndrag 540 1000 1000 1000 0.25");
    PlayUntil([&] { return RiderCtrl().Status() == Rider::FallFailed; });
    Drive("wait 0.6");
    const Camera& camera = *Camera::Main();
    const Vec3 rider = RiderCtrl().GetNode().Position();
    const Vec3 hooves = Horse().Position();
    for (const Vec3 point : {rider, rider - Vec3(0, 1, 0), hooves, hooves + Vec3(0, 5, 0)}) {
        const Vec2 seen = camera.WorldToScreen(point);
        EXPECT_TRUE(seen.y >= 0 && seen.y <= kScreenSize.y) << point.y << " shows at " << seen.y;
    }
    TakeErrors();
}

// The hint of a lost heart floats on the engine's clock; under the quit question it waits, and goes on after 否.
TEST_F(RunnerSceneTest, TheHintOfALostHeartWaitsUnderTheQuitQuestion) {
    Start();
    Scene().AddHp(-1);
    Drive(
        "wait 0.5\nkey escape\nuntil 是否退出游戏？\nwait 3\nexpect Hurt\ntap MessageBox/cancel\nwait 1\nexpect Hurt");
    Drive("wait 1\nabsent Hurt");
}

// Escape just after a hit: the run stands under the quit question, and the camera that trails it stands too, where
// catching up with the horse that stopped would close it in. After 否 both go on.
TEST_F(RunnerSceneTest, TheCameraWaitsUnderTheQuitQuestion) {
    Start();
    Drive("wait 1");
    Scene().AddHp(-1);
    Drive("wait 0.1\nkey escape\nuntil 是否退出游戏？");
    const Vec3 camera = Scene().mCamTransform->Position();
    const float distance = Scene().MovedDistance();
    Drive("wait 2");
    EXPECT_EQ(Scene().MovedDistance(), distance);
    EXPECT_EQ(Scene().mCamTransform->Position(), camera);
    Drive("tap MessageBox/cancel\nwait 1");
    EXPECT_GT(Scene().MovedDistance(), distance);
    EXPECT_GT(Scene().mCamTransform->Position().z, camera.z);
}

TEST(RunnerSceneOpeningTest, TheSceneUncoversItselfWhenTheAdventureScreenLeavesTheMaskUp) {
    PlayedGame game;
    game.Enter();
    EngineHelper::LoadSceneAsync(Constant::HorseRunnerScene, false);
    ASSERT_TRUE(game.GetDriver().PlayUntil([] { return World::Get().SceneName() == Constant::HorseRunnerScene; }, 10));
    EXPECT_TRUE(game.GetDriver().PlayUntil([] { return !TransitionScene::Instance()->IsUp(); }, 2));
}

} // namespace
} // namespace paddock

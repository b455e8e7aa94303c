/*
 * Plays training runs on the farm and checks how horses enter, visit buildings, raise bubbles and
 * leave, and when the result opens. The fixture builds the ground and enters the game; a test then
 * starts a run or asks for one idle horse, lets time pass through the driver and reads the battle
 * manager, the horses' data and the farm's gold. Payments are checked as differences from the gold
 * noted beforehand. Requests for dialogs are recorded, which lets a test count how often the
 * result was opened. The last tests play the tutorial's bubble and check which look of a building
 * is in view.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "StaticData/StaticDataInterface.h"
#include "battle/horses/BattleUnitConfig.h"
#include "battle/horses/HorseComponents.h"
#include "battle/training/BuildingExecution.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/RoadMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Group.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/DialogRecorder.h"
#include "model/player/Guide.h"
#include "scenes/training/TrainBuildingComponent.h"
#include "scenes/training/TrainScene.h"
#include "support/HubTest.h"
#include "support/TrainingRun.h"

namespace paddock {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Seconds of training, far more than any test here plays, so that such a run never ends by itself.
constexpr float kEndless = 100000;

class TrainingGroundTest : public HubTest {
protected:
    TrainingGroundTest() {
        // The buildings have to stand before the game is entered, so that the scene comes up with
        // them.
        BuildWholeGround(1);
        Enter();
    }

    static BattleManager& Manager() { return BattleManager::Instance(); }
    static TrainScene& Ground() { return *TrainScene::Instance(); }

    void Play(float seconds) { GetDriver().Wait(seconds); }
    bool PlayUntil(const std::function<bool()>& condition, float seconds) {
        return GetDriver().PlayUntil(condition, seconds);
    }

    /// At three times the usual pace.
    bool HurryUntil(const std::function<bool()>& condition, float seconds) {
        // The faster pace is asked for again at each check, as a held button would, since it does
        // not outlast the asking for long.
        const auto hurry = [&] {
            Manager().TrainAccelerate();
            return condition();
        };
        return PlayUntil(hurry, seconds);
    }

    /// One horse in an endless run, which stands in the middle of the ground until it is told what to do.
    BattleHorseObjectData& StartWithIdleHorse() {
        StartTrainingRun(1, kEndless);
        // The run needs a moment to put its horse on the ground; at(0) throws if there is none.
        Play(0.5f);
        BattleHorseObjectData& horse = *TrainingHorses().at(0);
        // Under control the horse picks no action of its own, so a test can give it one visit or
        // mood at a time. The two seconds after the move let it settle.
        horse.mIsControll = true;
        horse.SetPosWithOutZ(Ground().mCentreObject->Position());
        Play(2);
        return horse;
    }

    static BattleUnitConfig& PartsOf(const BattleHorseObjectData& horse) {
        return *horse.mBattleHorseObjectUnit->mBattleUnitConfig;
    }

    /// Empty unless a bubble waits.
    static std::string WaitingFace(const BattleHorseObjectData& horse) {
        // The faces are all in the list, and the one at full scale is the one showing. The flag is
        // needed as well, so that a face which no longer waits for a tap is not taken for a
        // waiting one.
        for (const auto& face : PartsOf(horse).mHorseCanvasComponent->mSkeletonGraphicExpressionList) {
            if (horse.mIsNeedClickBubble && face->GetNode().Scale().x == 1)
                return face->GetNode().Name();
        }
        return "";
    }

    static std::int64_t GoldOfATap() {
        // A tap pays a share of the gold reward that the buildings give at present: a reward of
        // 200 and a share of 0.5 make 100. It must be worked out while the farm is in the state
        // under test.
        const float share = StaticDataInterface::TrainBubble.GetTrainBubble(1)->GoldRewardCoefficient;
        return ToInt(static_cast<float>(GameFunction::GetBuildingGoldReward()) * share);
    }

    /// Makes the main task one that counts taps on bubbles.
    static void CountTaps() {
        Player().mGuideTaskID = 57;
        // Starting from zero, the count afterwards is the number of taps that were credited.
        Player().mGuideTaskTimes = 0;
    }

    int ResultsOpened() const {
        // Counts the requests recorded since the list was last cleared, whether or not the dialog
        // is still open.
        return static_cast<int>(
            std::ranges::count(mSeen.requests, Constant::TrainingFinishHorseDialog, &DialogRecorder::Request::key));
    }

    void LeaveAndReturn(float seconds) {
        // The run's time goes on while another scene is loaded, so the seconds spent away count
        // towards its end. The check in between proves that the ground was really left and not
        // merely hidden.
        World::Get().LoadScene("StartScene");
        Play(seconds);
        ASSERT_FALSE(TrainScene::Instance());
        World::Get().LoadScene(Constant::TrainScene);
        Play(0.5f);
    }

    // As a member it is built before the constructor's body runs, so it already listens when the
    // game is entered.
    DialogRecorder mSeen;
};

TEST_F(TrainingGroundTest, HorsesEnterOneByOneWithTheirOwnManes) {
    StartTrainingRun(3, 90);
    Play(1);
    // Looks at 1, 3, 5 and 7 seconds and expects 0, 1, 2 and 3 horses on the ground, so one comes
    // in every two seconds.
    for (int entered = 0; entered <= 3; ++entered) {
        // A horse that has yet to enter stands exactly on the gate.
        const auto hasEntered = [](const auto* horse) { return Vec2(horse->mPos) != TrainingGround::kGate; };
        EXPECT_EQ(std::ranges::count_if(TrainingHorses(), hasEntered), entered);
        Play(2);
    }

    std::vector<std::string> looks;
    for (const BattleHorseObjectData* horse : TrainingHorses()) {
        Skeleton& body = *PartsOf(*horse).SkeletonAnimRD;
        // Mane and tail are read together, since the two must carry the same number on one horse.
        looks.push_back(fmt::format("{} {}", body.GetAttachment("zongmao"), body.GetAttachment("tail")));
    }
    EXPECT_THAT(looks, ElementsAre("zongmao2 tail2", "zongmao3 tail3", "zongmao4 tail4"));
}

TEST_F(TrainingGroundTest, ALongRunUsesEveryBuildingAndFacingAndNeverSharesABuilding) {
    StartTrainingRun(3, kEndless);
    std::set<BuildingType> visited;
    std::set<BattleObjectDirectionType> facings;
    std::set<std::string> gaits;
    // The last action of each horse as seen at the previous check, by which a change is noticed.
    std::map<const void*, std::string> lastActions;
    int sharedBuildings = 0;
    int untimelyMoods = 0;

    const auto hasSeenAll = [&] {
        // Begun afresh at each check, because sharing means two horses in one building at the same
        // moment.
        std::set<BuildingType> taken;
        for (const BattleHorseObjectData* horse : TrainingHorses()) {
            facings.insert(horse->mCurDirection);
            gaits.emplace(horse->mBattleHorseObjectUnit->mAnimator->StateName());

            // Null when the horse has no action or one that is not a visit.
            const auto* visit = dynamic_cast<BuildingExecution*>(horse->mCurAction.get());
            // A finished visit counts as seen and no longer holds its building, so another horse
            // may already be on its way there.
            if (visit && visit->mIsFinish)
                visited.insert(visit->Building());
            else if (visit)
                sharedBuildings += !taken.insert(visit->Building()).second;

            // Stores the present action and gives back the one before; for a horse not met yet
            // that is an empty string.
            const std::string last = std::exchange(lastActions[horse], horse->mLastAction);
            // A mood may begin only straight after a walk to somewhere: "Status" following
            // anything but "Goto" is counted as untimely.
            if (last != horse->mLastAction && horse->mLastAction.starts_with("Status"))
                untimelyMoods += !last.starts_with("Goto");
        }
        return visited.size() == 8 && facings.size() == 8;
    };
    EXPECT_TRUE(HurryUntil(hasSeenAll, 600)) << visited.size() << " buildings, " << facings.size() << " facings";
    EXPECT_EQ(sharedBuildings, 0);
    EXPECT_EQ(untimelyMoods, 0);
    EXPECT_THAT(gaits, IsSupersetOf({"Idle", "Walking", "Jump", "Swimming", "Pulling", "Eating"}));
}

/// A visit to a building.
struct Visit {
    BuildingType building;
    /// The face in the bubble that it may raise, and the effect that a tap on that plays.
    std::string face;
    // The name of the node that must turn up under the battle root after the tap.
    std::string effect;
    /// Null where it depends on the lane.
    Ref<Node> TrainingGround::* roadExit;
};

TEST_F(TrainingGroundTest, EveryVisitEndsOnTheRoadAndPaysOnlyForATap) {
    using enum BuildingType;
    using G = TrainingGround;
    // The pool has two rows because it may raise either of two faces; the restaurants raise none.
    const Visit visits[] = {
        {Circle, "THINK", "Clear", &G::mRoadCircleExitObject},
        {Obstacle, "STUN", "Direction", &G::mObstacleRoadExitObject},
        {Slope, "SWEAT", "Heart", &G::mSlopeRoadExitObject},
        {Power, "REPAIR", "Repair", nullptr},
        {Pool, "TOY", "Ugly", &G::mPoolRoadObject},
        {Pool, "THINK", "Peach", &G::mPoolRoadObject},
        {Swim, "TALK", "Fishing", &G::mSwimRoadEntranceObject},
        {RestaurantDrink, "", "", &G::mRoadRestaurantDrinkObject},
        {RestaurantEat, "", "", &G::mRoadRestaurantEatObject},
    };
    BattleHorseObjectData& horse = StartWithIdleHorse();

    for (const Visit& visit : visits) {
        SCOPED_TRACE(EnumName(visit.building) + " " + visit.face);
        // Whether a bubble comes is a matter of chance, so the horse goes until it has met each case.
        std::set<std::string> toSee{"none", "tapped", "ignored"};
        if (visit.face.empty())
            toSee = {"none"};
        // Forty visits are the limit for chance to show each case; whatever is still missing then
        // fails the check after the loop.
        for (int tries = 0; tries < 40 && !toSee.empty(); ++tries) {
            const std::int64_t gold = TestFarm::Gold();
            // Noted before the horse sets off, because the lane set then decides the exit, and by
            // the end of the visit another one may be set.
            const auto laneExit =
                Manager().mBuildingPowerType == 1 ? &G::mPowerRoadExitObject1 : &G::mPowerRoadExitObject2;
            horse.GotoBuildingByType(visit.building);
            // Stops at whichever comes first, the end of the visit or a bubble that waits for a
            // tap.
            ASSERT_TRUE(HurryUntil([&] { return horse.IsNotHaveAction() || horse.mIsNeedClickBubble; }, 40));

            const std::string face = WaitingFace(horse);
            // The first bubble with the right face is tapped and crossed off; erase then returns
            // 0, so later ones are ignored. For a restaurant both faces are empty, but "tapped"
            // was never in the set and nothing is tapped. The erase must come second, or a wrong
            // face would cross the case off.
            const bool taps = face == visit.face && toSee.erase("tapped");
            if (taps) {
                Drive("tap HorseTap");
                EXPECT_TRUE(PlayUntil([&] { return bool(Ground().mBattleRootObject->Find(visit.effect)); }, 0.2f));
            } else if (face.empty() || face == visit.face) {
                toSee.erase(face.empty() ? "none" : "ignored");
            }
            ASSERT_TRUE(HurryUntil([&] { return horse.IsNotHaveAction(); }, 40));

            // The power building has no fixed exit, so a null falls back to the lane's.
            EXPECT_EQ(Vec2(horse.mPos), Vec2((Ground().*(visit.roadExit ? visit.roadExit : laneExit))->Position()));
            EXPECT_EQ(TestFarm::Gold() - gold, taps ? GoldOfATap() : 0);
            // After the visit the building must be free again and the speed set for it withdrawn,
            // or the next visit would start from leftovers.
            EXPECT_TRUE(Manager().IsBuildingUnuse(visit.building));
            EXPECT_EQ(horse.mCurAppointMoveSpeed, BattleHorseObjectData::kNotAppointed);
            // One wheel is in view at a time, that of the lane now set.
            EXPECT_EQ(Ground().mPowerWheelObjec1->IsActive(), Manager().mBuildingPowerType == 1);
            EXPECT_EQ(Ground().mPowerWheelObjec2->IsActive(), Manager().mBuildingPowerType == 2);
        }
        EXPECT_TRUE(toSee.empty());
    }
}

TEST_F(TrainingGroundTest, ATappedBubblePaysOnceAndAnIgnoredOneShrinksAndPaysNothing) {
    using enum HorseStatusType;
    BattleHorseObjectData& horse = StartWithIdleHorse();
    const Node& bubble = PartsOf(horse).mCanvasGroupStatusObject->GetNode();
    // Experience is read from the horse that the player owns, found by the id that its training
    // data carries.
    const MyHorsePtr owned = Player().FindHorse(horse.mTrainHorseInfo.first);
    // If a tap were worth nothing, paying and not paying would look the same.
    ASSERT_GT(GoldOfATap(), 0);

    for (const HorseStatusType mood : {SLEEP, HUNGRY, LOVE, ROAST, ENDURE}) {
        SCOPED_TRACE(static_cast<int>(mood));
        CountTaps();
        const std::int64_t gold = TestFarm::Gold();
        // Pairs compare by level first, so a level gained counts as more even when the points
        // start over: 2 and 10 exceed 1 and 90.
        const std::pair experience{owned->level, owned->curExp};

        horse.StartHorseStatus(mood);
        // The bubble is still at full size after 9.5 seconds and gone a second later.
        Play(9.5f);
        EXPECT_TRUE(bubble.IsShown());
        EXPECT_EQ(bubble.Scale().x, 1);
        Drive("wait 1\nabsent HorseTap");
        EXPECT_FALSE(bubble.IsShown());
        EXPECT_EQ(TestFarm::Gold(), gold);
        EXPECT_EQ(std::pair(owned->level, owned->curExp), experience);

        horse.StartHorseStatus(mood);
        Drive("wait 1\ntap HorseTap\nabsent HorseTap");
        // With the button gone, the horse is clicked directly: a second click on the same bubble
        // must neither pay nor count.
        horse.ClickHorse();
        Play(5);
        EXPECT_EQ(TestFarm::Gold(), gold + GoldOfATap());
        EXPECT_GT(std::pair(owned->level, owned->curExp), experience);
        // The count was reset before the ignored bubble, so it also shows that ignoring one is not
        // a tap.
        EXPECT_EQ(Player().mGuideTaskTimes, 1);
        EXPECT_TRUE(horse.IsNotHaveAction());
    }
}

TEST_F(TrainingGroundTest, BubblesTapThemselvesInSuperSpeedTraining) {
    BattleHorseObjectData& horse = StartWithIdleHorse();
    const std::int64_t gold = TestFarm::Gold();
    // Switched on before the mood starts. Nobody taps here, yet the mood must end within 2.2
    // seconds, well before an ignored bubble would go.
    Player().mIsSuperSpeedTrain = true;
    horse.StartHorseStatus(HorseStatusType::HUNGRY);
    EXPECT_TRUE(PlayUntil([&] { return horse.IsNotHaveAction(); }, 2.2f));
    EXPECT_EQ(TestFarm::Gold(), gold + GoldOfATap());
}

TEST_F(TrainingGroundTest, HoldingTheButtonHurriesTheHorsesUntilItIsLetGo) {
    BattleHorseObjectData& horse = StartWithIdleHorse();
    // The target is at the horse's own height and too far to reach, so the whole way shows in x
    // and the horse does not stop during the measurement.
    horse.StartWalkToTarget({1000, horse.mPos.y, 0});
    const auto distanceDuring = [&](std::string_view steps) {
        const float from = horse.mPos.x;
        Drive(steps);
        return horse.mPos.x - from;
    };
    // Held, the horse makes about 6 units a second, 24 in four seconds; the wide tolerance leaves
    // room for the change of pace.
    EXPECT_NEAR(distanceDuring("hold StartTrainBtn 4"), 4 * 6, 3);
    // The hurry needs a moment to wear off; after it the pace is the usual 2 units a second, 8 in
    // four seconds, almost exactly.
    Play(0.2f);
    EXPECT_NEAR(distanceDuring("wait 4"), 4 * 2, 0.01f);
}

TEST_F(TrainingGroundTest, WhenTimeRunsOutTheHorsesLeaveAndTheResultOpensOnce) {
    // The second run has no roads to follow, and the horses must get off the ground all the same.
    for (const bool hasRoads : {true, false}) {
        SCOPED_TRACE(hasRoads ? "first run" : "second run, with no roads");
        if (!hasRoads)
            Ground().GetNode().GetBelow<RoadMap>()->mRoads.clear();
        // Requests of the run before would otherwise be counted again.
        mSeen.requests.clear();
        const HorseUIDs uids = StartTrainingRun(3, 30);
        Play(29);
        EXPECT_EQ(ResultsOpened(), 0);
        // A copy of the list, so that the views can still be asked about after the horses have
        // left the manager.
        const auto horses = Manager().mBattleHorseObjectUnitList;
        ASSERT_EQ(horses.size(), 3u);

        // The result follows the horses' leaving, so it gets more time than the one second left of
        // the run.
        ASSERT_TRUE(PlayUntil([&] { return ResultsOpened() > 0; }, 30));
        EXPECT_EQ(mSeen.requests.back().parameters.As<HorseUIDs>("horseUids"), uids);
        Play(3);
        for (const auto& view : horses) {
            EXPECT_TRUE(view->mBattleHorseObjectData->mIsAlreadyExit);
            EXPECT_FALSE(view->mObj);
        }

        // Closes the run and its dialogs before the next round; the wait shows that this does not
        // open the result a second time.
        ApiHelper::EndTrainHorses(1);
        DialogManager::DestroyAllDialog();
        Play(2);
        EXPECT_EQ(ResultsOpened(), 1);
    }
}

TEST_F(TrainingGroundTest, TheResultWaitsUntilThePlayerIsBackOnTheTrainingPage) {
    StartTrainingRun(1, 3);
    // The run of three seconds ends long before the thirty spent on the other page, so only the
    // page can be holding the result back.
    Drive("tap Stable\nwait 30");
    EXPECT_EQ(ResultsOpened(), 0);
    EXPECT_EQ(Manager().TimeScale(), 1);
    Drive("tap Train\nwait 3");
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(TrainingGroundTest, ARunIsResumedOnReturnAndItsResultOpensOnceIfItEndedMeanwhile) {
    StartTrainingRun(3, 40);
    Play(15);
    LeaveAndReturn(5);
    ASSERT_EQ(TrainingHorses().size(), 3u);
    // Horses of a resumed run do not come in through the gate again: each stands exactly on one of
    // the places set out for it.
    for (const BattleHorseObjectData* horse : TrainingHorses()) {
        const auto isUnderHorse = [&](const Ref<Node>& place) { return Vec2(place->Position()) == Vec2(horse->mPos); };
        EXPECT_TRUE(std::ranges::any_of(Ground().mRandomBeginPosObject, isUnderHorse));
    }
    Play(2);
    for (const BattleHorseObjectData* horse : TrainingHorses())
        EXPECT_THAT(horse->mLastAction, testing::StartsWith("Goto"));
    EXPECT_EQ(ResultsOpened(), 0);

    // About 22.5 of the 40 seconds have passed by now; twenty more away bring it to 42.5, so the
    // run ends while the ground is not loaded.
    LeaveAndReturn(20);
    Play(5);
    EXPECT_TRUE(TrainingHorses().empty());
    EXPECT_EQ(ResultsOpened(), 1);
}

TEST_F(TrainingGroundTest, AnEventsPopUpsComeTwoSecondsApartAndPayNothing) {
    StartWithIdleHorse();
    const std::int64_t gold = TestFarm::Gold();
    // The key grows with each object made, so its growth counts the pop-ups without looking for
    // them.
    const int firstKey = Manager().uniqueObjectKey;
    Manager().StartBigAllHorseExpEffect();
    Manager().StartBigAllHorseGoldEffect();

    Play(1);
    // Looks at 1, 3, 5 and 7 seconds. Three pop-ups come in all, and the last look, again 3, shows
    // that no further one follows.
    for (const int played : {1, 2, 3, 3}) {
        EXPECT_EQ(Manager().uniqueObjectKey - firstKey, played);
        Play(2);
    }
    EXPECT_EQ(TestFarm::Gold(), gold);
}

TEST_F(TrainingGroundTest, ASteeredHorseFollowsThePointerAndTheTestButtons) {
    BattleHorseObjectData& horse = StartWithIdleHorse();
    // No horse has been chosen for steering yet, so neither the pointer nor the button may move
    // this one.
    Drive("tap 540 1300");
    Ground().OnClick("GotoEat");
    EXPECT_EQ(horse.mHorseUnitState, HorseUnitState::IDLE);

    // From here on the same kinds of input must reach the horse.
    Manager().mCurControllHorse = horse.mBattleHorseObjectUnit;
    Drive("tap 540 1360\nwait 10");
    EXPECT_NEAR(horse.mPos.y, -5, 0.01f);
    Ground().OnClick("GotoEat");
    // The restaurant being in use is the sign that the button sent the horse there.
    EXPECT_TRUE(PlayUntil([] { return !Manager().IsBuildingUnuse(BuildingType::RestaurantEat); }, 20));
}

/// Ends its step as soon as it is told that the bubble has been tapped, as the real tutorial does.
struct PromptGuide final : Guide {
    // Installs a plain pointer to itself, so the object has to live as long as the game may report
    // to it.
    PromptGuide() { Install(this); }

    // The command is noted before the step is ended, so the list keeps its order even if ending
    // the step reports another one at once. The step ends from within the report of the tap
    // itself.
    void FinishedCommand(GuideCommand command) override {
        heard.push_back(command);
        if (command == GuideCommand::WaitClickBubble)
            TrainScene::Instance()->EndGuideEvent("ClickBubble");
    }

    std::vector<GuideCommand> heard;
};

TEST_F(TrainingGroundTest, TheTutorialsBubbleWaitsToBeAskedForAndItsTapCountsOnce) {
    PromptGuide guide;
    // The tutorial's step is begun before the run, so that its horse is guided from the start.
    Ground().StartGuideEvent("TrainGuideStart");
    StartTrainingRun(2, kEndless);
    ASSERT_TRUE(PlayUntil([&] { return !guide.heard.empty(); }, 30));
    EXPECT_EQ(Vec2(Manager().mGuideHorseData->mPos), Vec2(Ground().mRoadCircleExitObject->Position()));

    const std::int64_t gold = TestFarm::Gold();
    Ground().StartGuideEvent("LookBubble");
    // Fifteen seconds are longer than an ordinary bubble lasts, so this one must be waiting. The
    // tap comes before the step that asks for it and must leave the bubble in place.
    Drive("wait 15\ntap HorseTap\nwait 3\nexpect HorseTap");

    // Reset after the early tap, so that the count speaks for the later one alone.
    CountTaps();
    Ground().StartGuideEvent("ClickBubble");
    Drive("tap HorseTap\nwait 1.5");
    EXPECT_EQ(Player().mGuideTaskTimes, 1);
    EXPECT_EQ(TestFarm::Gold(), gold + GoldOfATap());
    EXPECT_EQ(Manager().TimeScale(), 1);
    // The list must match in full, so a command reported twice would fail, as would one out of
    // order.
    EXPECT_THAT(guide.heard, ElementsAre(GuideCommand::WaitFinishTrainBuilding, GuideCommand::WaitBubbleAppear,
                                         GuideCommand::WaitClickBubble));
}

using FarmLookTest = HubTest;

/// The index of each look of the building that is in view.
std::vector<int> ShownLooks(BuildingType type) {
    // The result is in order of the looks for one building; more than one entry means that looks
    // overlap.
    std::vector<int> shown;
    for (const auto& building : TrainScene::Instance()->GetNode().GetAllBelow<TrainBuildingComponent>()) {
        for (int i = 0; i < std::ssize(building->mBuildingLevelObject); ++i) {
            if (building->mBuildingId == static_cast<int>(type) && building->mBuildingLevelObject[i]->IsShown())
                shown.push_back(i);
        }
    }
    return shown;
}

TEST_F(FarmLookTest, TheRepairRevealsTheBuildingsAtTheirStages) {
    // The level is set before the game is entered. Even so nothing of the building shows until the
    // repair.
    Player().mTrainBuildInfos.At(BuildingType::Circle)->buildLevel = 25;
    Enter();
    EXPECT_THAT(ShownLooks(BuildingType::Circle), ElementsAre());

    GameHooks::Instance().RepairTrainScene();
    // Level 25 gives the look with index 3, the untouched pool for swimming the one with index 0.
    EXPECT_THAT(ShownLooks(BuildingType::Circle), ElementsAre(3));
    EXPECT_THAT(ShownLooks(BuildingType::Swim), ElementsAre(0));

    // This changes the scene but not the player's record, so level 99 shows the look with index 4
    // for now. ChangeBuilding then goes by the record again and brings back index 0.
    TrainScene::Instance()->ChangeBuildingLevel(static_cast<int>(BuildingType::Swim), 99);
    EXPECT_THAT(ShownLooks(BuildingType::Swim), ElementsAre(4));
    GameHooks::Instance().ChangeBuilding();
    EXPECT_THAT(ShownLooks(BuildingType::Swim), ElementsAre(0));
}

} // namespace
} // namespace paddock

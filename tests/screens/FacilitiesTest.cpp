/*
 * Works the training ground's buildings through the facilities page and checks that the 3D scene
 * follows. Tests usually write levels into the player's data first, then open the page, tap tabs
 * and buttons, and compare level, gold, the stage shown on the ground and the camera's place. The
 * camera glides to the chosen building and must be back at its home place when the page is left.
 * Helpers that look at the scene need the hub to be entered first.
 */
#include "ScreenFixture.h"
#include "engine/audio/SilentAudio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "model/tasks/Tasks.h"
#include "scenes/training/CameraMoveCtr.h"
#include "scenes/training/TrainScene.h"

namespace paddock {
namespace {

using enum BuildingType;

// The camera's resting place. Tests compare it exactly, so a glide that is still under way, or
// stops a little short, fails.
constexpr Vec3 kHome{1.2f, 0, BattleScene::kCameraZ};

class FacilitiesTest : public ScreenFixture {
protected:
    // Returns a reference, so a test can set a level by assignment as well as read it.
    static int& Level(BuildingType type) { return Player().mTrainBuildInfos.At(type)->buildLevel; }

    // The cost of the next step from the current level; at level 0 it is the cost of building. The
    // answer changes with every purchase, so read it beforehand.
    static std::int64_t Price(BuildingType type) {
        return StaticDataInterface::BuildingLevel.GetBuild(static_cast<int>(type), Level(type))->UpGradeGold;
    }

    static Node& OnGround(std::string_view name) { return *TrainScene::Instance()->GetNode().FindBelow(name); }
    static Node& Site(BuildingType type) { return OnGround(EnumName(type)); }
    static Vec3 CameraPlace() { return Camera::Main()->GetNode().Position(); }

    /// The names of a building's looks that are shown.
    static std::string Looks(BuildingType type) {
        // Joins the names of all the stages shown. A ruin gives an empty text, and two stages
        // shown at once give a joined name that matches no expected value.
        std::string names;
        for (const auto& child : Site(type).Children()) {
            if (child->Name().starts_with("Stage") && child->IsShown())
                names += child->Name();
        }
        return names;
    }

    /// Whether the camera has a building between the top bar and the page, and near the middle.
    static bool IsFramed(BuildingType type) {
        const Vec2 point = Camera::Main()->WorldToScreen(Site(type).Position());
        return point.x > 400 && point.x < 700 && point.y > 1200 && point.y < 1500;
    }

    /// Opens the page with the obstacle course unlocked but not built, and the pulling strip still locked.
    void Open(std::int64_t gold) {
        TestFarm::SetAccountLevel(3);
        TestFarm::SetGold(gold);
        // Set before the hub is entered, so that the scene and the page start from this level.
        Level(Obstacle) = 0;
        Enter();
        Drive("tap upArchBtn\nwait 0.6");
    }
};

TEST_F(FacilitiesTest, ReachingTheRepairLevelTurnsTheRuinIntoTheBuildingsWithoutAReload) {
    const int musicStarts = SilentAudio::Get().TimesPlayed("MainBgm");
    Enter();
    // Held to notice a reload: the handle turns false when the scene it refers to has gone.
    const auto ground = TrainScene::Instance();
    EXPECT_GT(SilentAudio::Get().TimesPlayed("MainBgm"), musicStarts);
    EXPECT_TRUE(OnGround("ruin_sign_soon").IsShown());
    EXPECT_FALSE(OnGround("ruin_sign_later").IsShown());
    for (const BuildingType type : kBuildingTypes)
        EXPECT_EQ(Looks(type), "");

    GameFunction::ExecTaskEvent(TaskType::XiangMaOnce);
    GameFunction::ExecTaskEvent(TaskType::RaceChampionOnce);
    Drive("tap accountLevel\ntap Receive\ntap Continue\nwait 1");

    ASSERT_TRUE(ground) << "the scene was loaded again";
    EXPECT_FALSE(OnGround("Ruin").IsShown());
    // A level above zero shows the first stage, and level 0 shows the plot that waits to be built
    // on.
    for (const BuildingType type : kBuildingTypes)
        EXPECT_EQ(Looks(type), Level(type) > 0 ? "Stage1" : "Stage0") << EnumName(type);
}

TEST_F(FacilitiesTest, AFacilityIsBuiltLevelledAndAdvancedAndTheGroundShowsIt) {
    // An advance needs the other built facilities at level 10 as well, so these must not hold the
    // obstacle course back.
    Level(Circle) = Level(RestaurantDrink) = Level(RestaurantEat) = 10;
    Open(10'000'000);
    Drive("tap Building4");
    // Looked at right after the tap, before the glide has had time to arrive; 0.3 seconds later it
    // must have.
    EXPECT_FALSE(IsFramed(Obstacle)) << "the camera glides; it does not jump";
    Drive("wait 0.3\nexpect 建造解锁新事件*\nabsent upLvBtn");
    EXPECT_TRUE(IsFramed(Obstacle));
    EXPECT_EQ(Looks(Obstacle), "Stage0");

    // Worked out before the tap, because building raises the level from 0 to 1 and the price would
    // then be that of the next step.
    const std::int64_t left = TestFarm::Gold() - Price(Obstacle);
    Drive("tap BuildingBtn\nuntil 建筑成功\nexpect 木桩阵");
    EXPECT_EQ(TestFarm::Gold(), left);
    EXPECT_EQ(Looks(Obstacle), "Stage1");

    // Nine purchases lead from level 1 to 10, with the bar filled from 0.1 to 0.9 on the way. Only
    // at 10 does the advance button replace the ordinary one, and the look stays at the first
    // stage until then.
    for (int level = 1; level < 10; ++level) {
        EXPECT_NEAR(GetDriver().Find("Building4/Fill").Get<Image>()->FillAmount(), level / 10.0, 1e-4);
        Drive("absent upAdvanceBtn\ntap upLvBtn\nwait 0.1");
    }
    EXPECT_EQ(Looks(Obstacle), "Stage1");

    Drive("absent upLvBtn\ntap upAdvanceBtn\nuntil UpStageDialog/跨栏场\nabsent 已解锁的设施*\nwait 0.7");
    // Two bare taps on the button's place with no step between them. Reaching level 12, or paying
    // twice, would mean that the second one counted.
    const Vec2 button = {540, 1324};
    GetDriver().TapAt(button);
    GetDriver().TapAt(button);
    Drive("until 进阶成功\nwait 1\nabsent UpStageDialog\nexpect 跨栏场\nexpect upLvBtn");
    EXPECT_EQ(Level(Obstacle), 11) << "a double tap buys one level";
    EXPECT_EQ(Looks(Obstacle), "Stage2");

    Drive("tap closeBtn\nwait 0.6\nabsent FacilitiesDialog");
    EXPECT_EQ(CameraPlace(), kHome);
    EXPECT_TRUE(Running().IsShowTrainResult()) << "the hub is back on its training page";

    // The look must come back from the saved level, not from what the scene last showed.
    Relaunch();
    EXPECT_EQ(Looks(Obstacle), "Stage2");
}

TEST_F(FacilitiesTest, AnAdvanceWaitsOnlyForBuildingsThatAreUnlockedAndBuilt) {
    // The 9 is what stands in the way. Swim at 1 and the obstacle course at 0 are lower still, yet
    // the advance goes through once the 9 has become 10.
    Level(Circle) = Level(RestaurantDrink) = 10;
    Level(RestaurantEat) = 9;
    Level(Swim) = 1;
    Open(1'000'000);
    Drive("tap upAdvanceBtn\nuntil \"已解锁的设施全达到10级\"\ntap upStageBtn\nuntil 不满足升阶条件");
    EXPECT_EQ(TestFarm::Gold(), 1'000'000);

    // Building8 takes the missing level, from 9 to 10; Building5 can then advance from 10 to 11.
    Drive("tap UpStageDialog/closeBtn\ntap Building8\ntap upLvBtn\ntap Building5\ntap upAdvanceBtn\ntap upStageBtn");
    EXPECT_EQ(Level(Circle), 11);
}

TEST_F(FacilitiesTest, ShortGoldBringsTheOfferWhileOffersLastAndBuysNothing) {
    Open(0);
    Drive("tap upLvBtn\nuntil AddGoldCommonDialog\ntap AddGoldCommonDialog/close\nwait 1");
    // Puts the count of offers at its limit, so short gold now brings only the tip.
    Player().mPropIsNotEnoughTimes = Config("AdsGoldMaxCount");
    Drive("tap upLvBtn\nuntil 金币不足\nabsent AddGoldCommonDialog");
    EXPECT_EQ(Level(Circle), 1);
}

TEST_F(FacilitiesTest, LockedAndFinishedBuildingsOfferNothingToBuy) {
    // Level 40 is the highest, so Building8 is finished, while Building6 opens at level 4 and the
    // account stands at 3.
    Level(RestaurantEat) = 40;
    Open(1000);
    const std::string nothing = "absent Price\nabsent upLvBtn\nabsent upAdvanceBtn\nabsent BuildingBtn";
    Drive("tap Building6\nexpect Locked/马场4级解锁\nabsent Highest\n" + nothing);
    Drive("tap Building8\nexpect Highest\nabsent Locked\n" + nothing);
}

TEST_F(FacilitiesTest, ThePageOpensOnTheBuildingThatTheMainTaskAsksFor) {
    Player().mGuideTaskID = 11;
    Open(0);
    Drive("expect 干草堆");
    EXPECT_TRUE(IsFramed(RestaurantEat));
}

// The main task calls a building by the name of the stage that the facilities show it at, not by its type's.
TEST_F(FacilitiesTest, TheMainTaskNamesABuildingAsTheFacilityDoes) {
    Player().mGuideTaskID = 5;
    Open(0);
    Drive("tap closeBtn\nwait 1");
    // One level from each of two stages: the name changes with the stage, so level 12 must give
    // another name than level 1.
    for (const int level : {1, 12}) {
        SCOPED_TRACE(level);
        Level(Circle) = level;
        // The level was written straight into the player's data, so the task bar has to be told to
        // read it again.
        Emit(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK);
        Drive("tap upArchBtn\nwait 0.6\ntap Building5\nwait 1");
        const std::string shown = TextOf("FacilitiesDialog/Name");
        EXPECT_EQ(shown, level == 1 ? "泥土跑道" : "木栏跑道");
        Drive(fmt::format("tap closeBtn\nwait 1\nexpect MainTaskBar/{}升到2级", shown));
    }
}

TEST_F(FacilitiesTest, EveryTabFramesItsBuildingAndLeavingByTheHubsTabsBringsTheCameraHome) {
    Open(0);
    for (const BuildingType type : kBuildingTypes) {
        Drive("tap Building" + std::to_string(static_cast<int>(type)) + "\nwait 0.3");
        EXPECT_TRUE(IsFramed(type)) << EnumName(type);
    }
    // Leaves by a tab of the hub instead of the close button; both ways must send the camera home.
    Drive("tap Train\nwait 1\nabsent FacilitiesDialog");
    EXPECT_EQ(CameraPlace(), kHome);
}

TEST_F(FacilitiesTest, ALaterCameraMoveOrAJumpHomeEndsTheGlideUnderWay) {
    Open(0);
    const auto camera = CameraMoveCtr::OfMainCamera();
    std::string arrivals;
    // This glide is cut off after 0.1 seconds. Its callback must not run later, or the text would
    // hold more than the second arrival.
    camera->DoMove(1, [&] { arrivals += "first"; });
    Drive("wait 0.1");
    camera->DoMove(99, [&] { arrivals += "second"; });
    Drive("wait 0.3");
    EXPECT_EQ(arrivals, "second");
    EXPECT_TRUE(IsFramed(BreederPerson));

    camera->DoMove(3);
    // The jump comes while the glide has only just begun. The wait that follows would show a glide
    // still pulling the camera away.
    camera->SetOrigonPos();
    Drive("wait 0.3");
    EXPECT_EQ(CameraPlace(), kHome);
}

TEST_F(FacilitiesTest, ALevelUpIsHammeredAtItsOwnBuildingAndASecondMeanwhileIsIgnored) {
    Open(100'000);
    const Node& hammering = *Site(Circle).FindBelow("Hammering");
    const Node& flourish = *Site(Circle).FindBelow("Flourish");
    Drive("tap upLvBtn");
    EXPECT_TRUE(hammering.IsShown());
    EXPECT_FALSE(Site(Obstacle).FindBelow("Hammering")->IsShown());

    // The second tap falls while the flourish is showing. Had it started the work again, the
    // hammering would be back.
    Drive("wait 2\ntap upLvBtn");
    EXPECT_FALSE(hammering.IsShown());
    EXPECT_TRUE(flourish.IsShown());
    Drive("wait 2");
    EXPECT_FALSE(flourish.IsShown());
}

} // namespace
} // namespace paddock

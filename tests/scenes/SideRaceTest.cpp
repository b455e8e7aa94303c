/*
 * Plays horse races in the running game and checks the order of arrival, a runner without
 * endurance, what the camera shows and the return to the farm. The fixture enters the game, loads
 * the race scene and keeps the manager it finds there. The tests then advance frames through the
 * driver and read the manager's runners and arrivals. Whatever must hold while the race goes on is
 * checked inside the condition given to PlayUntil. A runner's place is worked out from the
 * distances run, so it can be compared with the list of arrivals.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "StaticData/StaticDataInterface.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "framework/Constant.h"
#include "framework/helpers/EngineHelper.h"
#include "model/races/ChapterRace.h"
#include "scenes/race/Track.h"
#include "scenes/racing/RacingHorseCtrl.h"
#include "scenes/racing/RacingManager.h"
#include "support/HubTest.h"

namespace paddock {
namespace {

class SideRaceTest : public HubTest {
protected:
    /// On the first chapter's field, or on the last's, the fastest that the race can be given.
    explicit SideRaceTest(bool fastest = false) {
        // The chapter is chosen before the game is entered and the race scene loads, so that the
        // field is set up from it.
        if (fastest)
            TestFarm::SetChapter(StaticDataInterface::Chapter.GetRows().back().ChapterId);
        Enter();
        EngineHelper::LoadSceneAsync(Constant::HorseRacingScene);
        // The scene loads asynchronously, so the manager may be fetched only after the scene's
        // name has changed. A fatal assertion returns from its function and cannot stand in a
        // constructor, hence EXPECT.
        EXPECT_TRUE(GetDriver().PlayUntil([] { return World::Get().SceneName() == Constant::HorseRacingScene; }, 10));
        mRace = RacingManager::Instance();
    }

    RacingManager& Race() { return *mRace; }

    /// How many runners have run farther.
    int PlaceOf(const RacingHorseCtrl& runner) {
        // The comparison is strict, so the leader has place 0 and equal distances share a place:
        // 50, 48 and 48 give 0, 1 and 1.
        return static_cast<int>(std::ranges::count_if(
            Race().Runners(), [&](const Ref<RacingHorseCtrl>& other) { return other->Distance > runner.Distance; }));
    }

    /// Where a point of the world shows, in design units from the bottom left.
    static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(world); }

    /// Each frame from the gate until the last runner is home: the lanes span the screen, the verge below them
    /// reaches its bottom, and every runner still short of the line shows whole, its badge behind it included. Each
    /// is seen to cross the line.
    void WatchToTheFinish() {
        // The bounds and the finish are read once, in world units; their place on the screen is
        // worked out anew on each frame as the camera moves.
        const Node& stage = Race().GetNode();
        const Rect lanes = stage.Find("Lanes")->Get<SpriteRenderer>()->Bounds();
        const Rect verge = stage.Find("Verge")->Get<SpriteRenderer>()->Bounds();
        const float finish = Race().mEndPointCtrl->GetNode().Position().x;
        int frames = 0;
        ASSERT_TRUE(GetDriver().PlayUntil(
            [&] {
                ++frames;
                // The upper left corner serves for the left and upper edges, the lower right one
                // for the right edge. As y counts from the bottom, the upper edge must come out
                // below the height of the screen.
                const Vec2 lanesLeft = OnScreen(Vec3(lanes.min.x, lanes.max.y, 0));
                const Vec2 lanesRight = OnScreen(Vec3(lanes.max.x, lanes.min.y, 0));
                const Vec2 groundBottom = OnScreen(Vec3(verge.max.x, verge.min.y, 0));
                EXPECT_LE(lanesLeft.x, 0) << "frame " << frames;
                EXPECT_GE(lanesRight.x, kScreenSize.x) << "frame " << frames;
                EXPECT_LT(lanesLeft.y, kScreenSize.y) << "frame " << frames;
                EXPECT_LE(groundBottom.y, 0) << "frame " << frames;
                EXPECT_GE(groundBottom.x, kScreenSize.x) << "frame " << frames;
                for (const Ref<RacingHorseCtrl>& runner : Race().Runners()) {
                    const Vec3 hooves = runner->GetNode().Position();
                    // A runner past the line may leave the view, so it is no longer checked.
                    if (hooves.x >= finish)
                        continue;
                    // Room of 36 units behind the hooves and 16 ahead must be in view: hooves at x
                    // 100 need 64 to 116.
                    EXPECT_GE(OnScreen(hooves - Vec3(36, 0, 0)).x, 0)
                        << "frame " << frames << ", lane " << runner->TrackID;
                    EXPECT_LE(OnScreen(hooves + Vec3(16, 0, 0)).x, kScreenSize.x)
                        << "frame " << frames << ", lane " << runner->TrackID;
                }
                // A failure ends the watch too, or the same fault would be reported on each
                // remaining frame. PlayUntil then counts as successful, which is why the failure
                // is asked for again below.
                return Race().Arrivals().size() == Race().Runners().size() || testing::Test::HasFailure();
            },
            60));
        ASSERT_FALSE(testing::Test::HasFailure());
        // A set drops repeats, so a size of six shows that no runner was listed twice.
        EXPECT_EQ(std::set<std::int64_t>(Race().Arrivals().begin(), Race().Arrivals().end()).size(), 6U);
    }

    Ref<RacingManager> mRace;
};

TEST_F(SideRaceTest, EveryRunnerFinishesAndEachArrivesInThePlaceItHolds) {
    const ChapterRace& setUp = ChapterRace::Current();
    ASSERT_EQ(Race().Runners().size(), 6U);
    std::set<int> lanes;
    for (const Ref<RacingHorseCtrl>& runner : Race().Runners())
        lanes.insert(runner->TrackID);
    // Six runners and six different numbers mean that no lane is shared or left empty.
    EXPECT_EQ(lanes, (std::set{0, 1, 2, 3, 4, 5}));
    // The first runner of the race is the player's, wherever its lane was drawn.
    EXPECT_EQ(setUp.RacingMyHorseID, setUp.mRacePlayers.front()->UID);
    EXPECT_EQ(Race().MyRunner()->HorseInfo()->UID, setUp.RacingMyHorseID);

    EXPECT_EQ(Race().Progress(), RacingProgress::Ready);
    ASSERT_TRUE(GetDriver().PlayUntil([&] { return Race().Progress() == RacingProgress::Racing; }, 5));
    // Places change at once, but no badge is shown in the first two seconds.
    Drive("wait 1.5");
    // A hidden badge is known by its zero scale.
    for (const Ref<RacingHorseCtrl>& runner : Race().Runners())
        EXPECT_EQ(runner->GetNode().FindBelow("Badge")->Scale(), Vec3(0));

    // Kept outside the condition, so that an arrival is judged once, on the frame that lists it,
    // while the distances still tell the order. Several in one frame are taken in turn. The third
    // has index 2, so exactly two runners must have run farther.
    std::size_t arrived = 0;
    ASSERT_TRUE(GetDriver().PlayUntil(
        [&] {
            for (; arrived < Race().Arrivals().size(); ++arrived) {
                const auto runner = std::ranges::find_if(Race().Runners(), [&](const Ref<RacingHorseCtrl>& each) {
                    return each->HorseInfo()->UID == Race().Arrivals()[arrived];
                });
                EXPECT_NE(runner, Race().Runners().end());
                // EXPECT_NE does not stop the test, so the end iterator must be kept from being
                // dereferenced.
                if (runner != Race().Runners().end())
                    EXPECT_EQ(PlaceOf(**runner), static_cast<int>(arrived));
            }
            return arrived == Race().Runners().size();
        },
        60));
    const std::set<std::int64_t> distinct(Race().Arrivals().begin(), Race().Arrivals().end());
    EXPECT_EQ(distinct.size(), 6U);

    // Runners go on past the line before they stop, hence the pause and a distance that may exceed
    // the race's.
    Drive("wait 3");
    for (const Ref<RacingHorseCtrl>& runner : Race().Runners()) {
        EXPECT_TRUE(runner->mIsArrived);
        EXPECT_TRUE(runner->mIsStopRunning);
        EXPECT_GE(runner->Distance, runner->RaceDistance);
    }
}

TEST_F(SideRaceTest, ASpentRunnerNeitherBurstsNorPassesBurstPoints) {
    RacingHorseCtrl& spent = *Race().Runners().back();
    // The endurance is taken away while the field is still at the gate, and the first burst point
    // is noted before anything has moved.
    spent.HorseInfo()->attributes.Set(PartOf(AttributeType::EnduranceMax, AttributePart::Base), 0);
    const float firstPoint = spent.AccelerationDistance;
    ASSERT_TRUE(GetDriver().PlayUntil([&] { return spent.mIsArrived; }, 60));
    EXPECT_EQ(spent.AcceleerationJudgeTimes, 0);
    EXPECT_EQ(spent.AccelerationDistance, firstPoint);
    EXPECT_EQ(spent.CurEndurance(), 0);
    // The rest of the field shows that bursts are judged in this race; without that, the zero
    // above would prove nothing.
    for (const Ref<RacingHorseCtrl>& runner : Race().Runners()) {
        if (runner.Get() != &spent)
            EXPECT_GT(runner->AcceleerationJudgeTimes, 0);
    }
}

// TEST_F builds its fixture without arguments, so the faster field needs a fixture of its own.
class FastSideRaceTest : public SideRaceTest {
protected:
    FastSideRaceTest() : SideRaceTest(true) {}
};

TEST_F(SideRaceTest, TheCameraKeepsTheTrackItsGroundAndTheWholeFieldInSightFromTheGateToTheFinish) {
    WatchToTheFinish();
}

TEST_F(FastSideRaceTest, TheCameraKeepsTheFastestFieldInSightAndSeesEachRunnerCrossTheLine) {
    WatchToTheFinish();
}

TEST_F(SideRaceTest, TheRaceEndsOnTheFarm) {
    // Called with the race barely begun: leaving for the farm does not depend on any runner being
    // home.
    Race().OverRacing();
    EXPECT_TRUE(GetDriver().PlayUntil([] { return World::Get().SceneName() == Constant::TrainScene; }, 10));
}

} // namespace
} // namespace paddock

/*
 * Drives the dodge games through the shared SmallGameManager instance and checks its rules in game
 * time, with updates called by hand. A game is first reset by Begin, then stepped through its
 * countdown by ToPlay, and only then run for a number of seconds while the manager's public fields
 * are read. The second fixture adds one player horse and steps the horse alone, so the manager's
 * clock stands still there. Because the manager is a singleton, its state outlives a test, and a
 * new game has to begin with Begin.
 */
#include <gmock/gmock.h>

#include "battle/units/BattleUnitObjectData.h"
#include "scenes/adventures/DodgeHorse.h"
#include "scenes/adventures/SmallGameManager.h"
#include "support/FarmTest.h"

namespace paddock {
namespace {

using testing::ElementsAre;

/// The dodge games' rules on the manager alone: no scene, no paddock, so no volley lands.
class DodgeGamesTest : public FarmTest {
protected:
    SmallGameManager& Game() { return SmallGameManager::Instance(); }

    // Init comes first and the fields are set after it, so that a reset cannot undo the chosen
    // type or the closed rules.
    void Begin(SmallGameType type) {
        Game().Init();
        Game().mPoints.clear();
        Game().mCurSmallGameType = type;
        Game().mIsExplain = false;
    }

    /// Through the countdown to the first play frame.
    void ToPlay() {
        // The loop gives up after 240 frames, four seconds, without reporting it. A test that
        // depends on having reached play should assert the state itself.
        for (int i = 0; i < 60 * 4 && Game().mCurSmallGameState != SmallGameState::PLAY; ++i)
            Game().BattleUpdate(1.0f / 60);
    }

    void RunFor(float seconds, float step = 0.05f) {
        // The half step of slack absorbs the rounding that builds up in t: 5 seconds at 0.05 make
        // 100 updates, not 101 when the sum ends slightly under 5. With seconds equal to step,
        // exactly one update runs.
        for (float t = 0; t < seconds - step / 2; t += step)
            Game().BattleUpdate(step);
    }
};

TEST_F(DodgeGamesTest, TheGradeComesFromTheSecondsSurvived) {
    // The pairs sit on both sides of each limit: 29.9 is still C and 30 is already B, so a limit
    // belongs to the higher grade.
    const std::pair<float, ScoreType> grades[] = {{0, ScoreType::C},     {29.9f, ScoreType::C}, {30, ScoreType::B},
                                                  {59.9f, ScoreType::B}, {60, ScoreType::A},    {89.9f, ScoreType::A},
                                                  {90, ScoreType::S},    {95, ScoreType::S}};
    for (const auto& [seconds, grade] : grades)
        EXPECT_EQ(SmallGameManager::GradeOf(seconds), grade) << seconds;
}

TEST_F(DodgeGamesTest, NothingRunsWhileTheRulesAreOpenAndPlayEndsOnlyPastNinetySeconds) {
    Begin(SmallGameType::GAME1);
    Game().mIsExplain = true;
    // Five seconds is longer than the four that ToPlay allows for the whole countdown, so a
    // manager that ignored the open rules would have left INIT.
    RunFor(5);
    EXPECT_EQ(Game().mCurSmallGameState, SmallGameState::INIT);
    Game().mIsExplain = false;
    ToPlay();
    ASSERT_EQ(Game().mCurSmallGameState, SmallGameState::PLAY);
    // A step of a quarter second lands on ninety exactly, which is still play.
    RunFor(90, 0.25f);
    // A quarter has an exact binary form, so 360 steps add up to 90 without drift. The default
    // step of 0.05 would not give that.
    EXPECT_FLOAT_EQ(Game().mSmallGameTotalTimer, 90);
    EXPECT_EQ(Game().mCurSmallGameState, SmallGameState::PLAY);
    // One more update makes 90.25, the first value past the limit.
    RunFor(0.25f, 0.25f);
    EXPECT_EQ(Game().mCurSmallGameState, SmallGameState::FINISH);
}

TEST_F(DodgeGamesTest, VolleysGrowHarderEveryTenSeconds) {
    struct Step {
        int size;
        float interval;
        float warning;
    };
    // Plays a fresh game and samples it after each ten seconds, so item i holds the values at (i +
    // 1) * 10 seconds: ground[0] is at 10 and ground[5] at 60.
    const auto watch = [&](SmallGameType type, int steps) {
        Begin(type);
        ToPlay();
        std::vector<Step> seen;
        for (int i = 0; i < steps; ++i) {
            RunFor(10);
            seen.push_back(
                {Game().mSmallGameBulletNum, Game().mSmallGameBulletInterval, Game().mSmallGameWarningTimer});
        }
        return seen;
    };
    const auto near = [](const Step& step, int size, float interval, float warning) {
        return step.size == size && std::abs(step.interval - interval) < 1e-4f &&
               std::abs(step.warning - warning) < 1e-4f;
    };

    // The volley gains one each step, from 9 at ten seconds to 14 at sixty, while the interval
    // stops falling at 1.5 and the warning stops at 1.0.
    const std::vector<Step> ground = watch(SmallGameType::GAME1, 6);
    EXPECT_TRUE(near(ground[0], 9, 2.9f, 1.9f));
    EXPECT_TRUE(near(ground[2], 11, 2.4f, 1.4f));
    EXPECT_TRUE(near(ground[3], 12, 2.0f, 1.0f));
    EXPECT_TRUE(near(ground[4], 13, 1.5f, 1.0f));
    EXPECT_TRUE(near(ground[5], 14, 1.5f, 1.0f));

    // Bubbles have floors of their own: the interval rests at 2.0 and the warning at 1.5, while
    // the size goes on from 3 at forty seconds to 4 at sixty.
    const std::vector<Step> bubbles = watch(SmallGameType::GAME3, 6);
    EXPECT_TRUE(near(bubbles[0], 1, 2.9f, 1.9f));
    EXPECT_TRUE(near(bubbles[1], 2, 2.7f, 1.7f));
    EXPECT_TRUE(near(bubbles[3], 3, 2.0f, 1.5f));
    EXPECT_TRUE(near(bubbles[5], 4, 2.0f, 1.5f));

    // Waves of fire: the interval follows the wave count, which is held at four.
    Begin(SmallGameType::GAME4);
    ToPlay();
    EXPECT_FLOAT_EQ(Game().mSmallGameBulletInterval, 5.5f);
    std::vector<float> intervals;
    for (int i = 0; i < 9; ++i) {
        RunFor(10);
        intervals.push_back(Game().mSmallGameBulletInterval);
    }
    // The values lie 2.5 apart, and the interval does not simply climb: from sixty seconds on it
    // swings between 13 and 10.5.
    EXPECT_THAT(intervals, ElementsAre(5.5f, 8, 8, 10.5f, 10.5f, 13, 10.5f, 13, 10.5f));
    EXPECT_EQ(Game().mSmallGameWarningWaveNum, 4);

    // Birds: faster every step, and the fast ones join at the second; a new game starts without them.
    Begin(SmallGameType::GAME2);
    ToPlay();
    RunFor(40);
    EXPECT_EQ(Game().mSmallGameBulletNum, 4);
    EXPECT_EQ(Game().mSmallGameHardBulletNum, 2);
    EXPECT_FLOAT_EQ(Game().mSmallGameBulletSpeed, 16);
    // The count of fast birds is kept in the shared manager, so the 2 left by the game above must
    // be cleared by the restart.
    Begin(SmallGameType::GAME2);
    ToPlay();
    EXPECT_EQ(Game().mSmallGameHardBulletNum, 0);
}

/// A dodge horse on its own, inside the default fence.
class DodgeHorseTest : public DodgeGamesTest {
protected:
    void SetUp() override {
        Begin(SmallGameType::GAME1);
        mPlayer = Game().CreateHorseRaceData(1);
    }

    // Updates the horse and not the manager, so no game time passes and no state changes around
    // it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            mPlayer->BattleUpdate(1.0f / 60);
    }

    std::shared_ptr<BattleSmallGameHorseObjectData> mPlayer;
};

TEST_F(DodgeHorseTest, EachStrikeCostsAHeartOutsideTheShieldAndTheLastOneTakesTheHorseOff) {
    ASSERT_TRUE(mPlayer->mIsPlayer);
    const float hearts = mPlayer->GetMaxHp();
    // With a single heart the first strike would end the horse, and the shield could not be tested
    // after it.
    ASSERT_GE(hearts, 2);
    mPlayer->Onhurt({});
    EXPECT_EQ(mPlayer->GetCurHp(), hearts - 1);

    mPlayer->Invincible();
    mPlayer->Onhurt({});
    EXPECT_EQ(mPlayer->GetCurHp(), hearts - 1);
    // Sixty-one frames are just over a second, enough for the shield to run out.
    Frames(61);
    EXPECT_FALSE(mPlayer->IsShielded());
    mPlayer->Invincible();
    EXPECT_FALSE(mPlayer->IsShielded()) << "the shield waits a minute";

    // One heart is already gone, so counting from 1 takes exactly the rest: two strikes for a
    // horse of three hearts.
    for (int i = 1; i < hearts; ++i)
        mPlayer->Onhurt({});
    Frames(1);
    EXPECT_EQ(mPlayer->GetCurHp(), 0);
    EXPECT_TRUE(mPlayer->mIsDead);
    EXPECT_FALSE(mPlayer->mIsActive);
}

TEST_F(DodgeHorseTest, TheStickSteersTheBurstHastensAndTheFenceHolds) {
    const Vec3 start = mPlayer->mPos;
    // Pushed straight right, the stick gives 180 degrees: along +x, facing 360.
    mPlayer->StartMove(180);
    Frames(60);
    // Sixty frames make one second, so the distance is also the plain speed, 2.
    EXPECT_NEAR(mPlayer->mPos.x - start.x, 2, 0.01f);
    EXPECT_NEAR(mPlayer->mPos.y, start.y, 0.01f);
    EXPECT_FLOAT_EQ(mPlayer->mCurFaceAngle, 360);

    mPlayer->Accelerate();
    mPlayer->Accelerate();
    // The second call during a burst adds nothing: the speed is 3, one and a half times the plain
    // 2.
    EXPECT_FLOAT_EQ(mPlayer->GetMoveSpeed(), 3);
    // Just over two seconds, after which the burst has ended although its cooldown has not.
    Frames(121);
    EXPECT_FLOAT_EQ(mPlayer->GetMoveSpeed(), 2);
    EXPECT_GT(mPlayer->GetAccelerateCdPct(), 0.7f);

    mPlayer->StartMove(-90);
    // Ten seconds at speed 2 would cover 20 units, so the horse reaches the fence and is held at
    // the bound. As before, the facing is the stick's angle plus 180: -90 gives 90.
    Frames(60 * 10);
    EXPECT_FLOAT_EQ(mPlayer->mPos.y, Game().mUpBound);
    EXPECT_FLOAT_EQ(mPlayer->mCurFaceAngle, 90);
    mPlayer->EndMove();
    const Vec3 still = mPlayer->mPos;
    Frames(30);
    // The comparison is exact because a released stick leaves no slide.
    EXPECT_EQ(mPlayer->mPos, still);
}

} // namespace
} // namespace paddock

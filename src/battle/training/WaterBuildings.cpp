/*
 * Plays out a horse's visit to the hot spring or the swimming pool as a chain of steps. Each move
 * is given a callback that starts the next step, so the order of a visit is read by following the
 * lambdas. A step that waits under a bubble goes on through `AfterBubble`, which learns whether
 * the player tapped. Rolls decide which side scenes take place, and both chains end with
 * `FinishBuilding` once the horse is back at the road.
 */
#include "battle/training/WaterBuildings.h"

#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/training/TrainingGround.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"

namespace paddock {
namespace {

constexpr float kToyPercent = 35;
constexpr float kToyOrMonkeyPercent = 70;
constexpr float kSoakSeconds = 5;
constexpr float kSwimSpeed = 1;
constexpr char kSplash[] = "IntoWater";
constexpr float kSplashTime = 3;

} // namespace

// The hot spring

void BattleBuildingPoolExecution::Init() {
    BuildingExecution::Init();
    mIsWillToy = RollsWithin(kToyPercent);
    // Tried only when the toy was not chosen, so the two flags are never both true. Later steps
    // rely on this and test the monkey flag alone.
    mIsWillMonkey = !mIsWillToy && RollsWithin(kToyOrMonkeyPercent);
}

void BattleBuildingPoolExecution::Begin() {
    // The monkey is brought in before the walk starts, so it is already there when the horse
    // reaches the entrance.
    if (mIsWillMonkey) {
        Ground().mPoolMonkeyObject->SetActive(true);
        Ground().mPoolMonkeyAnimator->SetTrigger("Enter");
    }
    WalkTo(WAIT_ENTER_POOL, Ground().mPoolEntranceObject,
           [this] { mIsWillMonkey ? StartMonkeying() : StartJumpPool(); });
}

void BattleBuildingPoolExecution::StartMonkeying() {
    Log::Debug("StartMonkeying");
    WaitUnderBubble(HorseStatusType::THINK, WAIT_MONKEYING_POOL, CLICK_MONKEY);
}

void BattleBuildingPoolExecution::StartJumpPool() {
    JumpTo(WAIT_JUMP_POOL, Ground().mPoolSideObject, [this] { StartSwimToPool(); });
}

// The toy is decided here, after the horse has reached its place in the water; without it the soak
// starts directly.
void BattleBuildingPoolExecution::StartSwimToPool() {
    PlayBeside(kSplash, {}, kSplashTime);
    SwimTo(WAIT_INTO_POOL, Ground().mPoolDoingObject, [this] {
        // The end of a move ends the pose, but the horse is still in the water.
        View().SetSwimmingStatus(true);
        mIsWillToy ? StartToying() : StartDoingPool();
    });
}

void BattleBuildingPoolExecution::StartToying() {
    Log::Debug("StartToying");
    WaitUnderBubble(HorseStatusType::TOY, WAIT_TOYING_POOL, CLICK_POOL);
}

void BattleBuildingPoolExecution::Tick(float time) {
    // The timer grows only in the soaking state, because the left side of the condition is tested
    // first. Time spent under the toy bubble doesn't count: with ticks of 0.5 the tenth tick of
    // soaking reaches 5 and the horse leaves.
    if (mBaseBuildingState == WAIT_DOING_POOL && (mPoolTimer += time) >= kSoakSeconds)
        StartExitPool();
}

// Without the monkey the only bubble at the hot spring is the toy's, so the second half needs no
// test.
TrainingExecution::Reaction BattleBuildingPoolExecution::StartReaction() {
    if (mIsWillMonkey) {
        PlayAt("Peach", Vec2(Ground().mPoolMonkeyObject->Position()) + Vec2(0.5f, 0), 1.2f);
        return {.seconds = 1, .answer = HorseStatusType::HAPPY, .pause = 2};
    }
    PlayBeside("Ugly", {1, 0}, 1.2f);
    return {.seconds = 1.5f, .answer = HorseStatusType::FEAR, .pause = 1.5f};
}

void BattleBuildingPoolExecution::OnAnswer() {
    if (mIsWillMonkey)
        Ground().mPoolMonkeyAnimator->SetTrigger("Leave");
}

// A tap on the toy bubble ends the visit without a soak, while an ignored one leads to the full
// soak. The monkey only delays the horse: either way it jumps in afterwards.
void BattleBuildingPoolExecution::AfterBubble(bool wasTapped) {
    if (!mIsWillMonkey) {
        wasTapped ? StartExitPool() : StartDoingPool();
        return;
    }
    // After a tap the monkey's object is switched off. Otherwise it stays active, so that its
    // leaving animation can play.
    if (wasTapped)
        Ground().mPoolMonkeyObject->SetActive(false);
    else
        Ground().mPoolMonkeyAnimator->SetTrigger("Leave");
    StartJumpPool();
}

// The way out runs from the water to the side, then the entrance, then the road, where the visit
// finishes.
void BattleBuildingPoolExecution::StartExitPool() {
    Log::Debug("StartExitPool");
    SwimTo(WAIT_EXIT_POOL, Ground().mPoolSideObject, [this] { StartAshorePool(); });
}

void BattleBuildingPoolExecution::StartAshorePool() {
    WalkTo(WAIT_ASHORE_POOL, Ground().mPoolEntranceObject, [this] { StartReturnRoadPool(); });
}

void BattleBuildingPoolExecution::StartReturnRoadPool() {
    WalkTo(WAIT_RETURN_ROAD_POOL, Ground().mPoolRoadObject, [this] { FinishBuilding(); });
}

// The swimming pool

void BattleBuildingSwimExecution::Begin() {
    JumpTo(WAIT_ENTER_SWIM, Ground().mSwimJumpObject, [this] { EnterWater(); });
}

void BattleBuildingSwimExecution::EnterWater() {
    PlayBeside(kSplash, {}, kSplashTime);
    // Set before the fork, so that the swim to the fish and the swim along the pool share one
    // pace.
    SetPace(kSwimSpeed);
    RollsBubble() ? StartMoveToTalk() : StartMoveSwim();
}

void BattleBuildingSwimExecution::StartMoveToTalk() {
    Log::Debug("StartMoveToTalk");
    Horse().mIsSwimming = true;
    // Uses the same state as `StartMoveSwim`; the callback is what tells the two moves apart.
    MoveThrough(WAIT_MOVE_SWIM, {Ground().mSwimFishMoveObject}, {0}, [this] { StartTalking(); });
}

void BattleBuildingSwimExecution::StartTalking() {
    Log::Debug("StartTalking");
    // Needed again after the move for the same reason as in the hot spring: the horse stays in the
    // water while it talks.
    View().SetSwimmingStatus(true);
    Ground().mSwimFishObject->SetActive(true);
    WaitUnderBubble(HorseStatusType::TALK, WAIT_TALKING_SWIM, CLICK_SWIM);
}

TrainingExecution::Reaction BattleBuildingSwimExecution::StartReaction() {
    AudioManager::PlaySound("Sound/QiPao_LaoYu.mp3");
    // The effect takes the place of the fish at the same spot. Its 1.7 seconds match the length of
    // the reaction, so change both together.
    Ground().mSwimFishObject->SetActive(false);
    PlayAt("Fishing", Ground().mSwimFishObject->Position(), 1.7f);
    return {.seconds = 1.7f, .answer = HorseStatusType::FUCK};
}

void BattleBuildingSwimExecution::AfterBubble(bool) {
    // Hides the fish even if no reaction has done so, as it would otherwise stay behind when the
    // horse swims on.
    Ground().mSwimFishObject->SetActive(false);
    StartMoveSwim();
}

void BattleBuildingSwimExecution::StartMoveSwim() {
    // Repeated here because a horse that got no bubble comes straight from the jump and has not
    // been marked as swimming yet.
    Horse().mIsSwimming = true;
    MoveThrough(WAIT_MOVE_SWIM, Ground().mSwimMoveObject, {0, 1}, [this] { StartReturnRoadSwim(); });
}

void BattleBuildingSwimExecution::StartReturnRoadSwim() {
    WalkTo(WAIT_RETURN_ROAD_SWIM, Ground().mSwimRoadEntranceObject, [this] { FinishBuilding(); });
}

} // namespace paddock

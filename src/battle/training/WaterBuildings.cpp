#include "battle/training/WaterBuildings.h"

#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/training/TrainingGround.h"
#include "engine/animation/Animator.h"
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
    mIsWillMonkey = !mIsWillToy && RollsWithin(kToyOrMonkeyPercent);
}

void BattleBuildingPoolExecution::Begin() {
    if (mIsWillMonkey) {
        Ground().mPoolMonkeyObject->SetActive(true);
        Ground().mPoolMonkeyAnimator->SetTrigger("Enter");
    }
    WalkTo(Ground().mPoolEntranceObject,
           [this] { mIsWillMonkey ? RaiseBubble(HorseStatusType::THINK) : StartJumpPool(); });
}

void BattleBuildingPoolExecution::StartJumpPool() {
    JumpTo(Ground().mPoolSideObject, [this] { StartSwimToPool(); });
}

void BattleBuildingPoolExecution::StartSwimToPool() {
    PlayBeside(kSplash, {}, kSplashTime);
    SwimTo(Ground().mPoolDoingObject, [this] {
        // The end of a move ends the pose, but the horse is still in the water.
        View().SetSwimmingStatus(true);
        mIsWillToy ? RaiseBubble(HorseStatusType::TOY) : StartDoingPool();
    });
}

void BattleBuildingPoolExecution::Tick(float time) {
    if (mPoolTimer && (*mPoolTimer += time) >= kSoakSeconds)
        StartExitPool();
}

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

void BattleBuildingPoolExecution::AfterBubble(bool wasTapped) {
    if (!mIsWillMonkey) {
        wasTapped ? StartExitPool() : StartDoingPool();
        return;
    }
    if (wasTapped)
        Ground().mPoolMonkeyObject->SetActive(false);
    else
        Ground().mPoolMonkeyAnimator->SetTrigger("Leave");
    StartJumpPool();
}

void BattleBuildingPoolExecution::StartExitPool() {
    mPoolTimer.reset();
    const Step returnToRoad = [this] { WalkTo(Ground().mPoolRoadObject, [this] { FinishBuilding(); }); };
    SwimTo(Ground().mPoolSideObject, [this, returnToRoad] { WalkTo(Ground().mPoolEntranceObject, returnToRoad); });
}

// The swimming pool

void BattleBuildingSwimExecution::Begin() {
    JumpTo(Ground().mSwimJumpObject, [this] { StartSwimming(); });
}

void BattleBuildingSwimExecution::StartSwimming() {
    PlayBeside(kSplash, {}, kSplashTime);
    SetPace(kSwimSpeed);
    if (!RollsBubble()) {
        StartMoveSwim();
        return;
    }
    Horse().mIsSwimming = true;
    MoveThrough({Ground().mSwimFishMoveObject}, {0}, [this] { StartTalking(); });
}

void BattleBuildingSwimExecution::StartTalking() {
    View().SetSwimmingStatus(true);
    Ground().mSwimFishObject->SetActive(true);
    RaiseBubble(HorseStatusType::TALK);
}

TrainingExecution::Reaction BattleBuildingSwimExecution::StartReaction() {
    AudioManager::PlaySound("Sound/QiPao_LaoYu.mp3");
    Ground().mSwimFishObject->SetActive(false);
    PlayAt("Fishing", Ground().mSwimFishObject->Position(), 1.7f);
    return {.seconds = 1.7f, .answer = HorseStatusType::FUCK};
}

void BattleBuildingSwimExecution::AfterBubble(bool) {
    Ground().mSwimFishObject->SetActive(false);
    StartMoveSwim();
}

void BattleBuildingSwimExecution::StartMoveSwim() {
    Horse().mIsSwimming = true;
    MoveThrough(Ground().mSwimMoveObject, {0, 1},
                [this] { WalkTo(Ground().mSwimRoadEntranceObject, [this] { FinishBuilding(); }); });
}

} // namespace paddock

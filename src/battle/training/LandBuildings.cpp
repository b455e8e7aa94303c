#include "battle/training/LandBuildings.h"

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/training/TrainingGround.h"
#include "framework/audio/AudioManager.h"
#include "model/player/Guide.h"

namespace paddock {
namespace {

constexpr float kGallopSpeed = 4;
constexpr float kGallopAnimSpeed = 2;
constexpr float kClimbSpeed = 1;
constexpr float kClimbAnimSpeed = 0.5f;
constexpr float kDescentSpeed = 2;
constexpr float kPullSpeed = 0.5f;
constexpr float kMealSeconds = 5;

} // namespace

// The circle

void BattleBuildingCircleExecution::Init() {
    BuildingExecution::Init();
    mIsWillThink = !BattleManager::Instance().mIsGuideTrain && RollsBubble();
}

void BattleBuildingCircleExecution::Begin() {
    WalkTo(Ground().mCircleEntranceObject,
           [this] { mIsWillThink ? RaiseBubble(HorseStatusType::THINK) : StartDoingCircle(); });
}

TrainingExecution::Reaction BattleBuildingCircleExecution::StartReaction() {
    PlayBeside("Clear", {1.5f, 1}, 0.8f);
    return {.seconds = 1.5f};
}

void BattleBuildingCircleExecution::AfterBubble(bool wasTapped) {
    wasTapped ? StartFastDoingCircle() : StartDoingCircle();
}

void BattleBuildingCircleExecution::StartDoingCircle() {
    MoveThrough(Ground().mCircleMoveObject, {0, 1, 2, 3, 0, 1}, [this] { StartExitCircle(); });
}

void BattleBuildingCircleExecution::StartFastDoingCircle() {
    MoveThrough(Ground().mCircleMoveObject, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1}, [this] { StartExitCircle(); });
    SetPace(kGallopSpeed, kGallopAnimSpeed);
    View().ShowSpeedEffect();
}

void BattleBuildingCircleExecution::StartExitCircle() {
    ResetPace();
    View().HideSpeedEffect();
    WalkTo(Ground().mCircleExitObject,
           [this] { WalkTo(Ground().mRoadCircleExitObject, [this] { FinishBuildingCircle(); }); });
}

void BattleBuildingCircleExecution::FinishBuildingCircle() {
    FinishBuilding();
    if (std::exchange(BattleManager::Instance().mIsGuideNeedGoToTrainBuilding, false))
        Guide::Instance().FinishedCommand(GuideCommand::WaitFinishTrainBuilding);
}

// The obstacle course

void BattleBuildingObstacleExecution::Begin() {
    WalkTo(Ground().mObstacleRoadEntranceObject, [this] { StartMoveObstacle(); });
}

void BattleBuildingObstacleExecution::StartMoveObstacle() {
    if (RollsBubble())
        MoveThrough(Ground().mObstacleMoveObject, {0, 1, 2, 3, 4}, [this] { RaiseBubble(HorseStatusType::STUN); });
    else
        MoveThrough(Ground().mObstacleMoveObject, {0, 1, 2, 3, 4, 5, 6, 7, 8}, [this] { StartJumpObstacle(); });
}

TrainingExecution::Reaction BattleBuildingObstacleExecution::StartReaction() {
    AudioManager::PlaySound("Sound/QiPao_DiaoGan.wav");
    PlayAt("Direction", Ground().mObstacleJumpObject->Position(), 1.5f, BattleObjectDirectionType::RIGHT);
    return {.seconds = 1.3f};
}

void BattleBuildingObstacleExecution::AfterBubble(bool) {
    MoveThrough(Ground().mObstacleMoveObject, {5, 6, 7, 8}, [this] { StartJumpObstacle(); });
}

void BattleBuildingObstacleExecution::StartJumpObstacle() {
    JumpTo(Ground().mObstacleJumpObject,
           [this] { WalkTo(Ground().mObstacleRoadExitObject, [this] { FinishBuilding(); }); });
}

// The slope

void BattleBuildingSlopeExecution::Begin() {
    WalkTo(Ground().mSlopeRoadEntranceObject, [this] { StartMoveSlopeUp(); });
}

void BattleBuildingSlopeExecution::StartMoveSlopeUp() {
    MoveThrough(Ground().mSlopeMoveObject, {0, 1, 2, 3, 4, 5},
                [this] { RollsBubble() ? RaiseBubble(HorseStatusType::SWEAT) : StartMoveSlopeDown(); });
    SetPace(kClimbSpeed, kClimbAnimSpeed);
}

TrainingExecution::Reaction BattleBuildingSlopeExecution::StartReaction() {
    PlayBeside("Heart", {1, 1}, 1.5f);
    return {.seconds = 2};
}

void BattleBuildingSlopeExecution::StartMoveSlopeDown() {
    MoveThrough(Ground().mSlopeMoveObject, {6, 7, 8, 9},
                [this] { WalkTo(Ground().mSlopeRoadExitObject, [this] { FinishBuilding(); }); });
    SetPace(kDescentSpeed);
}

// The wheel

void BattleBuildingPowerExecution::Init() {
    BuildingExecution::Init();
    mCurBuildingPowerType = GetParameter(kPowerLaneParameter).As<int>();
}

BattleBuildingPowerExecution::Lane BattleBuildingPowerExecution::CurrentLane() const {
    const TrainingGround& ground = Ground();
    if (mCurBuildingPowerType == 1)
        return {ground.mPowerMoveObject1, ground.mPowerRoadExitObject1, ground.mPowerWheelObjec1,
                ground.mPowerWheelObjec2};
    return {ground.mPowerMoveObject2, ground.mPowerRoadExitObject2, ground.mPowerWheelObjec2, ground.mPowerWheelObjec1};
}

void BattleBuildingPowerExecution::Begin() {
    WalkTo(CurrentLane().start, [this] { RollsBubble() ? RaiseBubble(HorseStatusType::REPAIR) : StartDoingPower(); });
}

TrainingExecution::Reaction BattleBuildingPowerExecution::StartReaction() {
    PlayAt("Repair", CurrentLane().wheel->Position(), 1);
    return {.seconds = 1};
}

void BattleBuildingPowerExecution::StartDoingPower() {
    Horse().mIsPulling = true;
    SetPace(kPullSpeed);
    CurrentLane().wheel->SetActive(false);
    WalkTo(CurrentLane().exit, [this] {
        CurrentLane().otherWheel->SetActive(true);
        FinishBuilding();
    });
}

// The troughs

BattleBuildingRestaurantDrinkExecution::BattleBuildingRestaurantDrinkExecution()
    : RestaurantExecution(BuildingType::RestaurantDrink, Ground().mRestaurantDrinkObject,
                          Ground().mRoadRestaurantDrinkObject) {}

BattleBuildingRestaurantEatExecution::BattleBuildingRestaurantEatExecution()
    : RestaurantExecution(BuildingType::RestaurantEat, Ground().mRestaurantEatObject,
                          Ground().mRoadRestaurantEatObject) {}

void RestaurantExecution::Begin() {
    WalkTo(mTrough, [this] {
        mMealTimer = 0;
        View().SetEatingStatus(true);
    });
}

void RestaurantExecution::Tick(float time) {
    if (!mMealTimer || (*mMealTimer += time) < kMealSeconds)
        return;
    mMealTimer.reset();
    View().SetEatingStatus(false);
    WalkTo(mRoad, [this] { FinishBuilding(false); });
}

} // namespace paddock

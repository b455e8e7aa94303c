/*
 * Scripts the visits to the circle, the obstacle course, the slope, the wheel and the two troughs
 * as chains of walks. Begin sends the horse to its first marker, and each step passes the next as
 * the callback of its walk, until the last calls FinishBuilding. Where a bubble is raised, the
 * chain breaks off at WaitUnderBubble and AfterBubble takes it up again, tapped or not. The
 * troughs raise none and time a meal in Tick instead. Markers come from the shared TrainingGround,
 * whose lists must hold the points indexed here.
 */
#include "battle/training/LandBuildings.h"

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/training/TrainingGround.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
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
    // Rolled once and kept, so the arrival in Begin only reads the result. In the tutorial the
    // roll is skipped and the horse goes straight to its laps.
    mIsWillThink = !BattleManager::Instance().mIsGuideTrain && RollsBubble();
}

void BattleBuildingCircleExecution::Begin() {
    WalkTo(WAIT_ENTER_CIRCLE, Ground().mCircleEntranceObject,
           [this] { mIsWillThink ? StartThinking() : StartDoingCircle(); });
}

void BattleBuildingCircleExecution::StartThinking() {
    Log::Debug("StartThinking");
    WaitUnderBubble(HorseStatusType::THINK, WAIT_THINKING_CIRCLE, CLICK_CIRCLE);
}

TrainingExecution::Reaction BattleBuildingCircleExecution::StartReaction() {
    PlayBeside("Clear", {1.5f, 1}, 0.8f);
    return {.seconds = 1.5f};
}

void BattleBuildingCircleExecution::AfterBubble(bool wasTapped) {
    // The one building here where the tap changes what follows; the others go on the same way
    // after a bubble that ran out.
    wasTapped ? StartFastDoingCircle() : StartDoingCircle();
}

void BattleBuildingCircleExecution::StartDoingCircle() {
    Log::Debug("StartDoingCircle");
    // Corners 0 to 3 are one lap and 0, 1 the half, so the horse ends at corner 1.
    MoveThrough(WAIT_DOING_CIRCLE, Ground().mCircleMoveObject, {0, 1, 2, 3, 0, 1}, [this] { StartExitCircle(); });
}

void BattleBuildingCircleExecution::StartFastDoingCircle() {
    Log::Debug("StartFastDoingCircle");
    // Fourteen stops, 4 + 4 + 4 + 2, make three and a half laps. The list ends on corner 1 like
    // the slow one, so the walk to the exit starts from the same place.
    MoveThrough(WAIT_DOING_CIRCLE, Ground().mCircleMoveObject, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1},
                [this] { StartExitCircle(); });
    SetPace(kGallopSpeed, kGallopAnimSpeed);
    View().ShowSpeedEffect();
}

void BattleBuildingCircleExecution::StartExitCircle() {
    Log::Debug("StartExitCircle");
    // Slow and fast laps both end here, so the gallop's pace and effect are undone without asking
    // which it was.
    ResetPace();
    View().HideSpeedEffect();
    WalkTo(WAIT_EXIT_CIRCLE, Ground().mCircleExitObject, [this] { StartReturnRoad(); });
}

void BattleBuildingCircleExecution::StartReturnRoad() {
    Log::Debug("StartReturnRoad");
    WalkTo(WAIT_RETURN_ROAD, Ground().mRoadCircleExitObject, [this] { FinishBuildingCircle(); });
}

void BattleBuildingCircleExecution::FinishBuildingCircle() {
    FinishBuilding();
    // Reading the flag also clears it, so the guide hears of one finished visit, and GuidedAction
    // gives out no more errands from then on.
    if (std::exchange(BattleManager::Instance().mIsGuideNeedGoToTrainBuilding, false))
        Guide::Instance().FinishedCommand(GuideCommand::WaitFinishTrainBuilding);
}

// The obstacle course

void BattleBuildingObstacleExecution::Begin() {
    // The roll on arrival picks the route: all nine points in one go, or a halt at the fifth.
    WalkTo(WAIT_ENTER_OBSTACLE, Ground().mObstacleRoadEntranceObject,
           [this] { RollsBubble() ? StartMoveStunPoint() : StartMoveObstacle(); });
}

void BattleBuildingObstacleExecution::StartMoveObstacle() {
    Log::Debug("StartMoveObstacle");
    MoveThrough(WAIT_MOVE_OBSTACLE, Ground().mObstacleMoveObject, {0, 1, 2, 3, 4, 5, 6, 7, 8},
                [this] { StartJumpObstacle(); });
}

void BattleBuildingObstacleExecution::StartMoveStunPoint() {
    Log::Debug("StartMoveStunPoint");
    // Stops at index 4. ContinueObstacle takes 5 to 8, so the two lists together must cover what
    // StartMoveObstacle runs in one.
    MoveThrough(WAIT_MOVE_OBSTACLE, Ground().mObstacleMoveObject, {0, 1, 2, 3, 4}, [this] { StartStuning(); });
}

void BattleBuildingObstacleExecution::StartStuning() {
    Log::Debug("StartStuning");
    WaitUnderBubble(HorseStatusType::STUN, WAIT_STUNING, CLICK_OBSTACLE);
}

TrainingExecution::Reaction BattleBuildingObstacleExecution::StartReaction() {
    AudioManager::PlaySound("Sound/QiPao_DiaoGan.wav");
    // Shown at the landing place of the jump, not beside the horse. It lasts 1.5 seconds and the
    // horse answers after 1.3, so it is still up for the first 0.2 of the answer.
    PlayAt("Direction", Ground().mObstacleJumpObject->Position(), 1.5f, BattleObjectDirectionType::RIGHT);
    return {.seconds = 1.3f};
}

void BattleBuildingObstacleExecution::ContinueObstacle() {
    MoveThrough(WAIT_MOVE_OBSTACLE, Ground().mObstacleMoveObject, {5, 6, 7, 8}, [this] { StartJumpObstacle(); });
}

void BattleBuildingObstacleExecution::StartJumpObstacle() {
    Log::Debug("StartJumpObstacle");
    JumpTo(WAIT_JUMP_OBSTACLE, Ground().mObstacleJumpObject, [this] { StartReturnRoadObstacle(); });
}

void BattleBuildingObstacleExecution::StartReturnRoadObstacle() {
    Log::Debug("StartReturnRoadObstacle");
    WalkTo(WAIT_RETURN_ROAD_OBSTACLE, Ground().mObstacleRoadExitObject, [this] { FinishBuilding(); });
}

// The slope

void BattleBuildingSlopeExecution::Begin() {
    WalkTo(WAIT_ENTER_SLOPE, Ground().mSlopeRoadEntranceObject, [this] { StartMoveSlopeUp(); });
}

void BattleBuildingSlopeExecution::StartMoveSlopeUp() {
    Log::Debug("StartMoveSlope");
    // The climb ends at index 5, the top, and only there is the bubble rolled.
    MoveThrough(WAIT_MOVE_SLOPE, Ground().mSlopeMoveObject, {0, 1, 2, 3, 4, 5},
                [this] { RollsBubble() ? StartThinking() : StartMoveSlopeDown(); });
    SetPace(kClimbSpeed, kClimbAnimSpeed);
}

void BattleBuildingSlopeExecution::StartThinking() {
    Log::Debug("StartThinking");
    WaitUnderBubble(HorseStatusType::SWEAT, WAIT_LOVING_SLOPE, CLICK_SLOPE);
}

TrainingExecution::Reaction BattleBuildingSlopeExecution::StartReaction() {
    PlayBeside("Heart", {1, 1}, 1.5f);
    return {.seconds = 2};
}

void BattleBuildingSlopeExecution::StartMoveSlopeDown() {
    Log::Debug("StartMoveSlope");
    // Starts at 6 because the horse already stands on 5, whether it rested there or not.
    MoveThrough(WAIT_MOVE_SLOPE, Ground().mSlopeMoveObject, {6, 7, 8, 9}, [this] { StartReturnRoadSlope(); });
    SetPace(kDescentSpeed);
}

void BattleBuildingSlopeExecution::StartReturnRoadSlope() {
    WalkTo(WAIT_RETURN_ROAD_SLOPE, Ground().mSlopeRoadExitObject, [this] { FinishBuilding(); });
}

// The wheel

void BattleBuildingPowerExecution::Init() {
    BuildingExecution::Init();
    // The visit keeps its own copy of the lane, because the manager's is switched for the next
    // horse as soon as this visit has started.
    mCurBuildingPowerType = GetParameter(kPowerLaneParameter).As<int>();
}

BattleBuildingPowerExecution::Lane BattleBuildingPowerExecution::CurrentLane() const {
    const TrainingGround& ground = Ground();
    // Lane 1 uses wheel 1 and leaves wheel 2 behind; lane 2 is the mirror image. A value other
    // than 1 counts as lane 2.
    if (mCurBuildingPowerType == 1)
        return {ground.mPowerMoveObject1, ground.mPowerRoadExitObject1, ground.mPowerWheelObjec1,
                ground.mPowerWheelObjec2};
    return {ground.mPowerMoveObject2, ground.mPowerRoadExitObject2, ground.mPowerWheelObjec2, ground.mPowerWheelObjec1};
}

void BattleBuildingPowerExecution::Begin() {
    WalkTo(WAIT_ENTER_POWER, CurrentLane().start, [this] { RollsBubble() ? StartRepairing() : StartDoingPower(); });
}

void BattleBuildingPowerExecution::StartRepairing() {
    Log::Debug("StartRepairing");
    WaitUnderBubble(HorseStatusType::REPAIR, WAIT_REPAIRING_POWER, CLICK_POWER);
}

TrainingExecution::Reaction BattleBuildingPowerExecution::StartReaction() {
    PlayAt("Repair", CurrentLane().wheel->Position(), 1);
    return {.seconds = 1};
}

void BattleBuildingPowerExecution::StartDoingPower() {
    Log::Debug("StartDoingPower");
    Horse().mIsPulling = true;
    SetPace(kPullSpeed);
    // The standing wheel vanishes while the horse pulls. FinishBuildingPower shows the other one
    // at the far end, where the opposite lane starts, so one wheel seems to have been moved.
    CurrentLane().wheel->SetActive(false);
    WalkTo(WAIT_DOING_POWER, CurrentLane().exit, [this] { FinishBuildingPower(); });
}

void BattleBuildingPowerExecution::FinishBuildingPower() {
    CurrentLane().otherWheel->SetActive(true);
    FinishBuilding();
}

// The troughs

BattleBuildingRestaurantDrinkExecution::BattleBuildingRestaurantDrinkExecution()
    : RestaurantExecution(BuildingType::RestaurantDrink, Ground().mRestaurantDrinkObject,
                          Ground().mRoadRestaurantDrinkObject,
                          {START_ENTER_RESTAURANT_DRINK, WAIT_ENTER_RESTAURANT_DRINK, WAIT_DOING_RESTAURANT_DRINK,
                           WAIT_RETURN_ROAD_DRINK}) {}

// Ground() is static, so it can supply the base's arguments before this object is built. The
// markers are fetched at that moment, so the training ground must exist by then.
BattleBuildingRestaurantEatExecution::BattleBuildingRestaurantEatExecution()
    : RestaurantExecution(
          BuildingType::RestaurantEat, Ground().mRestaurantEatObject, Ground().mRoadRestaurantEatObject,
          {START_ENTER_RESTAURANT_EAT, WAIT_ENTER_RESTAURANT_EAT, WAIT_DOING_RESTAURANT_EAT, WAIT_RETURN_ROAD_EAT}) {}

void RestaurantExecution::Begin() {
    WalkTo(mStates.entering, mTrough, [this] {
        // No walk belongs to the meal, so the state is set by hand; Tick starts counting once it
        // sees it.
        mBaseBuildingState = mStates.dining;
        View().SetEatingStatus(true);
    });
}

void RestaurantExecution::Tick(float time) {
    // The timer grows only while dining, since the first test cuts the second off. With frames of
    // 0.5 seconds the tenth reaches 5, which is no longer below the limit, and the meal ends.
    if (mBaseBuildingState != mStates.dining || (mMealTimer += time) < kMealSeconds)
        return;
    Log::Debug("StartReturn{}", EnumName(Building()));
    View().SetEatingStatus(false);
    // The walk has to take the state out of dining, or the next Tick would end the meal again.
    WalkTo(mStates.returning, mRoad, [this] { FinishBuilding(false); });
}

} // namespace paddock

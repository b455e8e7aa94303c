/*
 * Provides the moves from which a horse's visit to a building is chained. Each move starts the
 * horse, records the state meanwhile and leaves the next step in one of the horse's finish
 * callbacks, so control returns here when the horse arrives. A bubble can hold the visit in a
 * waiting state until a tap moves it on. FinishBuilding ends the chain and gives up both building
 * and horse.
 */
#include "battle/training/BuildingExecution.h"

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {

void BuildingExecution::Init() {
    TrainingExecution::Init();
    // Drawn once, so every percentage test in a visit agrees with the others. With a coefficient
    // of 1, RollsWithin(30) holds for rolls 1 to 30; with 0 it never holds. Before Init the roll
    // is 0, which would pass even then.
    mRoll = RandomHelper::RandomRange(1, 100);
}

void BuildingExecution::WaitUnderBubble(HorseStatusType status, BaseBuildingState waiting, BaseBuildingState tapped) {
    // Both states are in place before the bubble goes up, so a tap finds its target state ready.
    mBaseBuildingState = waiting;
    mTappedState = tapped;
    RaiseBubble(status);
}

void BuildingExecution::ClickBubble() {
    // Asked before the base class handles the tap, which may take the bubble down. A tap with no
    // bubble waiting leaves the state alone.
    if (IsBubbleWaiting())
        mBaseBuildingState = mTappedState;
    TrainingExecution::ClickBubble();
}

// Walking, jumping and swimming share one callback, so only one of them can be awaited at a time:
// a new one replaces the step of the last.
void BuildingExecution::WalkTo(BaseBuildingState state, const Ref<Node>& anchor, Step then) {
    Horse().StartWalkToTarget(anchor->Position());
    Await(state, Horse().mFinishMoveToTargetCallBack, std::move(then));
}

void BuildingExecution::JumpTo(BaseBuildingState state, const Ref<Node>& anchor, Step then) {
    Horse().StartJumpToTarget(anchor->Position());
    Await(state, Horse().mFinishMoveToTargetCallBack, std::move(then));
}

void BuildingExecution::SwimTo(BaseBuildingState state, const Ref<Node>& anchor, Step then) {
    Horse().StartSwimToTarget(anchor->Position());
    Await(state, Horse().mFinishMoveToTargetCallBack, std::move(then));
}

void BuildingExecution::MoveThrough(BaseBuildingState state, const std::vector<Ref<Node>>& waypoints,
                                    const std::vector<int>& indices, Step then) {
    // The indices give the order of the route and may repeat: {2, 0} runs from the third waypoint
    // to the first. An index out of range, negative ones included, makes at() throw.
    std::vector<Vec3> points;
    for (const int index : indices)
        points.push_back(waypoints.at(index)->Position());

    Horse().mHorseActionType = HorseActionType::DoingCircle;
    Horse().StartMoveByLineMsg(std::move(points));
    Await(state, Horse().mFinishMoveLineCallBack, std::move(then));
}

void BuildingExecution::Await(BaseBuildingState state, std::function<void()>& callback, Step then) {
    mBaseBuildingState = state;

    // A step that goes on with the same kind of move has replaced the callback that it is running in, which the horse
    // would clear unless told to keep it.
    callback = WhileAlive([&horse = Horse(), &callback, then = std::move(then)] {
        // Emptied first so that a callback found after then() must be a new one. If a walk leads
        // to a jump, it is set again and kept; if it leads to MoveThrough, which waits on the line
        // callback, it stays empty.
        callback = nullptr;
        then();
        horse.mIsNotResetMoveToTargetCallBack = static_cast<bool>(callback);
    });
}

void BuildingExecution::SetPace(float moveSpeed, float animSpeed) {
    Horse().mCurAppointMoveSpeed = moveSpeed;
    Horse().SetCurAnimSpeed(animSpeed);
}

void BuildingExecution::ResetPace() {
    SetPace(BattleHorseObjectData::kNotAppointed);
}

void BuildingExecution::FinishBuilding(bool isTraining) {
    Log::Debug("FinishBuilding{}", EnumName(mBuilding));
    // The pace goes back to normal while the visit still has the horse; ReleaseHorse comes last
    // because the lines before it use Horse().
    ResetPace();
    if (isTraining)
        Horse().FinishTrainBuilding(mBuilding);
    BattleManager::Instance().ExitBuilding(mBuilding);
    ReleaseHorse();
}

} // namespace paddock

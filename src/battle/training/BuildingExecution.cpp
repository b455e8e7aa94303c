#include "battle/training/BuildingExecution.h"

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {

void BuildingExecution::Init() {
    TrainingExecution::Init();
    mRoll = RandomHelper::RandomRange(1, 100);
}

void BuildingExecution::WalkTo(const Ref<Node>& anchor, Step then) {
    Horse().StartWalkToTarget(anchor->Position());
    Follow(Horse().mFinishMoveToTargetCallBack, std::move(then));
}

void BuildingExecution::JumpTo(const Ref<Node>& anchor, Step then) {
    Horse().StartJumpToTarget(anchor->Position());
    Follow(Horse().mFinishMoveToTargetCallBack, std::move(then));
}

void BuildingExecution::SwimTo(const Ref<Node>& anchor, Step then) {
    Horse().StartSwimToTarget(anchor->Position());
    Follow(Horse().mFinishMoveToTargetCallBack, std::move(then));
}

void BuildingExecution::MoveThrough(const std::vector<Ref<Node>>& waypoints, const std::vector<int>& indices,
                                    Step then) {
    std::vector<Vec3> points;
    for (const int index : indices)
        points.push_back(waypoints.at(index)->Position());

    Horse().mHorseActionType = HorseActionType::DoingCircle;
    Horse().StartMoveByLineMsg(std::move(points));
    Follow(Horse().mFinishMoveLineCallBack, std::move(then));
}

void BuildingExecution::Follow(std::function<void()>& callback, Step then) {
    // A step that goes on with the same kind of move has replaced the callback that it is running in, which the horse
    // would clear unless told to keep it.
    callback = WhileAlive([&horse = Horse(), &callback, then = std::move(then)] {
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
    ResetPace();
    if (isTraining)
        Horse().FinishTrainBuilding(mBuilding);
    BattleManager::Instance().ExitBuilding(mBuilding);
    ReleaseHorse();
}

} // namespace paddock

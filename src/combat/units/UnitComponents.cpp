#include "combat/attributes/AttributeComponent.h"
#include "combat/executions/ExecutionEntity.h"
#include "combat/units/AttackComponent.h"
#include "combat/units/MotionComponent.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"
#include "engine/core/Log.h"
#include "engine/physics/NavMeshAgent.h"

namespace paddock::inline Velmo::Combat {

UnitEntity* UnitComponent::mOwnerUnit() const {
    if (!mUnit)
        mUnit = dynamic_cast<UnitEntity*>(Entity);
    return mUnit;
}

void AttackComponent::Update(float dt) {
    if (mAttackIntervalTime <= 0)
        return;
    const UnitEntity* unit = mOwnerUnit();
    // An attack speed of 50 makes the rate 1.5, so a step of 0.1 takes off 0.15 and a cooldown of
    // 2 seconds lasts about 1.33.
    const float speed = unit ? static_cast<float>(unit->mAttributeComponent->GetByKey(AttributeType::AttackSpeed)) : 0;
    mAttackIntervalTime -= (speed / 100 + 1) * dt;
}

NavMeshAgent* MotionComponent::mNavMeshAgent() {
    if (!mAgent) {
        const UnitEntity* unit = mOwnerUnit();
        // The view component may be added after the unit wakes, so a failed lookup is not
        // remembered and the next call tries again.
        if (unit && unit->mUnitViewComponent)
            mAgent = unit->mUnitViewComponent->GetNavMeshAgent();
    }
    return mAgent.Get();
}

bool MotionComponent::ApplyMove(ExecutionEntity* execution) {
    // The slot is emptied before the old move is ended and filled only afterwards, so an
    // `UnApplyMove` made during that ending cannot erase the new move.
    if (ExecutionEntity* running = std::exchange(mCurMoveExecution, nullptr)) {
        Log::Warning("正在执行其他移动操作");
        running->EndExecute();
    }
    mCurMoveExecution = execution;
    return true;
}

void MotionComponent::StopMove() {
    if (ExecutionEntity* running = std::exchange(mCurMoveExecution, nullptr))
        running->EndExecute();
    SetNavStop(true);
}

void MotionComponent::SetNavStop(bool isStop) {
    if (mAgent)
        mAgent->isStopped = isStop;
}

bool MotionComponent::IsNavFinished() {
    NavMeshAgent* agent = mNavMeshAgent();
    if (!agent)
        return true;
    const Vec3 velocity = agent->Velocity();
    // The limit is on the squared speed, so it means slower than 0.00001; a path still pending
    // counts as unfinished even when the agent stands still.
    return glm::dot(velocity, velocity) < 1e-10f && !agent->PathPending() && agent->RemainingDistance() == 0;
}

void MotionComponent::Move(Vec3 offset) {
    if (UnitEntity* unit = mOwnerUnit())
        unit->SetPosition(unit->mPosition() + offset);
}

void MotionComponent::MovePosition(Vec3 position) {
    if (UnitEntity* unit = mOwnerUnit())
        unit->SetPosition(position);
}

void MotionComponent::SetObstacleAvoidanceEnable(bool isEnable) {
    if (NavMeshAgent* agent = mNavMeshAgent())
        agent->obstacleAvoidance = isEnable ? 1 : 0;
}

/// What a unit whose view has gone answers in its place: the view's last place, turn and size, and nothing shown.
class UnitViewComponent::StandIn final : public UnitView {
public:
    explicit StandIn(const UnitView& view)
        : mPosition(view.GetPosition()), mRotation(view.GetRotation()), mRadius(view.GetRaduis()) {}

    void SetPosition(Vec3 position) override { mPosition = position; }
    Vec3 GetPosition() const override { return mPosition; }
    void SetRotation(float degrees) override { mRotation = degrees; }
    float GetRotation() const override { return mRotation; }
    float GetRaduis() const override { return mRadius; }
    /// Nothing but the unit moves it, and its size stays.
    bool WatchPlace(bool*) override { return true; }

private:
    Vec3 mPosition;
    float mRotation;
    float mRadius;
};

void UnitViewComponent::Detach() {
    if (!mView || mView == mStandIn.get())
        return;
    mStandIn = std::make_unique<StandIn>(*mView);
    Speak(mStandIn.get());
}

void UnitViewComponent::Speak(UnitView* view) {
    mView = view;
    if (UnitEntity* unit = mOwnerUnit()) {
        unit->mView = view;
        unit->mPlaceWatched = view->WatchPlace(&unit->mPlaceStale);
        // Set whatever the view answered, so the next read fetches from the new view instead of
        // returning the previous one's place.
        unit->mPlaceStale = true;
    }
}

void UnitViewComponent::Setup(std::any initData) {
    const auto* view = std::any_cast<UnitView*>(&initData);
    if (!view || !*view)
        throw std::invalid_argument("a unit's view component is made with its view");
    // `view` points into `initData`, so it must be used before the argument is moved on.
    Speak(*view);
    Component::Setup(std::move(initData));
}

void UnitViewComponent::PlayAnimation(AnimationType type, float speed) {
    const UnitEntity* unit = mOwnerUnit();
    // A dead unit accepts only the death animation, and an animation lock refuses even that.
    if (unit && ((unit->mIsDead && type != AnimationType::Dead) || unit->mIsLockAnimation()))
        return;
    mView->PlayAnimation(type, speed);
}

void UnitViewComponent::OnDestroy() {
    UnitView* view = mView;
    if (!view || view == mStandIn.get())
        return;
    // The unit is read until the battle ends, and its view is freed with its node at the end of the frame: from now
    // on a stand-in answers, where the view last put it.
    Detach();
    view->DestroyViewObject();
}

} // namespace paddock::inline Velmo::Combat

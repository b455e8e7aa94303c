/*
 * Gives action executions their incoming data, a hold on the executor's movement, and a timed
 * wait. A motion execution becomes the unit's current move and joins the fixed step when it
 * begins, and gives up both when it is destroyed.
 */
#include "combat/actions/ActionExecutionEntity.h"

#include "combat/actions/ActionBase.h"
#include "combat/units/BattleHooks.h"
#include "combat/units/MotionComponent.h"
#include "combat/units/UnitEntity.h"

namespace paddock::inline Velmo::Combat {

void ActionExecutionEntity::Awake(std::any initData) {
    // Copied before the base call moves `initData` away; an argument of another type leaves
    // `mIncoming` at its defaults.
    if (const auto* incoming = std::any_cast<ExecutionIncomingData>(&initData))
        mIncoming = *incoming;
    ExecutionEntity::Awake(std::move(initData));
}

Flag ActionMotionExecutionEntity::BeginExecute() {
    if (mExecutor && mExecutor->mMotionComponent) {
        mExecutor->mMotionComponent->StopMove();
        mExecutor->mMotionComponent->ApplyMove(this);
    }
    BattleHooks::Instance().AddFixedUpdate(this, [this](float dt) { FixedUpdate(dt); });
    return ActionExecutionEntity::BeginExecute();
}

void ActionMotionExecutionEntity::OnDestroy() {
    // The callback holds a bare `this`, so it must not outlive the entity.
    BattleHooks::Instance().RemoveFixedUpdate(this);
    if (mExecutor && mExecutor->mMotionComponent) {
        // A later move may have taken this one's place, and that one must stay applied.
        if (mExecutor->mMotionComponent->mCurMoveExecution == this)
            mExecutor->mMotionComponent->UnApplyMove();
        mExecutor->mMotionComponent->SetNavStop(true);
    }
    ActionExecutionEntity::OnDestroy();
}

std::shared_ptr<const Action_WaitTime> ActionExecution_WaitTime::mActionData() const {
    return std::dynamic_pointer_cast<const Action_WaitTime>(mData().mIncomingData);
}

void ActionExecution_WaitTime::Executing() {
    const auto action = mActionData();
    // An action of another class waits 0 seconds.
    StartRoutine(Wait(action ? action->mWaitTime : 0));
}

Async ActionExecution_WaitTime::Wait(float seconds) {
    co_await WaitAsync(seconds);
    EndExecute();
}

} // namespace paddock::inline Velmo::Combat

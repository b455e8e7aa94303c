/*
 * Runs a behaviour's actions as one child execution and ends the behaviour when that child ends.
 * Executing picks the child from the incoming record and starts WaitEnd, which begins it and
 * awaits its end. The behaviour may also be destroyed first: OnDestroy then ends the child, and
 * mDestroying keeps both paths from finishing the behaviour.
 */
#include "combat/ai/Behaviors.h"

#include "combat/actions/ActionBase.h"
#include "combat/actions/ActionExecutionEntity.h"
#include "combat/actions/EventData.h"
#include "combat/actions/EventExecution.h"
#include "combat/units/UnitEntity.h"
#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {
[[maybe_unused]] static const bool kBehaviorNormal =
    BehaviorAttribute::Register<BehaviorNormal, BehaviorNormalExecution>("普通行为", 0);

const ExecutionIncomingData& BehaviorExecutionEntity::mExecutionIncomingData() const {
    return std::any_cast<const ExecutionIncomingData&>(InitData());
}

std::shared_ptr<const BehaviorBase> BehaviorExecutionEntity::mBehaviorBase() const {
    return std::dynamic_pointer_cast<const BehaviorBase>(mExecutionIncomingData().mIncomingData);
}

const ExecData& BehaviorExecutionEntity::mExecData() const {
    return mExecutionIncomingData().mExecData;
}

std::shared_ptr<const BehaviorNormal> BehaviorNormalExecution::mBehaviorData() const {
    return std::dynamic_pointer_cast<const BehaviorNormal>(mBehaviorBase());
}

void BehaviorNormalExecution::Executing() {
    const EventData& list = mBehaviorData()->mEventData;
    if (list.ActionList.empty()) {
        Log::Warning("执行行为：未设置动作");
        EndExecute();
        return;
    }
    if (list.ActionList.size() == 1) {
        mCurExecutionEntity = list.ActionList.front()->CreateExecution(mExecData());
    } else {
        // The list runner reads its list and its context from one incoming record, as a skill's list is handed.
        mCurExecutionEntity = Entity::CreateWithParent<EventExecution>(
            mExecutor, ExecutionIncomingData{list.SharedOrSelf(), mExecData()});
    }
    StartRoutine(WaitEnd());
}

Async BehaviorNormalExecution::WaitEnd() {
    co_await mCurExecutionEntity->BeginExecute();
    // Ending the child in OnDestroy may resume this wait; returning here avoids a second
    // EndExecute on a behaviour already being torn down.
    if (mDestroying)
        co_return;
    mCurExecutionEntity = nullptr;
    EndExecute();
}

void BehaviorNormalExecution::OnDestroy() {
    if (mDestroying)
        return;
    mDestroying = true;
    // The pointer is cleared before the child is ended, so nothing reached from that call finds it
    // still set.
    if (ExecutionEntity* current = std::exchange(mCurExecutionEntity, nullptr))
        current->EndExecute();
    BehaviorExecutionEntity::OnDestroy();
}

} // namespace paddock::inline Velmo::Combat

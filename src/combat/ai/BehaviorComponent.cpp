/*
 * Judges whether a unit is busy by the validity of its execution entity, not by the pointer being
 * set, and ends that execution on request.
 */
#include "combat/ai/BehaviorComponent.h"

#include "combat/executions/ExecutionEntity.h"
#include "combat/units/UnitEntity.h"

namespace paddock::inline Velmo::Combat {

UnitEntity* BehaviorComponent::mOwnerUnit() const {
    return dynamic_cast<UnitEntity*>(Entity);
}

bool BehaviorComponent::mIsCurBehaviorValid() const {
    return Entity::IsVaild(mCurBehaviorExection);
}

void BehaviorComponent::AddBehaviorLock(bool isStopCurAction) {
    if (isStopCurAction)
        StopBehavior();
    // Locks are counted: two calls need two removals.
    ++mBehaviorLockCount;
}

void BehaviorComponent::StopBehavior() {
    if (mIsCurBehaviorValid())
        mCurBehaviorExection->EndExecute();
}

} // namespace paddock::inline Velmo::Combat

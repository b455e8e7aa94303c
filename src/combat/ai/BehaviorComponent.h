#pragma once

#include "combat/entities/Component.h"

namespace paddock::inline Velmo::Combat {

class ExecutionEntity;
class UnitEntity;

/// Holds what a unit is doing now, and the locks that keep it from starting something else.
class BehaviorComponent : public Component {
public:
    virtual void AddBehaviorLock(bool isStopCurAction);
    /// Not held at 0: more removals than locks leave the count below it.
    virtual void RemoveBehaviorLock() { --mBehaviorLockCount; }
    /// Ends the current behaviour, if it still runs.
    virtual void StopBehavior();

    UnitEntity* mOwnerUnit() const;
    bool mIsCurBehaviorValid() const;
    bool IsBehaviorLocked() const { return mBehaviorLockCount > 0; }

    ExecutionEntity* mCurBehaviorExection = nullptr;
    int mBehaviorLockCount = 0;
};

} // namespace paddock::inline Velmo::Combat

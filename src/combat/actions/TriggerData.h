#pragma once

#include <memory>

#include "combat/events/EventComponent.h"

namespace paddock {
class SkillDataObject;
}

namespace paddock::inline Velmo::Combat {

class UnitEntity;

/// What a unit's damage event tells its listeners.
struct TriggerDataReceiveDamage : TriggerDataBase {
    UnitEntity* mAttackUnit = nullptr;
    UnitEntity* mAttackedUnit = nullptr;
    int mDamage = 0;
    bool mIsCrit = false;
};

/// What a unit's skill event tells its listeners.
struct TriggerDataReleaseSkill : TriggerDataBase {
    std::shared_ptr<const SkillDataObject> mSkillData;
};

} // namespace paddock::inline Velmo::Combat

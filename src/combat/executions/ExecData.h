#pragma once

#include <memory>

#include "combat/attributes/AttributeValue.h"
#include "combat/executions/Finders.h"

namespace paddock::inline Velmo::Combat {

class AbilityEntity;
class SkillAbilityEntity;

/// The context of one execution: the units and the point involved. Whoever starts an execution fills the fields of
/// its own reason; the others stay empty.
struct ExecData {
    UnitEntity* operator[](BehaviorSelectUnitType type) const;
    UnitEntity* operator[](SkillReleaseSelectUnitType type) const;
    UnitEntity* operator[](BuffSelectUnitType type) const;

    /// The finder's fixed unit, or the one its reason chooses; none for a finder without a reason, or none at all.
    UnitEntity* GetUnit(const UnitFinder* finder) const;
    /// A constant, or a built-in formula of the buff; formulas that read nothing answer 0.
    float GetNumber(const NumberValue& numberValue, UnitEntity* attackUnit, UnitEntity* attackedUnit) const;
    /// A finder's point; a unit position whose finder picks no unit is the origin.
    Vec3 GetPosition(UnitEntity* executor, const PositionFinder& finder) const;
    /// A finder's angle in degrees; a unit direction whose finder picks no unit is 0 before the offset.
    float GetDirection(UnitEntity* executor, const DirectionFinder& finder) const;

    UnitEntity* mBehaviorExcutorUnit = nullptr;
    UnitEntity* mBehaviorInputUnit = nullptr;
    UnitEntity* mSkillReleaseUnit = nullptr;
    UnitEntity* mSkillAttackedUnit = nullptr;
    UnitEntity* mBuffBindUnit = nullptr;
    UnitEntity* mBuffTriggerUnit = nullptr;
    SkillAbilityEntity* mSkillAbilityEntity = nullptr;
    /// A buff's ability; its init data is its `BuffDataObject`.
    AbilityEntity* mBuffAbilityEntity = nullptr;
    Vec3 mInputPoint{};
};

/// The init data of an action's or an action list's execution: what it runs and the context.
struct ExecutionIncomingData {
    /// The configuration run: an action, an action list or a behaviour.
    std::shared_ptr<const ExcutionReason> mIncomingData;
    ExecData mExecData;
};

} // namespace paddock::inline Velmo::Combat

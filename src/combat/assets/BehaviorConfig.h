#pragma once

#include <memory>

#include "combat/actions/EventData.h"
#include "combat/assets/ClassAttribute.h"

namespace paddock::inline Velmo::Combat {

class BehaviorBase;
class ExecutionEntity;
struct ExecData;

/// What a unit is doing, as a set of flags: what a behaviour is, and what it forbids.
enum class BehaviorType : int32_t {
    None = 0,
    Move = 1,
    FroceMove = 2,
    NormalAttack = 4,
    ReleaseSkill = 8,
    Blink = 16,
    Lock = 1024,
};
DESCRIBE_ENUM(BehaviorType, None, Move, FroceMove, NormalAttack, ReleaseSkill, Blink, Lock)

/// The chooser's label and the execution class of each class of behaviour. The behaviours' own part registers them.
using BehaviorAttribute = ClassAttribute<BehaviorBase>;

/// A behaviour that a unit's AI can start: it makes its execution under the unit that behaves.
class BehaviorBase : public ExcutionReason {
public:
    using ExcutionReason::ExcutionReason;

    virtual Combat::BehaviorType GetForbidBehaviorType() const { return ForbidBehaviorType; }

    /// The execution of the class that this class's attribute names, a child of the context's executor, woken with
    /// this behaviour and the context; its executor is set and it is not yet begun.
    ExecutionEntity* CreateExecution(const ExecData& execData) const;

    Combat::BehaviorType BehaviorType = Combat::BehaviorType::None;
    Combat::BehaviorType ForbidBehaviorType = Combat::BehaviorType::None;

    DESCRIBE(BehaviorBase, ExcutionReason, BehaviorType, ForbidBehaviorType)
};

/// Runs one action, or an action list, and ends when it ends.
class BehaviorNormal : public BehaviorBase {
public:
    BehaviorNormal() : BehaviorBase(ActionExcutionReason::Behavior) {}

    EventData mEventData{ActionExcutionReason::Behavior};

    DESCRIBE(BehaviorNormal, BehaviorBase, mEventData)
};

} // namespace paddock::inline Velmo::Combat

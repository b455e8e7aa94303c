#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "combat/assets/ClassAttribute.h"
#include "combat/executions/ExecData.h"

namespace paddock::inline Velmo::Combat {

class ActionBase;
class ActionExecutionEntity;

/// The kinds of action. Only the mark, the jump and the delay have classes; the others are names for kinds to come.
enum class ActionType {
    Tag = 0,
    GotoTag = 1,
    DelayTime = 2,
    UnitDamge = 3,
    UnitCure = 4,
    AddBuff = 5,
    RemoveBuff = 6,
    PlayAnimation = 7,
    PlayEffect = 8,
    KeepDistance = 9,
    MoveByDirection = 10,
    MoveToPosition = 11,
    MoveToPositionNav = 12,
    MoveToTarget = 13,
    UnitSlide = 14,
    Patrol = 15,
    Attack = 16,
    ReleaseSkill = 17,
    UnitOperationStatus = 18,
    CreateCollider = 19,
    LockBehavior = 20,
    MoveRandom = 21,
    KillUnit = 22,
    DeleteUnit = 23,
    CreateUnit = 24,
    KeepDistanceFeiJian = 25,
};
DESCRIBE_ENUM(ActionType, Tag, GotoTag, DelayTime, UnitDamge, UnitCure, AddBuff, RemoveBuff, PlayAnimation, PlayEffect,
              KeepDistance, MoveByDirection, MoveToPosition, MoveToPositionNav, MoveToTarget, UnitSlide, Patrol, Attack,
              ReleaseSkill, UnitOperationStatus, CreateCollider, LockBehavior, MoveRandom, KillUnit, DeleteUnit,
              CreateUnit, KeepDistanceFeiJian)

/// The chooser's label, the kind number and the execution class of each class of action.
using ActionAttribute = ClassAttribute<ActionBase>;

/// One configured step of an action list, run by an execution of its class's own.
class ActionBase : public ExcutionReason {
public:
    ActionBase();
    /// Also makes the executor's finder, of the same reason.
    explicit ActionBase(ActionExcutionReason reason);

    /// The chooser's label of the class.
    virtual std::string Label() const;
    /// The kind number: the place of the class in the chooser.
    int ActionType() const;

    /// A new execution of this action, under the root, with its executor picked from the context; not yet begun.
    ActionExecutionEntity* CreateExecution(const ExecData& execData) const;

    /// Tells the action apart from equal ones within a list.
    int64_t UniqueId = 0;
    bool Enable = true;
    /// Whether a list waits for this action's execution to end.
    bool mWaitEnd = true;
    std::shared_ptr<UnitFinder> mExcutorUnit;

    DESCRIBE(ActionBase, ExcutionReason, Enable, mWaitEnd, mExcutorUnit)
};

/// A mark in a list, which jumps lead to.
class ActionTag : public ActionBase {
public:
    using ActionBase::ActionBase;

    std::string Tag;

    DESCRIBE(ActionTag, ActionBase, Tag)
};

/// Goes on from the first mark of its tag.
class ActionGotoTag : public ActionTag {
public:
    using ActionTag::ActionTag;

    DESCRIBE(ActionGotoTag, ActionTag)
};

/// Waits: a fixed time, or a random one between two bounds. Seconds.
class ActionDelayTime : public ActionBase {
public:
    using ActionBase::ActionBase;

    /// "延迟时间：[1.5]秒".
    std::string Label() const override;

    bool IsRandomTime = false;
    float DelayTime = 0;
    float DelayTimeMin = 0;
    float DelayTimeMax = 0;

    DESCRIBE(ActionDelayTime, ActionBase, IsRandomTime, DelayTime, DelayTimeMin, DelayTimeMax)
};

/// Waits by an execution of its own; it runs for a behaviour.
class Action_WaitTime : public ActionBase {
public:
    Action_WaitTime();

    float mWaitTime = 0;

    DESCRIBE(Action_WaitTime, ActionBase, mWaitTime)
};

} // namespace paddock::inline Velmo::Combat

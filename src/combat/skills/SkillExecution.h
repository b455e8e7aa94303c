#pragma once

#include <memory>

#include "combat/executions/ExecutionEntity.h"
#include "engine/core/Math.h"

namespace paddock {
class SkillDataObject;
}

namespace paddock::inline Velmo::Combat {

class DamageRangeConfig;
class EventData;
class SkillAbilityEntity;

/// One cast of a skill, a child of the casting unit woken with the skill's ability. It plays the skill's sound and
/// release effect, restarts the cooldown and then runs the template's own work, which a derived execution supplies.
/// Its flag is false unless `FinishedAction` completed it before the end.
class SkillExecution : public ExecutionEntity {
public:
    void Awake(std::any initData) override;
    void OnDestroy() override;
    void Executing() override;

    virtual void PlayAnimation() {}
    virtual void SkillExecuting() {}
    virtual void InputAttack() {}
    virtual void InputSkill(const SkillDataObject&) {}

    /// Runs the after-phase and ends the execution; once, and only while it runs.
    void EndExecuteWithSkillAfter();
    /// Completes the flag with true; a later end leaves it so.
    void FinishedAction();
    /// The execution of an action list for this cast, not yet begun: a single action's own, else the list's runner;
    /// null, with a warning, for an empty list.
    ExecutionEntity* CreateEventExecution(const EventData& eventData, UnitEntity* executor, UnitEntity* targetUnit,
                                          Vec3 targetPosition);
    /// Hooks for what comes before and after the work itself; they complete at once.
    virtual Flag WaitSkillBefore() { return {}; }
    virtual Flag WaitSkillAfter() { return {}; }
    virtual void ShowDamageRange(Vec3 /*position*/, float /*rotation*/, const DamageRangeConfig&) {}

    SkillAbilityEntity* mSkillAbility() const { return mAbility; }
    std::shared_ptr<const SkillDataObject> mSkillData() const;

    UnitEntity* mInputTarget = nullptr;
    Vec3 mInputPoint{};
    bool mIsInSkillAfter = false;

private:
    Async Cast();
    Async AfterPhase();

    SkillAbilityEntity* mAbility = nullptr;
};

/// Casts the framework's action-list template: runs the list and ends when it has.
class SkillExecution_ActionList final : public SkillExecution {
public:
    void Awake(std::any initData) override;
    void OnDestroy() override;
    void SkillExecuting() override;

    std::shared_ptr<const class SkillConfig_ActionList> mSkillConfig;
    ExecutionEntity* mCurExecutionEntity = nullptr;

private:
    Async RunList();
};

} // namespace paddock::inline Velmo::Combat

#pragma once

#include <memory>

#include "combat/executions/ExecData.h"
#include "combat/executions/ExecutionEntity.h"

namespace paddock {
class SkillDataObject;
}

namespace paddock::inline Velmo::Combat {

class Action_WaitTime;

/// The execution of an action. Woken with an `ExecutionIncomingData`; this one ends as soon as it runs.
class ActionExecutionEntity : public ExecutionEntity {
public:
    void Awake(std::any initData) override;
    void Executing() override { EndExecute(); }

    virtual void InputAttack() {}
    virtual void InputSkill(const SkillDataObject&) {}

    const ExecutionIncomingData& mData() const { return mIncoming; }
    const ExecData& mExecData() const { return mIncoming.mExecData; }

private:
    ExecutionIncomingData mIncoming;
};

/// The base of actions that move their executor: the unit's one move in progress, stepped by the battle's fixed step.
class ActionMotionExecutionEntity : public ActionExecutionEntity {
public:
    /// Stops the executor's present move and takes its place.
    Flag BeginExecute() override;
    void OnDestroy() override;

    virtual void FixedUpdate(float) {}
};

/// Waits its time of the entity's update time, then ends.
class ActionExecution_WaitTime final : public ActionExecutionEntity {
public:
    void Executing() override;

    std::shared_ptr<const Action_WaitTime> mActionData() const;

private:
    Async Wait(float seconds);
};

} // namespace paddock::inline Velmo::Combat

#pragma once

#include <memory>

#include "combat/assets/BehaviorConfig.h"
#include "combat/executions/ExecData.h"
#include "combat/executions/ExecutionEntity.h"

namespace paddock::inline Velmo::Combat {

/// The running side of a behaviour.
class BehaviorExecutionEntity : public ExecutionEntity {
public:
    const ExecutionIncomingData& mExecutionIncomingData() const;
    std::shared_ptr<const BehaviorBase> mBehaviorBase() const;
    const ExecData& mExecData() const;
};

class BehaviorNormalExecution final : public BehaviorExecutionEntity {
public:
    std::shared_ptr<const BehaviorNormal> mBehaviorData() const;

    /// The action or list this behaviour waits for.
    ExecutionEntity* mCurExecutionEntity = nullptr;

protected:
    void Executing() override;
    void OnDestroy() override;

private:
    /// Begins the current execution and ends this one when it ends.
    Async WaitEnd();

    bool mDestroying = false;
};

} // namespace paddock::inline Velmo::Combat

/*
 * Gives executions their default start and finish; finishing marks the execution done before
 * telling its owner.
 */
#include "battle/units/BattleExecution.h"

#include "engine/core/Log.h"

namespace paddock {

void BattleExecution::StartExecution() {
    Log::Debug("StartExecution StartExecution StartExecution StartExecution");
}

void BattleExecution::FinishExecution() {
    mIsFinish = true;
    // Calls a copy, so the callable stays alive even if the callback replaces or clears the
    // member.
    if (const std::function<void()> callback = mFinishExecutionCallback)
        callback();
}

} // namespace paddock

/*
 * Carries an execution from its begin call to its destruction: the begin call creates the flag
 * source, a scheduled callback starts the run, and destruction answers a flag still waiting.
 */
#include "combat/executions/ExecutionEntity.h"

#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {

Flag ExecutionEntity::BeginExecute() {
    mIsInited = true;
    mCompletionTask.emplace();
    StartScheduler(
        [this] {
            // EndExecute clears this, so a callback arriving after an early end runs nothing.
            if (!mIsInited)
                return;
            mIsEnded = false;
            Executing();
        },
        0, 0);
    return mCompletionTask->GetFlag();
}

void ExecutionEntity::EndExecute() {
    if (!mIsInited)
        return;
    mIsEnded = true;
    mIsInited = false;
    Destroy(this);
}

void ExecutionEntity::OnDestroy() {
    if (IsDisposed) {
        Log::Warning("重复销毁执行器");
        return;
    }
    mIsEnded = true;
    // Waiters resume inside this call, while the entity is not yet disposed.
    std::optional<FlagSource> completion = std::exchange(mCompletionTask, std::nullopt);
    // Empty when never begun, or when FinishedAction has already answered.
    if (completion)
        completion->TrySetResult(false);
}

} // namespace paddock::inline Velmo::Combat

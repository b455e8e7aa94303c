#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/executions/ExecData.h"
#include "combat/executions/ExecutionEntity.h"

namespace paddock::inline Velmo::Combat {

class ActionBase;
class ActionExecutionEntity;
class EventData;

/// Runs one action list for one occasion: an action at a time, in order, awaiting those that ask for it; a jump
/// restarts from its mark, a delay waits on this execution's update time.
///
/// A jump made with nothing waited for since the previous one goes on at the next update, so a list that loops
/// without a delay runs one lap a tick instead of holding the tick for ever.
class EventExecution : public ExecutionEntity {
public:
    const ExecutionIncomingData& mExecutionIncomingData() const;
    /// Null when the incoming configuration is not a list.
    std::shared_ptr<const EventData> mEventData() const;
    const ExecData& mExecData() const;

    /// Continues at the first mark of that name in the list as it was when the run began; false when there is none.
    bool GotoTag(const std::string& tag);

    std::vector<std::shared_ptr<ActionBase>> mActionList;
    std::vector<std::shared_ptr<ActionBase>> mActionListBak;
    ActionExecutionEntity* mCurActionExecution = nullptr;

protected:
    void OnDestroy() override;
    void Executing() override;

private:
    /// Runs actions until one must be waited for or the list ends.
    void ExecNextAction();
    /// Starts the first action. Answers true when it is over already and the next may follow at once.
    bool ExecAction(const std::shared_ptr<ActionBase>& action);
    void FinishAction(const std::shared_ptr<ActionBase>& action);
    Async AwaitAction(Flag ended, std::shared_ptr<ActionBase> action);
    void ResumeLater(const std::shared_ptr<ActionBase>& action, float seconds);

    bool mWaitedSinceJump = false;
    bool mStepping = false;
    bool mFinishedInline = false;
    bool mDestroying = false;
};

} // namespace paddock::inline Velmo::Combat

/*
 * Works through a list by taking actions off the front of `mActionList`, while `mActionListBak`
 * keeps the whole list for jumps. `ExecNextAction` loops as long as actions are over at once and
 * leaves when one has to be waited for. A timer or a coroutine later calls `FinishAction`, which
 * drops that action and enters the loop again. `mStepping` says that the loop is already on the
 * stack, so a finish that arrives inside it is only noted in `mFinishedInline`.
 */
#include "combat/actions/EventExecution.h"

#include <any>

#include "combat/actions/ActionBase.h"
#include "combat/actions/ActionExecutionEntity.h"
#include "combat/actions/EventData.h"
#include "engine/core/Log.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock::inline Velmo::Combat {

const ExecutionIncomingData& EventExecution::mExecutionIncomingData() const {
    // Throws `std::bad_any_cast` when the entity was created with another type of argument.
    return std::any_cast<const ExecutionIncomingData&>(InitData());
}

std::shared_ptr<const EventData> EventExecution::mEventData() const {
    return std::dynamic_pointer_cast<const EventData>(mExecutionIncomingData().mIncomingData);
}

const ExecData& EventExecution::mExecData() const {
    return mExecutionIncomingData().mExecData;
}

void EventExecution::Executing() {
    // Without a list, a fresh run has no actions and ends at once.
    if (const std::shared_ptr<const EventData> list = mEventData())
        mActionList = list->ActionList;
    mActionListBak = mActionList;
    mWaitedSinceJump = false;
    ExecNextAction();
}

void EventExecution::ExecNextAction() {
    if (mStepping)
        return;
    mStepping = true;
    // A loop instead of recursion, so a long row of instant actions does not deepen the stack.
    while (true) {
        if (mActionList.empty() || mIsEnded) {
            mStepping = false;
            EndExecute();
            return;
        }
        const std::shared_ptr<ActionBase> action = mActionList.front();
        bool over = false;
        try {
            mFinishedInline = false;
            over = ExecAction(action) || mFinishedInline;
        } catch (const std::exception& error) {
            // One failing action ends the whole run; those after it are not tried.
            Log::Error("执行动作出错: {}", error.what());
            mStepping = false;
            EndExecute();
            return;
        }
        if (!over) {
            // Set by a jump that is put off too, so the jump after it goes on at once.
            mWaitedSinceJump = true;
            mStepping = false;
            return;
        }
        if (!mActionList.empty() && mActionList.front() == action)
            mActionList.erase(mActionList.begin());
        mCurActionExecution = nullptr;
    }
}

bool EventExecution::ExecAction(const std::shared_ptr<ActionBase>& action) {
    if (const auto* jump = dynamic_cast<const ActionGotoTag*>(action.get())) {
        if (!GotoTag(jump->Tag)) {
            Log::Warning("跳转标签失败:{}", jump->Tag);
            // A jump without a mark counts as over: it is dropped and the list goes on behind it.
            return true;
        }
        // The jump leads the new list until it is taken off as finished. From [A, mark, B, jump]
        // the list becomes [jump, mark, B] and then [mark, B].
        mActionList.insert(mActionList.begin(), action);
        if (mWaitedSinceJump) {
            mWaitedSinceJump = false;
            return true;
        }
        ResumeLater(action, 0);
        return false;
    }
    if (dynamic_cast<const ActionTag*>(action.get()))
        return true;
    if (const auto* delay = dynamic_cast<const ActionDelayTime*>(action.get())) {
        const float seconds = delay->IsRandomTime ? RandomHelper::RandomRange(delay->DelayTimeMin, delay->DelayTimeMax)
                                                  : delay->DelayTime;
        ResumeLater(action, seconds);
        return false;
    }
    ActionExecutionEntity* execution = action->CreateExecution(mExecData());
    mCurActionExecution = execution;
    if (!action->mWaitEnd) {
        execution->BeginExecute();
        // Nobody waits for this execution, so it is let go here and destroying the list will not
        // end it.
        mCurActionExecution = nullptr;
        return true;
    }
    StartRoutine(AwaitAction(execution->BeginExecute(), action));
    return false;
}

Async EventExecution::AwaitAction(Flag ended, std::shared_ptr<ActionBase> action) {
    co_await ended;
    FinishAction(action);
}

void EventExecution::ResumeLater(const std::shared_ptr<ActionBase>& action, float seconds) {
    // The timer goes with this execution, so a run that is ended meanwhile never resumes.
    StartSchedulerOnce([this, action] { FinishAction(action); }, seconds);
}

void EventExecution::FinishAction(const std::shared_ptr<ActionBase>& action) {
    if (IsDisposed || mDestroying)
        return;
    // The loop is still inside `ExecAction` for this action and will erase it itself; going on
    // from here would step the list twice.
    if (mStepping) {
        mFinishedInline = true;
        return;
    }
    if (!mActionList.empty() && mActionList.front() == action)
        mActionList.erase(mActionList.begin());
    mCurActionExecution = nullptr;
    ExecNextAction();
}

bool EventExecution::GotoTag(const std::string& tag) {
    auto mark = std::ranges::find_if(mActionListBak, [&](const std::shared_ptr<ActionBase>& action) {
        const auto* tagged = dynamic_cast<const ActionTag*>(action.get());
        // A jump is an `ActionTag` as well and carries the same tag. Kind number 0 admits the mark
        // and rejects the jump, whose number is 1.
        return tagged && action->ActionType() == 0 && tagged->Tag == tag;
    });
    if (mark == mActionListBak.end())
        return false;
    const int64_t markId = (*mark)->UniqueId;
    auto from = std::ranges::find_if(mActionListBak, [&](const auto& action) { return action->UniqueId == markId; });
    mActionList.assign(from, mActionListBak.end());
    return true;
}

void EventExecution::OnDestroy() {
    if (mDestroying)
        return;
    // Ending the current action completes its flag, which calls back here before this entity is disposed.
    mDestroying = true;
    // Emptied before the current action is ended, so nothing is left to run.
    mActionList.clear();
    if (ActionExecutionEntity* current = std::exchange(mCurActionExecution, nullptr))
        current->EndExecute();
    ExecutionEntity::OnDestroy();
}

} // namespace paddock::inline Velmo::Combat

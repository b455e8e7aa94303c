/*
 * Runs coroutines on behalf of their owners, frame by frame. Start runs a task at once up to its
 * first wait. Park then stores the innermost waiting coroutine with its condition and phase, and a
 * Resume for that phase tests the condition and carries on from there. Routines that end stay in
 * the list, marked, until Resume removes them.
 */
#include "engine/core/Routines.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace paddock {

struct RoutineState {
    /// Its frames cannot be destroyed from inside, so a routine that is executing is dropped at its next wait.
    void End() {
        ended = true;
        if (executing)
            return;
        isOver = nullptr;
        task = {};
    }

    // Only compared after Start, never dereferenced; the log takes the class name from ownerType.
    const Object* owner = nullptr;
    const std::type_info* ownerType = nullptr;
    Task<> task;
    std::coroutine_handle<> innermost;
    std::function<bool()> isOver;
    Wait::Phase phase = Wait::Phase::AfterUpdates;
    bool executing = false;
    bool ended = false;
};

namespace {

/// Frame lengths are floats, so sixty of them may fall a hair short of a second.
constexpr double kTimeTolerance = 1e-5;

Wait WaitOn(double (Clock::*time)() const, float seconds) {
    const Clock& clock = Clock::Get();
    return Wait([&clock, time, frame = clock.Frame(), end = (clock.*time)() + seconds - kTimeTolerance] {
        // The frame must change too, so even a wait of zero seconds lasts until a later frame.
        return clock.Frame() > frame && (clock.*time)() >= end;
    });
}

} // namespace

bool Routine::IsRunning() const {
    const auto state = mState.lock();
    return state && !state->ended;
}

void Routine::Stop() {
    if (const auto state = mState.lock())
        state->End();
}

void Wait::Park(RoutineState& routine, std::coroutine_handle<> waiter) {
    routine.innermost = waiter;
    routine.isOver = std::move(mIsOver);
    routine.phase = mPhase;
}

Wait NextFrame() {
    return UnscaledSeconds(0);
}

Wait EndOfFrame() {
    return Wait([] { return true; }, Wait::Phase::EndOfFrame);
}

Wait Seconds(float seconds) {
    return WaitOn(&Clock::Time, seconds);
}

Wait UnscaledSeconds(float seconds) {
    return WaitOn(&Clock::UnscaledTime, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait Finished(Routine routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

Routines::~Routines() {
    for (size_t i = 0; i < mRunning.size(); ++i)
        mRunning[i]->End();
}

Routine Routines::Start(const Object& owner, Task<> task) {
    const auto routine = std::make_shared<RoutineState>();
    routine->owner = &owner;
    routine->ownerType = &typeid(owner);
    routine->innermost = task.mFrame;
    task.mFrame.promise().routine = routine.get();
    routine->task = std::move(task);
    // Listed before it first runs, so that a StopAllOf called from inside the task finds it.
    mRunning.push_back(routine);
    Continue(*routine);
    return Routine(routine);
}

void Routines::StopAllOf(const Object& owner) {
    for (size_t i = 0; i < mRunning.size(); ++i) {
        if (mRunning[i]->owner == &owner)
            mRunning[i]->End();
    }
}

void Routines::Resume(Wait::Phase phase) {
    // The count is taken once: routines started during the pass have already run to their first
    // wait and get their next turn in a later pass.
    for (size_t i = 0, count = mRunning.size(); i < count; ++i) {
        RoutineState& routine = *mRunning[i];
        if (!routine.ended && routine.phase == phase)
            Continue(routine);
    }
    std::erase_if(mRunning, [](const auto& routine) { return routine->ended; });
}

void Routines::Continue(RoutineState& routine) {
    routine.executing = true;
    try {
        // A new routine has no condition and starts right away. The second look at ended covers a
        // condition that stops its own routine.
        if (!routine.isOver || (routine.isOver() && !routine.ended))
            routine.innermost.resume();
        if (routine.task.mFrame.done()) {
            routine.ended = true;
            routine.task.await_resume();
        }
    } catch (const std::exception& error) {
        routine.ended = true;
        Log::Failure("a routine of " + TypeName(*routine.ownerType), error);
    }
    routine.executing = false;
    // A Stop during execution only set the mark, so the frames are destroyed here, once nothing
    // runs inside them.
    if (routine.ended)
        routine.End();
}

} // namespace paddock

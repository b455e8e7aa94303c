#include "combat/entities/Async.h"

#include <algorithm>

#include "combat/entities/Entity.h"
#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {

Flag::Awaiter::~Awaiter() {
    // A routine freed while it waited must not be resumed later.
    if (mState && mWaiter)
        std::erase(mState->waiters, mWaiter);
}

void Flag::Awaiter::Park(std::coroutine_handle<> waiter) {
    mWaiter = waiter;
    mState->waiters.push_back(waiter);
}

Flag FlagSource::GetFlag() const {
    return Flag(mState);
}

bool FlagSource::TrySetResult(bool result) {
    const std::shared_ptr<FlagState> state = mState;
    if (state->result)
        return false;
    state->result = result;
    // One at a time from the list itself: a waiter that runs may free others, which then leave the list unresumed.
    while (!state->waiters.empty()) {
        const std::coroutine_handle<> waiter = state->waiters.front();
        state->waiters.erase(state->waiters.begin());
        Async::Resume(waiter);
    }
    return true;
}

Async AsyncPromise::get_return_object() {
    return Async(Async::Handle::from_promise(*this));
}

void AsyncPromise::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Failure("a battle routine", error);
    }
}

void Async::Resume(std::coroutine_handle<> waiter) {
    Handle routine = Handle::from_address(waiter.address());
    AsyncPromise& promise = routine.promise();
    promise.running = true;
    routine.resume();
    promise.running = false;
    if (routine.done()) {
        if (!promise.orphaned)
            promise.owner->ForgetRoutine(routine);
        // Whoever waits for the routine hears of its end after its frame has gone.
        FlagSource finished = promise.finished;
        const bool failed = promise.failed;
        routine.destroy();
        finished.TrySetResult(!failed);
    } else if (promise.orphaned) {
        routine.destroy();
    }
}

} // namespace paddock::inline Velmo::Combat

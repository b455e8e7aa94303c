#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace paddock::inline Velmo::Combat {

class Entity;
class Async;
struct AsyncPromise;

/// The state that a flag and its source share: the answer once there is one, and the routines waiting for it.
struct FlagState {
    std::optional<bool> result;
    std::vector<std::coroutine_handle<>> waiters;
};

/// An answer that comes later, such as whether an execution finished: awaited by routines, read by anyone.
/// A flag that belongs to no source reads false at once.
class Flag {
public:
    Flag() = default;
    explicit Flag(std::shared_ptr<FlagState> state) : mState(std::move(state)) {}

    bool IsCompleted() const { return !mState || mState->result.has_value(); }
    /// False until completed.
    bool Result() const { return mState && mState->result.value_or(false); }

    /// What a routine awaits. A routine destroyed while it waits takes itself off the list.
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<FlagState> state) : mState(std::move(state)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();

        bool await_ready() const noexcept { return !mState || mState->result.has_value(); }
        /// Only the battle's own routines wait for flags, since resuming one may free it.
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) {
            static_assert(std::is_same_v<Promise, AsyncPromise>, "only an Async routine may wait for a flag");
            Park(waiter);
        }
        bool await_resume() const noexcept { return mState && mState->result.value_or(false); }

    private:
        void Park(std::coroutine_handle<> waiter);

        std::shared_ptr<FlagState> mState;
        std::coroutine_handle<> mWaiter;
    };
    Awaiter operator co_await() const { return Awaiter(mState); }

private:
    std::shared_ptr<FlagState> mState;
};

/// Completes a flag once; later answers are ignored. Waiters resume at once, inside the call that completes it.
class FlagSource {
public:
    FlagSource() : mState(std::make_shared<FlagState>()) {}

    Flag GetFlag() const;
    bool IsCompleted() const { return mState->result.has_value(); }
    /// False when it was already complete.
    bool TrySetResult(bool result);

private:
    std::shared_ptr<FlagState> mState;
};

/// A routine of the battle, started by an entity with `StartRoutine` and owned by it: it runs at once as far as its
/// first wait, is resumed by the timers and flags it waits for, and goes with its entity, wherever it was waiting.
/// A failure inside it is logged and ends it.
///
/// Like every coroutine it outlives the call that made it: take parameters by value, never capture in a lambda.
struct AsyncPromise {
    Async get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Entity* owner = nullptr;
    /// Completes when the routine stops by itself: true at its end, false when it failed.
    FlagSource finished;
    bool failed = false;
    bool running = false;
    /// Its owner went while it ran; it is freed as soon as it stops.
    bool orphaned = false;
};

class Async {
public:
    using promise_type = AsyncPromise;
    using Handle = std::coroutine_handle<AsyncPromise>;

    /// Resumes a routine that waited, and frees it if it has ended or lost its owner meanwhile.
    static void Resume(std::coroutine_handle<> waiter);

    Async(Async&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Async& operator=(Async&&) = delete;
    ~Async() {
        if (mFrame)
            mFrame.destroy();
    }

private:
    friend class Entity;
    friend struct AsyncPromise;
    explicit Async(Handle frame) : mFrame(frame) {}
    Handle Release() { return std::exchange(mFrame, {}); }

    Handle mFrame;
};

} // namespace paddock::inline Velmo::Combat

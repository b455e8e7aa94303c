#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace paddock {

struct RoutineState;

/// A handle to a routine that `Object::Run` started. Dropping it leaves the routine running.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::weak_ptr<RoutineState> state) : mState(std::move(state)) {}

    bool IsRunning() const;

    /// A routine that stops itself carries on as far as its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> mState;
};

/// What every task's frame holds: the routine it runs in, who waits for it, and how it failed.
struct TaskFrame {
    struct Finish : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().waiter;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* routine = nullptr;
    std::coroutine_handle<> waiter = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct TaskResult : TaskFrame {
    void return_value(T result) { value = std::move(result); }

    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskFrame {
    void return_void() {}
};

/// Work that spans frames. It does nothing until it is given to `Object::Run` or awaited by another task.
///
/// A task outlives the call that made it: take parameters by value, and write it as a function or a member, never as
/// a lambda with captures.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(mFrame, other.mFrame);
        return *this;
    }
    ~Task() {
        if (mFrame)
            mFrame.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> waiter) noexcept {
        mFrame.promise().routine = waiter.promise().routine;
        mFrame.promise().waiter = waiter;
        return mFrame;
    }

    T await_resume() {
        if (mFrame.promise().error)
            std::rethrow_exception(mFrame.promise().error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*mFrame.promise().value);
    }

private:
    friend class Routines;

    explicit Task(std::coroutine_handle<promise_type> frame) : mFrame(frame) {}

    std::coroutine_handle<promise_type> mFrame;
};

/// Something for a task to `co_await`; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Phase { AfterUpdates, EndOfFrame };

    explicit Wait(std::function<bool()> isOver, Phase phase = Phase::AfterUpdates)
        : mIsOver(std::move(isOver)), mPhase(phase) {}

    bool await_ready() const { return mPhase == Phase::AfterUpdates && mIsOver(); }
    void await_resume() const noexcept {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Park(*waiter.promise().routine, waiter);
    }

private:
    void Park(RoutineState& routine, std::coroutine_handle<> waiter);

    std::function<bool()> mIsOver;
    Phase mPhase;
};

Wait NextFrame();

/// Until this frame's layout has settled.
Wait EndOfFrame();

/// Seconds of play, and at least one frame.
Wait Seconds(float seconds);

/// Like `Seconds`, whatever the time scale.
Wait UnscaledSeconds(float seconds);

/// Asks once a frame; does not wait at all if the condition already holds.
Wait Until(std::function<bool()> condition);

Wait Finished(Routine routine);

} // namespace paddock

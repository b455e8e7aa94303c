#pragma once

#include <chrono>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

namespace paddock {

/// A result that is on its way. Dropping it never waits for the work, so it cannot hold up quitting.
template <class T>
class Pending {
public:
    /// Runs `work` on a thread of its own. The work must own all that it touches: it may outlive everything else.
    template <class Work>
    static Pending InBackground(Work work) {
        std::packaged_task<T()> task(std::move(work));
        Pending pending(task.get_future());
        std::thread(std::move(task)).detach();
        return pending;
    }

    static Pending Ready(T result) {
        std::promise<T> promise;
        promise.set_value(std::move(result));
        return Pending(promise.get_future());
    }

    /// False again once the result has been taken.
    bool IsReady() const {
        return mResult.valid() && mResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    /// The result, or what the work threw. Call it once, when IsReady; called earlier it blocks.
    T Take() { return mResult.get(); }

private:
    explicit Pending(std::future<T> result) : mResult(std::move(result)) {}

    std::future<T> mResult;
};

} // namespace paddock

/*
 * Runs timers off the frame update and ties message subscriptions to the component. Each frame
 * adds the elapsed time to every timer, then fires those that have reached their interval, and a
 * fired timer restarts or leaves the list before its action runs. Waiting for a time is a one-shot
 * timer that sets a flag, which a coroutine polls.
 */
#include "framework/CustomBehaviour.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/MessageManager.h"

namespace paddock {

REGISTER_CLASS(CustomBehaviour)

namespace {

struct SchedulerIds {
    std::int64_t UniqueID = 1;
};

Task<bool> WaitFor(std::shared_ptr<const bool> flag) {
    co_await Until([flag] { return *flag; });
    co_return true;
}

} // namespace

Task<bool> CustomBehaviour::WaitAsync(float time) {
    // The timer and the coroutine share ownership of the flag, so it stays valid whichever of them
    // goes first.
    const auto fired = std::make_shared<bool>(false);
    StartSchedulerOnce([fired] { *fired = true; }, time);
    return WaitFor(fired);
}

void CustomBehaviour::FrameTick() {
    // Callbacks add and remove timers, so the due ones are gathered first.
    std::vector<std::pair<std::int64_t, std::shared_ptr<SchedulerItem>>> due;
    for (const auto& [id, item] : mSchedulerList) {
        item->mTime += DeltaTime();
        if (item->mTime >= item->mIntervalTime)
            due.emplace_back(id, item);
    }
    for (const auto& [id, item] : due)
        Fire(id, *item);
}

void CustomBehaviour::Fire(std::int64_t schedulerId, SchedulerItem& item) {
    // Any overshoot is dropped: with an interval of 1 and 1.3 on the clock, the next call is a
    // full second away.
    item.mTime = 0;
    // A count of 3 goes to 2, then 1, and the third call removes the timer. A negative count
    // matches neither branch and repeats.
    if (item.mLoopTimes > 1)
        --item.mLoopTimes;
    else if (item.mLoopTimes >= 0)
        RemoveScheduler(schedulerId);

    try {
        // A throw is caught here so that the other due timers still fire.
        if (item.mAction)
            item.mAction();
    } catch (const std::exception& error) {
        Log::Error("Update Exception");
        Log::Failure("a timer of " + GetNode().Path(), error);
    }
}

std::int64_t CustomBehaviour::StartScheduler(std::function<void()> action, float intervalTime, int loopTimes) {
    const std::int64_t id = ++Single<SchedulerIds>().UniqueID;
    mSchedulerList[id] = std::make_shared<SchedulerItem>(SchedulerItem{intervalTime, 0, loopTimes, std::move(action)});
    return id;
}

std::int64_t CustomBehaviour::StartSchedulerOnce(std::function<void()> action, float intervalTime) {
    return StartScheduler(std::move(action), intervalTime, 0);
}

void CustomBehaviour::RemoveScheduler(std::int64_t schedulerId) {
    mSchedulerList.erase(schedulerId);
}

void CustomBehaviour::RemoveAllScheduler() {
    mSchedulerList.clear();
}

void CustomBehaviour::Listen(std::string_view route, std::function<void()> callback) {
    Listen(route, [callback = std::move(callback)](const Value&) { callback(); });
}

void CustomBehaviour::Listen(std::string_view route, std::function<void(const Value&)> callback) {
    MessageManager::Instance().Subscribe(route, *this, std::move(callback));
}

} // namespace paddock

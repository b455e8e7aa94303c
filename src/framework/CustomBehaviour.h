#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "framework/Value.h"

namespace paddock {

/// The base of most of the game's components. It adds timers, which stand still while the object is hidden and end
/// with it, and bus subscriptions that end with it.
class CustomBehaviour : public Component {
public:
    /// Stands for "no timer"; real ids are positive.
    static constexpr std::int64_t kNoScheduler = -1;

    /// Completes after `time` seconds on this object's timers, and never if the object goes first.
    Task<bool> WaitAsync(float time);

protected:
    /// The work of a frame. An override calls this first, or its timers never fire.
    virtual void FrameTick();

    /// Calls `action` every `intervalTime` seconds, at most once a frame: without end for a negative `loopTimes`,
    /// once for 0, and otherwise that many times.
    std::int64_t StartScheduler(std::function<void()> action, float intervalTime, int loopTimes = -1);
    std::int64_t StartSchedulerOnce(std::function<void()> action, float intervalTime);

    /// A timer that is removed by another timer's callback still fires in that frame if it is due.
    void RemoveScheduler(std::int64_t schedulerId);
    void RemoveAllScheduler();

    /// Calls `action(data...)` after `time` seconds.
    template <class... Data>
    void InvokeDelay(std::type_identity_t<std::function<void(Data...)>> action, float time, Data... data) {
        if (action)
            StartSchedulerOnce([action = std::move(action), data...] { action(data...); }, time);
    }

    /// Hears a route of the message bus for as long as this object lives, shown or hidden.
    void Listen(std::string_view route, std::function<void()> callback);
    void Listen(std::string_view route, std::function<void(const Value&)> callback);

private:
    struct SchedulerItem {
        float mIntervalTime;
        float mTime;
        int mLoopTimes;
        std::function<void()> mAction;
    };

    void Update() final { FrameTick(); }
    void Fire(std::int64_t schedulerId, SchedulerItem& item);

    std::map<std::int64_t, std::shared_ptr<SchedulerItem>> mSchedulerList;

    DESCRIBE(CustomBehaviour, Component)
};

} // namespace paddock

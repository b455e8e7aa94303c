#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace paddock {

/// Anything that a `Ref` can point at and that routines and tweens can belong to: nodes, components, and plain
/// objects that need the same.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Runs `task` up to its first wait inside this call, and on from there each frame for as long as this object
    /// lives, shown or hidden. An error ends the routine and is logged.
    Routine Run(Task<> task);

    /// Calls `action` after so many seconds of play, unless it is stopped or this object goes first.
    Routine After(float seconds, std::function<void()> action);

    void StopRoutines();

    /// Wraps a callback that captures `this` so that it does nothing once this object has gone.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... args) {
            if (!life.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    std::weak_ptr<void> Life() const { return mLife; }

protected:
    /// Empties every handle to this object and ends its routines, ahead of its memory being freed.
    void Expire();

private:
    std::shared_ptr<void> mLife = std::make_shared<char>();
    bool mHasRoutines = false;
};

} // namespace paddock

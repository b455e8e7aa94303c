#pragma once

#include <functional>
#include <utility>

namespace paddock {

/// Calls a callback that may be absent. It is taken by value, so it may replace itself while it runs.
template <class Signature, class... Arguments>
void Notify(std::function<Signature> callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

} // namespace paddock

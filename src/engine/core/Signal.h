#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace paddock {

/// An event with any number of listeners, each of which belongs to an object and ends with it. Listeners may come and
/// go during delivery: it reaches those that were connected and still are.
template <class... Args>
class Signal {
public:
    void Connect(const Object& owner, std::function<void(Args...)> listener) {
        std::erase_if(mListeners, [](const auto& entry) { return !entry->owner; });
        mListeners.push_back(std::make_shared<Entry>(Entry{&owner, std::move(listener)}));
    }

    void Disconnect(const Object& owner) {
        for (const auto& entry : mListeners) {
            if (entry->owner == &owner)
                entry->owner = nullptr;
        }
    }

    void DisconnectAll() {
        for (const auto& entry : mListeners)
            entry->owner = nullptr;
    }

    void Emit(Args... args) const {
        for (const auto& entry : std::vector(mListeners)) {
            if (entry->owner)
                entry->listener(args...);
        }
    }

private:
    struct Entry {
        Ref<const Object> owner;
        std::function<void(Args...)> listener;
    };

    std::vector<std::shared_ptr<Entry>> mListeners;
};

} // namespace paddock

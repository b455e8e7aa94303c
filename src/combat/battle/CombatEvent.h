#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace paddock::inline Velmo::Combat {

/// An event that entities subscribe to. Entities are not scene objects, so a subscription is a number that its holder
/// hands back when it ends. Subscribers are called in subscription order; one added or removed during a call is
/// first heard, or last heard, by the next call.
template <class... Args>
class CombatEvent {
public:
    using Subscription = int64_t;

    Subscription Add(std::function<void(Args...)> subscriber) {
        mSubscribers.push_back(std::make_shared<Entry>(++mLastId, std::move(subscriber)));
        return mLastId;
    }

    /// An unknown subscription does nothing.
    void Remove(Subscription subscription) {
        for (const auto& entry : mSubscribers) {
            if (entry->id == subscription)
                entry->live = false;
        }
        std::erase_if(mSubscribers, [&](const auto& entry) { return entry->id == subscription; });
    }

    bool HasSubscribers() const { return !mSubscribers.empty(); }
    void Clear() { mSubscribers.clear(); }

    void Invoke(Args... args) const {
        for (const auto& entry : std::vector(mSubscribers)) {
            if (entry->live)
                entry->subscriber(args...);
        }
    }

private:
    struct Entry {
        Entry(Subscription id, std::function<void(Args...)> subscriber) : id(id), subscriber(std::move(subscriber)) {}
        Subscription id;
        std::function<void(Args...)> subscriber;
        bool live = true;
    };

    std::vector<std::shared_ptr<Entry>> mSubscribers;
    Subscription mLastId = 0;
};

} // namespace paddock::inline Velmo::Combat

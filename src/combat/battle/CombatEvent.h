#pragma once

#include <cstdint>
#include <functional>
#include <map>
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
        mSubscribers.emplace(++mLastId, std::make_shared<Entry>(std::move(subscriber)));
        return mLastId;
    }

    /// An unknown subscription does nothing.
    void Remove(Subscription subscription) {
        if (auto found = mSubscribers.find(subscription); found != mSubscribers.end()) {
            found->second->live = false;
            mSubscribers.erase(found);
        }
    }

    bool HasSubscribers() const { return !mSubscribers.empty(); }
    void Clear() { mSubscribers.clear(); }

    void Invoke(Args... args) const {
        std::vector<std::shared_ptr<Entry>> called;
        called.reserve(mSubscribers.size());
        for (const auto& [id, entry] : mSubscribers)
            called.push_back(entry);
        for (const auto& entry : called) {
            if (entry->live)
                entry->subscriber(args...);
        }
    }

private:
    struct Entry {
        explicit Entry(std::function<void(Args...)> subscriber) : subscriber(std::move(subscriber)) {}
        std::function<void(Args...)> subscriber;
        bool live = true;
    };

    // Numbers only grow, so the map's order is the order of subscription.
    std::map<Subscription, std::shared_ptr<Entry>> mSubscribers;
    Subscription mLastId = 0;
};

} // namespace paddock::inline Velmo::Combat

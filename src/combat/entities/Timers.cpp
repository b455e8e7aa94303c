/*
 * Keeps an entity's timers sorted by id, the lowest in mFirst and the rest in mRest, so a lookup
 * tests the first and then searches the list by halves.
 */
#include "combat/entities/Timers.h"

#include <algorithm>

namespace paddock::inline Velmo::Combat {

void TimerTable::Add(int64_t id, SchedulerItem item) {
    if (mCount == 0)
        mFirst = {id, std::move(item)};
    else
        mRest.push_back({id, std::move(item)});
    ++mCount;
}

bool TimerTable::Remove(int64_t id) {
    if (mCount == 0)
        return false;
    if (mFirst.mId == id) {
        if (mRest.empty()) {
            mFirst = {};
        } else {
            // Removing 3 from 3, 5, 9 moves 5 into mFirst and leaves 9 in the list.
            mFirst = std::move(mRest.front());
            mRest.erase(mRest.begin());
        }
        --mCount;
        return true;
    }
    const auto found = std::ranges::lower_bound(mRest, id, {}, &Entry::mId);
    if (found == mRest.end() || found->mId != id)
        return false;
    mRest.erase(found);
    --mCount;
    return true;
}

void TimerTable::Clear() {
    mFirst = {};
    mRest.clear();
    mCount = 0;
}

SchedulerItem* TimerTable::Find(int64_t id) {
    // An empty mFirst has id 0, so without this check a search for 0 would find it.
    if (mCount == 0)
        return nullptr;
    if (mFirst.mId == id)
        return &mFirst.mItem;
    const auto found = std::ranges::lower_bound(mRest, id, {}, &Entry::mId);
    return found != mRest.end() && found->mId == id ? &found->mItem : nullptr;
}

} // namespace paddock::inline Velmo::Combat

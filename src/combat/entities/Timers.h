#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace paddock::inline Velmo::Combat {

/// One timer: fires when `mTime` reaches `mIntervalTime`, then `mLoopTimes` more times (for ever when negative).
struct SchedulerItem {
    float mIntervalTime = 0;
    float mTime = 0;
    int mLoopTimes = 0;
    /// Shared with a tick's snapshot, so that a timer whose callback removes it still finishes the call. Null for a
    /// timer with nothing to call.
    std::shared_ptr<std::function<void()>> mAction;
};

/// An entity's timers in the order they were started, which is the order of their ids. Most entities that have a
/// timer have one, and thousands of them tick each frame: the first lies in the table itself, with the count and all
/// that a tick without a timer due reads, and only the rest in a list of their own.
class TimerTable {
public:
    struct Entry {
        int64_t mId = 0;
        SchedulerItem mItem;
    };

    bool empty() const { return mCount == 0; }
    size_t size() const { return mCount; }

    /// Adds a timer whose id is above every id in the table.
    void Add(int64_t id, SchedulerItem item);
    /// Whether there was a timer with the id.
    bool Remove(int64_t id);
    void Clear();
    SchedulerItem* Find(int64_t id);
    bool Contains(int64_t id) const { return const_cast<TimerTable*>(this)->Find(id) != nullptr; }

    /// Visits the timers in order; the visit may change their times, but not the table.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (mCount == 0)
            return;
        visit(mFirst);
        if (mCount > 1)
            for (Entry& entry : mRest)
                visit(entry);
    }

private:
    // The count first, then the first timer: a table of one is read within one cache line.
    size_t mCount = 0;
    Entry mFirst;
    std::vector<Entry> mRest;
};

} // namespace paddock::inline Velmo::Combat

#pragma once

#include <algorithm>
#include <map>
#include <queue>
#include <stdexcept>
#include <utility>
#include <vector>

namespace paddock {

/// Lists of values under keys kept in ascending order. Lists that fall empty are kept for the next new key.
template <class T, class K>
class MultiMap {
public:
    using List = std::vector<K>;

    std::map<T, List>& GetDictionary() { return mDictionary; }

    void Add(const T& t, K k) {
        if (!ContainsKey(t))
            mDictionary.emplace(t, FetchList());
        mDictionary.at(t).push_back(std::move(k));
    }

    /// The entry with the smallest key. Throws std::out_of_range when there is none.
    const std::pair<const T, List>& First() const {
        if (mDictionary.empty())
            throw std::out_of_range("the map is empty");
        return *mDictionary.begin();
    }

    const T& FirstKey() const { return First().first; }
    int Count() const { return static_cast<int>(mDictionary.size()); }

    /// Removes the first equal value, and the key with its last value.
    bool Remove(const T& t, const K& k) {
        if (!Contains(t, k))
            return false;
        List& list = mDictionary.at(t);
        list.erase(std::ranges::find(list, k));
        return !list.empty() || Remove(t);
    }

    bool Remove(const T& t) {
        auto entry = mDictionary.extract(t);
        if (entry)
            RecycleList(std::move(entry.mapped()));
        return !entry.empty();
    }

    /// The live list, or null.
    List* Item(const T& t) { return ContainsKey(t) ? &mDictionary.at(t) : nullptr; }

    List GetAll(const T& t) const { return ContainsKey(t) ? mDictionary.at(t) : List(); }
    K GetOne(const T& t) const {
        return ContainsKey(t) && !mDictionary.at(t).empty() ? mDictionary.at(t).front() : K();
    }
    bool Contains(const T& t, const K& k) const {
        return ContainsKey(t) && std::ranges::count(mDictionary.at(t), k) > 0;
    }
    bool ContainsKey(const T& t) const { return mDictionary.contains(t); }
    void Clear() { mDictionary.clear(); }

private:
    static constexpr size_t kMaxSpareLists = 101;

    List FetchList() {
        if (mQueue.empty())
            return {};
        List list = std::move(mQueue.front());
        mQueue.pop();
        return list;
    }

    void RecycleList(List list) {
        if (mQueue.size() < kMaxSpareLists) {
            list.clear();
            mQueue.push(std::move(list));
        }
    }

    std::map<T, List> mDictionary;
    std::queue<List> mQueue;
};

} // namespace paddock

#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace paddock {

/// A map that keeps its entries in the order they were added. Look-ups never insert. It is a plain list inside, which
/// suits the few dozen entries of the game's maps; adding or removing invalidates pointers to values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            Set(entry.first, entry.second);
    }

    /// Null when the key is absent.
    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : mEntries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    /// Throws when the key is absent.
    template <class K>
    const Value& At(const K& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("the map has no such key");
    }
    template <class K>
    Value& At(const K& key) {
        return const_cast<Value&>(std::as_const(*this).At(key));
    }

    /// A copy of the value, or `fallback` when the key is absent.
    template <class K>
    Value Get(const K& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    /// Replaces a value in its place, or adds it at the end.
    Value& Set(Key key, Value value) { return Ensure(std::move(key)) = std::move(value); }

    /// The key's value, added at the end as a default one if it is absent.
    Value& Ensure(Key key) {
        Value* value = Find(key);
        return value ? *value : mEntries.emplace_back(std::move(key), Value{}).second;
    }

    template <class K>
    bool Remove(const K& key) {
        const auto found = std::ranges::find_if(mEntries, [&](const Entry& entry) { return entry.first == key; });
        if (found == mEntries.end())
            return false;
        mEntries.erase(found);
        return true;
    }

    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    void clear() { mEntries.clear(); }
    bool operator==(const OrderedMap&) const = default;

private:
    template <class T>
    std::vector<T> Column(T Entry::* member) const {
        std::vector<T> column;
        column.reserve(size());
        for (const Entry& entry : mEntries)
            column.push_back(entry.*member);
        return column;
    }

    std::vector<Entry> mEntries;
};

} // namespace paddock

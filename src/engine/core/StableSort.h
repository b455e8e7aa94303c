#pragma once

#include <algorithm>
#include <functional>

namespace paddock {

/// Sorts a short list and keeps equals in their order. `std::stable_sort` would do, but in libstdc++ 12 it uses a
/// deprecated function, which Clang holds against the caller.
template <class List, class Less = std::ranges::less, class KeyOf = std::identity>
void StableSort(List& list, Less less = {}, KeyOf keyOf = {}) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        const auto place = std::ranges::upper_bound(list.begin(), next, std::invoke(keyOf, *next), less, keyOf);
        std::rotate(place, next, next + 1);
    }
}

} // namespace paddock

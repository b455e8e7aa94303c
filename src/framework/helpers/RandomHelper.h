#pragma once

#include <optional>
#include <span>
#include <vector>

namespace paddock {

/// The game's random draws, all from the one seedable source.
namespace RandomHelper {

/// `min` <= result < `max`; `min` when the two are equal.
int RandomRange(int min, int max);
/// `min` <= result <= `max`.
float RandomRange(float min, float max);

/// An element at an index in [`min`, `max`), where -1 stands for the list's size. An empty list gives `T{}`.
template <class T>
T RandomItem(const std::vector<T>& list, int min = 0, int max = -1) {
    if (list.empty()) {
        return T{};
    }
    return list.at(static_cast<size_t>(RandomRange(min, max == -1 ? static_cast<int>(list.size()) : max)));
}

/// The draw runs from 0 to the sum inclusive, so the first candidate has one chance more than its weight.
std::optional<size_t> DrawByWeight(std::span<const int> weights, bool skipZeroWeights);

/// Never picks a weight of 0, except that it answers 0 when there is nothing else.
int RandomWeightsIndex(const std::vector<int>& weightsList);

/// Unlike `RandomWeightsIndex`, this can pick a leading weight of 0. Lists of different lengths give `T{}`.
template <class T>
T RandomItemByWeights(const std::vector<T>& list, const std::vector<int>& weightsList) {
    if (list.size() != weightsList.size()) {
        return T{};
    }
    const std::optional<size_t> index = DrawByWeight(weightsList, false);
    return index ? list[*index] : T{};
}

/// A shuffled copy.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& listT) {
    std::vector<T> shuffled;
    shuffled.reserve(listT.size());
    for (const T& item : listT) {
        shuffled.insert(shuffled.begin() + RandomRange(0, static_cast<int>(shuffled.size()) + 1), item);
    }
    return shuffled;
}

} // namespace RandomHelper

namespace RandomData {

/// `wantNum` indices below `dataCount`, in drawing order. Without duplicates there are at most `dataCount` of them.
std::vector<int> RandomNum(int wantNum, int dataCount, bool duplicate = true);

} // namespace RandomData

} // namespace paddock

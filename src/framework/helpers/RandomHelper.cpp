/*
 * Draws numbers from the shared Random source, and builds weighted picks and index lists on the
 * integer range, whose upper bound is exclusive.
 */
#include "framework/helpers/RandomHelper.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

namespace paddock {

int RandomHelper::RandomRange(int min, int max) {
    return Random::Get().Range(min, max);
}

float RandomHelper::RandomRange(float min, float max) {
    return Random::Get().Range(min, max);
}

std::optional<size_t> RandomHelper::DrawByWeight(std::span<const int> weights, bool skipZeroWeights) {
    const int64_t sum = std::accumulate(weights.begin(), weights.end(), int64_t{0});
    int64_t draw = RandomRange(0, ToInt(static_cast<double>(sum + 1)));
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 0, 2, 3 the draw is 0 to 5. Skipping zeros, 0 to 2 pick index 1 and 3 to 5
        // pick index 2; otherwise a draw of 0 picks index 0.
        if (weights[i] >= draw && !(skipZeroWeights && weights[i] == 0))
            return i;
        draw -= weights[i];
    }
    // Happens for an empty list, or when zeros are skipped and there is nothing else.
    return std::nullopt;
}

int RandomHelper::RandomWeightsIndex(const std::vector<int>& weightsList) {
    return static_cast<int>(DrawByWeight(weightsList, true).value_or(0));
}

std::vector<int> RandomData::RandomNum(int wantNum, int dataCount, bool duplicate) {
    // Without this cap the loop would never end once every distinct index was drawn. It also
    // brings the count to 0 or less when there is no data.
    if (!duplicate || dataCount <= 0)
        wantNum = std::min(wantNum, dataCount);
    std::vector<int> drawn;
    while (std::ssize(drawn) < wantNum) {
        const int index = RandomHelper::RandomRange(0, dataCount);
        if (duplicate || std::ranges::count(drawn, index) == 0)
            drawn.push_back(index);
    }
    return drawn;
}

} // namespace paddock

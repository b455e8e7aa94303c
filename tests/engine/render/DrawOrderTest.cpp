#include <gmock/gmock.h>

#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <limits>
#include <random>
#include <tuple>

namespace paddock {
namespace {

using testing::ElementsAreArray;

/// What sorting the things by order, nearness and then the order they came in gives.
std::vector<std::uint32_t> Compared(const std::vector<std::pair<int, float>>& things) {
    std::vector<std::tuple<int, float, std::uint32_t>> ranks;
    ranks.reserve(things.size());
    for (std::uint32_t i = 0; i < things.size(); ++i)
        ranks.emplace_back(things[i].first, things[i].second, i);
    std::ranges::sort(ranks);
    std::vector<std::uint32_t> sorted;
    sorted.reserve(ranks.size());
    for (const auto& rank : ranks)
        sorted.push_back(std::get<2>(rank));
    return sorted;
}

std::vector<std::uint32_t> Sorted(DrawOrder& order, const std::vector<std::pair<int, float>>& things) {
    order.Clear();
    for (const auto& [rank, nearness] : things)
        order.Add(rank, nearness);
    const std::span<const std::uint32_t> sorted = order.Sorted();
    return {sorted.begin(), sorted.end()};
}

TEST(DrawOrder, SortsByOrderThenNearnessThenAsAdded) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<std::pair<int, float>>> cases{
        {},
        {{3, 1}},
        // Both zeros are equal, so the one added first goes first.
        {{0, 0.0f}, {0, -0.0f}, {0, 0.0f}, {0, -0.0f}},
        {{0, 2}, {0, -2}, {0, 1e-30f}, {0, -1e-30f}, {0, kInfinity}, {0, -kInfinity}, {0, 0}},
        {{std::numeric_limits<int>::max(), 0}, {-1, 5}, {std::numeric_limits<int>::min(), 9}, {0, -9}, {1, 0}},
        // All the same but the last bits of the nearness, or of the order.
        {{7, 1.0f}, {7, std::nextafter(1.0f, 2.0f)}, {7, 1.0f}, {7, std::nextafter(1.0f, 0.0f)}},
        {{256, 0}, {255, 0}, {-256, 0}, {-255, 0}, {65536, 0}, {1 << 24, 0}},
    };
    DrawOrder order;
    for (const auto& things : cases)
        EXPECT_THAT(Sorted(order, things), ElementsAreArray(Compared(things))) << things.size() << " things";

    // Many, of a few orders and many repeated depths, in a list used again and again.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::pair<int, float>> things(std::uniform_int_distribution(0, 700)(random));
        for (auto& [rank, nearness] : things) {
            rank = std::uniform_int_distribution(-3, 3)(random);
            nearness = static_cast<float>(std::uniform_int_distribution(-40, 40)(random)) * 0.25f;
        }
        EXPECT_THAT(Sorted(order, things), ElementsAreArray(Compared(things))) << "round " << round;
    }
}

} // namespace
} // namespace paddock

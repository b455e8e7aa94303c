#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace paddock {

namespace {

constexpr int kDigitBits = 8;
constexpr std::size_t kValues = std::size_t{1} << kDigitBits;
/// Fewer things than this are sorted one at a time, which is quicker than sorting by bytes.
constexpr std::size_t kFewest = 48;

/// A float's bits as a number that sorts as the float does; both zeros are the same.
std::uint32_t Ranked(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
    constexpr std::uint32_t kSign = 0x80000000U;
    return (bits & kSign) != 0 ? ~bits : bits | kSign;
}

} // namespace

void DrawOrder::Add(int order, float nearness) {
    const std::uint32_t rankedOrder = static_cast<std::uint32_t>(order) ^ 0x80000000U;
    mKeys.push_back(std::uint64_t{rankedOrder} << 32 | Ranked(nearness));
}

std::span<const std::uint32_t> DrawOrder::Sorted() {
    const std::size_t count = mKeys.size();
    mSorted.resize(count);
    std::iota(mSorted.begin(), mSorted.end(), 0U);
    if (count < kFewest) {
        // Each goes in after the last that comes before it or with it.
        for (std::size_t next = 1; next < count; ++next) {
            const std::uint32_t thing = mSorted[next];
            std::size_t place = next;
            for (; place > 0 && mKeys[mSorted[place - 1]] > mKeys[thing]; --place)
                mSorted[place] = mSorted[place - 1];
            mSorted[place] = thing;
        }
        return mSorted;
    }

    // Less the least of them, the keys of a frame whose orders lie close together share their highest bytes.
    const std::uint64_t least = std::ranges::min(mKeys);
    std::uint64_t differing = 0;
    for (std::uint64_t& key : mKeys) {
        key -= least;
        differing |= key;
    }
    // Least significant first: each pass keeps the order of the last among equals, and the first keeps the order in
    // which the things were added.
    mSpare.resize(count);
    std::array<std::uint32_t, kValues> starts{};
    for (int shift = 0; shift < 64; shift += kDigitBits) {
        if ((differing >> shift & (kValues - 1)) == 0)
            continue;
        starts.fill(0);
        for (const std::uint64_t key : mKeys)
            ++starts[key >> shift & (kValues - 1)];
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0U);
        for (const std::uint32_t thing : mSorted)
            mSpare[starts[mKeys[thing] >> shift & (kValues - 1)]++] = thing;
        mSorted.swap(mSpare);
    }
    return mSorted;
}

} // namespace paddock

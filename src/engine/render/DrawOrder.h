#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace paddock {

/// The order in which the things in the world are drawn: by their `order`, then from far to near, then as they were
/// added. It sorts a byte of a key at a time, passing over the bytes that all the keys share, so that it makes no
/// comparison that the processor could guess wrong, as it would half the time among a frame's few hundred things; a
/// few are sorted one at a time.
class DrawOrder {
public:
    void Clear() { mKeys.clear(); }
    /// Adds the next thing. `nearness` grows towards the viewer and is never NaN.
    void Add(int order, float nearness);
    std::size_t Size() const { return mKeys.size(); }

    /// The things, by the order in which they were added, in the order in which they are drawn.
    std::span<const std::uint32_t> Sorted();

private:
    std::vector<std::uint64_t> mKeys;
    std::vector<std::uint32_t> mSorted;
    std::vector<std::uint32_t> mSpare;
};

} // namespace paddock

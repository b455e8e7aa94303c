#pragma once

#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace paddock {

/// A device's own copies of textures. A copy is made when its texture is first drawn; once the copies outgrow their
/// budget, those that have gone undrawn the longest are let go, as are the pages of a scene that has been left.
template <class Copy>
class TextureCache {
public:
    explicit TextureCache(std::size_t budgetBytes) : mBudgetBytes(budgetBytes) {}

    /// The copy of a texture. `refresh(Copy&)` fills it in when it is new or out of date.
    template <class Refresh>
    Copy& Get(const Texture& texture, Refresh refresh) {
        Entry& entry = mEntries[texture.Id()];
        entry.lastFrame = mFrame;
        if (!entry.copy || entry.revision != texture.Revision()) {
            mBytes -= entry.bytes;
            entry.bytes = sizeof(Pixel) * texture.Width() * texture.Height();
            mBytes += entry.bytes;
            Trim();
            refresh(entry.copy);
            entry.revision = texture.Revision();
        }
        return entry.copy;
    }

    void EndFrame() { ++mFrame; }
    std::size_t Bytes() const { return mBytes; }

private:
    struct Entry {
        Copy copy;
        std::size_t bytes = 0;
        std::uint64_t revision = 0;
        std::uint64_t lastFrame = 0;
    };

    /// Spares whatever this frame or the last has drawn: a screen that needs more than the budget gets it.
    void Trim() {
        while (mBytes > mBudgetBytes) {
            const auto oldest =
                std::ranges::min_element(mEntries, {}, [](auto& each) { return each.second.lastFrame; });
            if (oldest->second.lastFrame + 1 >= mFrame) {
                return;
            }
            mBytes -= oldest->second.bytes;
            mEntries.erase(oldest);
        }
    }

    std::unordered_map<std::uint64_t, Entry> mEntries;
    std::size_t mBudgetBytes;
    std::size_t mBytes = 0;
    std::uint64_t mFrame = 0;
};

/// What a device that draws frame after frame keeps of textures no longer on screen.
inline constexpr std::size_t kTextureBudgetBytes = std::size_t{96} << 20U;

} // namespace paddock

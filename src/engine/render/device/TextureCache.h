#pragma once

#include "engine/render/Shortcuts.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace paddock {

/// A device's own copies of textures. A copy is made when its texture is first drawn; once the copies outgrow their
/// budget, those that have gone undrawn the longest are let go, at the end of a frame as well as when a copy is made,
/// so that a screen that has been left gives its pages back; the copy of a texture that is gone is let go at the end
/// of the frame.
template <class Copy>
class TextureCache {
public:
    /// Drawing whole, there is no budget: nothing is let go of but the copies of textures that are gone.
    explicit TextureCache(std::size_t budgetBytes)
        : mBudgetBytes(IsDrawnWhole() ? std::numeric_limits<std::size_t>::max() : budgetBytes) {}

    /// The copy of a texture. `refresh(Copy&)` fills it in when it is new or out of date, and says how many bytes the
    /// copy holds.
    template <class Refresh>
    Copy& Get(const Texture& texture, Refresh refresh) {
        Entry& entry = mEntries[texture.Id()];
        entry.lastFrame = mFrame;
        if (!entry.copy || entry.revision != texture.Revision()) {
            if (mLetGo.erase(texture.Id()) > 0)
                ShortcutTally::Dropped(Shortcut::TextureBudget);
            Recount(entry, refresh(entry.copy));
            entry.revision = texture.Revision();
            Trim(mHasTouched || mFrame == 0 ? mFrame : mFrame - 1);
        }
        return entry.copy;
    }

    /// Says that a texture's copy has grown or shrunk, as when smaller copies join it.
    void Recount(const Texture& texture, std::size_t bytes) {
        if (const auto found = mEntries.find(texture.Id()); found != mEntries.end())
            Recount(found->second, bytes);
    }

    /// Lets go of a texture's copy, so that the next `Get` makes it anew.
    void Drop(const Texture& texture) {
        if (const auto found = mEntries.find(texture.Id()); found != mEntries.end()) {
            mBytes -= found->second.bytes;
            mEntries.erase(found);
        }
    }

    bool Holds(std::uint64_t textureId) const { return mEntries.contains(textureId); }
    /// The copy of a texture if there is one, without saying that it is drawn.
    Copy* Find(const Texture& texture) {
        const auto found = mEntries.find(texture.Id());
        return found == mEntries.end() ? nullptr : &found->second.copy;
    }

    /// Says that the frame being drawn draws a texture, before its copy is asked for.
    void Touch(const Texture& texture) {
        if (const auto found = mEntries.find(texture.Id()); found != mEntries.end())
            found->second.lastFrame = mFrame;
    }
    /// Lets go of what the frame does not draw, for as long as the copies outgrow their budget: once every texture
    /// that the frame draws has been touched, a screen that has been left gives its pages back before the next one's
    /// are made, and the two are never held at once.
    void LetGoOfUntouched() {
        mHasTouched = true;
        Trim(mFrame);
    }

    void EndFrame() {
        // The copy of a texture that is gone will never be drawn again.
        std::erase_if(mEntries, [&](const auto& each) {
            const bool isGone = !Texture::Exists(each.first);
            if (isGone)
                mBytes -= each.second.bytes;
            return isGone;
        });
        std::erase_if(mLetGo, [](std::uint64_t id) { return !Texture::Exists(id); });
        Trim(mFrame);
        ++mFrame;
        mHasTouched = false;
    }
    std::size_t Bytes() const { return mBytes; }

private:
    struct Entry {
        Copy copy;
        std::size_t bytes = 0;
        std::uint64_t revision = 0;
        std::uint64_t lastFrame = 0;
    };

    void Recount(Entry& entry, std::size_t bytes) {
        mBytes = mBytes - entry.bytes + bytes;
        entry.bytes = bytes;
    }

    /// Spares whatever has been drawn since the frame given: a screen that needs more than the budget gets it.
    void Trim(std::uint64_t sparedSince) {
        while (mBytes > mBudgetBytes) {
            const auto oldest =
                std::ranges::min_element(mEntries, {}, [](auto& each) { return each.second.lastFrame; });
            if (oldest->second.lastFrame >= sparedSince) {
                return;
            }
            mBytes -= oldest->second.bytes;
            mLetGo.insert(oldest->first);
            ShortcutTally::Taken(Shortcut::TextureBudget);
            mEntries.erase(oldest);
        }
    }

    std::unordered_map<std::uint64_t, Entry> mEntries;
    /// The textures whose copies the budget let go of, which are counted when they are drawn again.
    std::unordered_set<std::uint64_t> mLetGo;
    std::size_t mBudgetBytes;
    std::size_t mBytes = 0;
    std::uint64_t mFrame = 0;
    /// Whether the frame has said what it draws, so that whatever else it has not drawn may go.
    bool mHasTouched = false;
};

/// What a device that draws frame after frame keeps of textures no longer on screen, smaller copies counted.
inline constexpr std::size_t kTextureBudgetBytes = std::size_t{48} << 20U;

} // namespace paddock

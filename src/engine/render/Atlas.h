#pragma once

#include <filesystem>

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace paddock {

/// The sprites that were baked together. Its file is lines of two kinds, each sprite lying on the page before it:
///
///     page FILE WIDTH HEIGHT
///     sprite STEM X Y WIDTH HEIGHT DESIGN_WIDTH DESIGN_HEIGHT PIVOT_X PIVOT_Y LEFT TOP RIGHT BOTTOM
class Atlas {
public:
    static constexpr std::string_view kExtension = ".atlas";

    /// Throws `ContentError`, naming the line, if the file is broken.
    static std::shared_ptr<Atlas> Load(std::string_view address);

    /// The sprite at the end of a path of two names or more: the one filed under its last folder, or else the one of
    /// that stem. Null if there is neither.
    static SpritePtr Find(const StringMap<SpritePtr>& sprites, std::span<const std::string_view> path);
    const StringMap<SpritePtr>& Sprites() const { return mSprites; }

private:
    StringMap<SpritePtr> mSprites;
};

} // namespace paddock

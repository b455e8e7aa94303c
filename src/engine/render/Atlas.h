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

    /// Null if there is no such sprite.
    SpritePtr Find(std::string_view stem) const;
    const StringMap<SpritePtr>& Sprites() const { return mSprites; }

private:
    StringMap<SpritePtr> mSprites;
};

} // namespace paddock

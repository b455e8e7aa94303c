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
    /// The same for a file anywhere, with its pages beside it.
    static std::shared_ptr<Atlas> Read(const std::filesystem::path& file, std::string_view text);

    /// Notes an atlas (`atlases/NAME.atlas`, with its extension, as a name holds dots) that is missing or broken. Each
    /// of its sprites is then a plain stand-in of one unit, drawn in its image's colour, so that the box which says
    /// what is wrong can still be built and read; the start-up check stops the game before anything else is built.
    static void MarkDamaged(std::string_view address);
    static bool IsDamaged(std::string_view address);
    static SpritePtr StandIn(std::string address);

    /// The files of its pages, in order, with the sizes that it gives them.
    struct Page {
        std::filesystem::path file;
        int width;
        int height;
    };
    const std::vector<Page>& Pages() const { return mPages; }

    /// The sprite at the end of a path of two names or more: the one filed under its last folder, or else the one of
    /// that stem. Null if there is neither.
    static SpritePtr Find(const StringMap<SpritePtr>& sprites, std::span<const std::string_view> path);
    const StringMap<SpritePtr>& Sprites() const { return mSprites; }

private:
    StringMap<SpritePtr> mSprites;
    std::vector<Page> mPages;
};

} // namespace paddock

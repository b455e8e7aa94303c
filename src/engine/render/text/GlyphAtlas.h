#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace paddock {

class Texture;

/// The glyphs drawn of late, each rendered at the size that it has in the window and packed onto shared pages.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a glyph with nothing to show.
        const Texture* page = nullptr;
        PixelRect area;
        /// From the pen to the area's top left corner, in pixels, y up.
        int left = 0;
        int top = 0;
    };

    static GlyphAtlas& Instance();
    ~GlyphAtlas();

    /// Sizes are in pixels.
    Glyph Find(char32_t character, float size, float outline);
    /// Starts afresh if too many glyphs have gathered. Draw lists built before are then no longer good.
    void BeginFrame();

private:
    class Page;

    GlyphAtlas();
    Glyph Add(char32_t character, float size, float outline);

    std::vector<std::unique_ptr<Page>> mPages;
    std::unordered_map<std::uint64_t, Glyph> mGlyphs;
    /// The pages that one frame alone filled after the last fresh start.
    std::size_t mPagesNeeded = 0;
    bool mIsFresh = false;
};

} // namespace paddock

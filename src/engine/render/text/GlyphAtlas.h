#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace paddock {

class Texture;
struct GlyphImage;

/// The glyphs drawn of late, each rendered at the size that it has in the window and packed onto shared pages. A page
/// starts low and doubles in height as glyphs fill it, so that the pages are only as large as the text drawn of late.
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

    static constexpr int kPageWidth = 1024;
    static constexpr int kLowestPage = 128;
    static constexpr int kHighestPage = 1024;

    static GlyphAtlas& Instance();
    GlyphAtlas();
    ~GlyphAtlas();

    /// Sizes are in pixels.
    Glyph Find(char32_t character, float size, float outline);
    /// Starts afresh if too many glyphs have gathered. Draw lists built before are then no longer good.
    void BeginFrame();
    /// The rows that the pages have.
    int RowsHeld() const;

private:
    class Page;

    Glyph Add(char32_t character, float size, float outline);
    /// Adds the image to the last page, which it grows if need be. False if it does not fit even then.
    std::optional<PixelRect> AddToLastPage(const GlyphImage& image);

    std::vector<std::unique_ptr<Page>> mPages;
    /// Pages outgrown this frame, which the draw list may still hold glyphs of until the next.
    std::vector<std::unique_ptr<Page>> mOutgrown;
    std::unordered_map<std::uint64_t, Glyph> mGlyphs;
    /// The pages that one frame alone filled after the last fresh start.
    std::size_t mPagesNeeded = 0;
    bool mIsFresh = false;
};

} // namespace paddock

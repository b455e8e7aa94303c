/*
 * Checks the glyph atlas through the pixels of its pages: a page that fills gives way to a taller
 * one under a new id, and a glyph it held keeps its area and coverage. CoverageOf copies the alpha
 * out of the page a glyph names, so coverage can be compared after that page is replaced.
 * BeginFrame comes before the lookups, and the next one ends the life of a page outgrown.
 */
#include "engine/render/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace paddock {
namespace {

/// The coverage of a glyph's area, from whichever page holds it now.
std::vector<std::uint8_t> CoverageOf(const GlyphAtlas::Glyph& glyph) {
    // Held through the loops, since the rows read below lie inside this bitmap.
    const std::shared_ptr<const Bitmap> pixels = glyph.page->Pixels();
    std::vector<std::uint8_t> coverage;
    for (int y = glyph.area.top; y < glyph.area.bottom; ++y)
        for (int x = glyph.area.left; x < glyph.area.right; ++x)
            coverage.push_back(pixels->Row(y)[x].a);
    return coverage;
}

TEST(GlyphAtlas, APageGrowsAsGlyphsFillItKeepingThoseItHasWhereTheyWere) {
    GlyphAtlas atlas;
    atlas.BeginFrame();
    const GlyphAtlas::Glyph first = atlas.Find(U'马', 40, 2);
    const std::vector<std::uint8_t> firstCoverage = CoverageOf(first);
    ASSERT_EQ(first.page->Height(), GlyphAtlas::kLowestPage);
    // Copied because the page itself is gone by the last check, which can ask for it only by id.
    const std::uint64_t firstPage = first.page->Id();

    // Enough glyphs of one size to fill more than the lowest page.
    std::vector<GlyphAtlas::Glyph> found;
    // The 200 characters run from U+4E00 to U+4EC7, well short of 马 at U+9A6C, so the first glyph
    // is not asked for again until the lookup below.
    for (char32_t character = U'一'; found.size() < 200; ++character)
        found.push_back(atlas.Find(character, 40, 2));
    const GlyphAtlas::Glyph again = atlas.Find(U'马', 40, 2);
    EXPECT_GT(again.page->Height(), GlyphAtlas::kLowestPage);
    EXPECT_NE(again.page->Id(), firstPage);
    EXPECT_EQ(again.area, first.area);
    EXPECT_EQ(CoverageOf(again), firstCoverage);
    EXPECT_EQ(atlas.RowsHeld(), again.page->Height()) << "one page, grown";
    EXPECT_TRUE(Texture::Exists(firstPage)) << "this frame's draw list may still draw from the page outgrown";
    atlas.BeginFrame();
    EXPECT_FALSE(Texture::Exists(firstPage));
}

TEST(GlyphAtlas, APageIsWhiteWithEachGlyphsCoverageWhicheverPartOfItIsAskedFor) {
    GlyphAtlas atlas;
    atlas.BeginFrame();
    const GlyphAtlas::Glyph glyph = atlas.Find(U'青', 36, 1);
    const Texture& page = *glyph.page;
    const std::shared_ptr<const Bitmap> whole = page.Pixels();
    EXPECT_TRUE(std::all_of(whole->Row(0), whole->Row(whole->Height()),
                            [](Pixel pixel) { return pixel.r == 255 && pixel.g == 255 && pixel.b == 255; }));
    EXPECT_EQ(whole->Row(page.Height() - 1)[0], kWhitePixel) << "plain shapes are drawn from the last rows";
    // Counts over whole rows, so it needs the rows to follow each other without a gap, and the
    // glyph's rows to stay clear of the white ones.
    EXPECT_EQ(std::count_if(whole->Row(0), whole->Row(whole->Height()), [](Pixel pixel) { return pixel.a > 0; }),
              std::count_if(whole->Row(glyph.area.top), whole->Row(glyph.area.bottom),
                            [](Pixel pixel) { return pixel.a > 0; }) +
                  std::ptrdiff_t{Texture::kWhiteRows} * page.Width())
        << "nothing covered but the glyph and the white rows";
}

} // namespace
} // namespace paddock

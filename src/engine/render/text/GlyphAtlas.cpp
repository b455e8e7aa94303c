#include "engine/render/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace paddock {

namespace {

/// How many pages of glyphs that may never be drawn again are put up with.
constexpr std::size_t kSparePages = 2;
/// Sizes and outlines closer than a step share their glyphs.
constexpr float kStepsPerPixel = 8;
/// Clear pixels round a glyph, so that its edge is filtered against nothing.
constexpr int kMargin = 1;
constexpr Pixel kClear{255, 255, 255, 0};

} // namespace

/// A page filled row by row, each row as high as its highest glyph. Every pixel of it is white, so it keeps only how
/// much each one covers, a quarter of what its colours would take, and gives its colours only when they are asked for.
class GlyphAtlas::Page final : public Texture {
public:
    explicit Page(int height) : Texture(kPageWidth, height), mCoverage(static_cast<std::size_t>(kPageWidth) * height) {
        std::fill(mCoverage.end() - static_cast<std::ptrdiff_t>(kWhiteRows) * kPageWidth, mCoverage.end(),
                  kWhitePixel.a);
    }

    std::shared_ptr<const Bitmap> Pixels() const override {
        auto pixels = std::make_shared<Bitmap>(Width(), Height(), kClear);
        for (int y = 0; y < pixels->Height(); ++y) {
            const std::uint8_t* coverage = CoverageRow(y);
            Pixel* row = pixels->Row(y);
            for (int x = 0; x < pixels->Width(); ++x)
                row[x].a = coverage[x];
        }
        return pixels;
    }
    bool IsDrawnReduced() const override { return false; }

    /// A page twice as high, with the same glyphs in the same places.
    std::unique_ptr<Page> Grown() const {
        auto grown = std::make_unique<Page>(Height() * 2);
        const int rows = Height() - kWhiteRows;
        std::copy_n(mCoverage.begin(), static_cast<std::size_t>(rows) * kPageWidth, grown->mCoverage.begin());
        grown->mRow = mRow;
        return grown;
    }

    std::optional<PixelRect> Add(const GlyphImage& image) {
        const std::optional<PixelRect> area = Reserve(image.width + 2 * kMargin, image.height + 2 * kMargin);
        if (!area) {
            return std::nullopt;
        }
        for (int y = 0; y < image.height; ++y) {
            std::copy_n(image.coverage.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
                        CoverageRow(area->top + kMargin + y) + area->left + kMargin);
        }
        MarkChanged();
        return area;
    }

    /// Whether a glyph of that size would fit on the page once it had grown to its highest.
    static bool Fits(const GlyphImage& image) {
        return image.width + 2 * kMargin <= kPageWidth && image.height + 2 * kMargin < kHighestPage - kWhiteRows;
    }

private:
    std::optional<PixelRect> Reserve(int width, int height) {
        PixelRect row = mRow;
        if (row.right + width > kPageWidth) {
            row = {0, row.bottom, 0, row.bottom};
        }
        const PixelRect area{row.right, row.top, row.right + width, row.top + height};
        if (area.right > kPageWidth || area.bottom >= Height() - kWhiteRows) {
            return std::nullopt;
        }
        mRow = row;
        mRow.right = area.right;
        mRow.bottom = std::max(mRow.bottom, area.bottom);
        return area;
    }

    std::uint8_t* CoverageRow(int y) { return mCoverage.data() + static_cast<std::ptrdiff_t>(y) * kPageWidth; }
    const std::uint8_t* CoverageRow(int y) const {
        return mCoverage.data() + static_cast<std::ptrdiff_t>(y) * kPageWidth;
    }

    std::vector<std::uint8_t> mCoverage;
    PixelRect mRow;
};

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t character, float size, float outline) {
    const auto sizeSteps = static_cast<std::uint16_t>(std::lround(size * kStepsPerPixel));
    const auto outlineSteps = static_cast<std::uint16_t>(std::lround(outline * kStepsPerPixel));
    const std::uint64_t key = std::uint64_t{character} << 32U | std::uint64_t{sizeSteps} << 16U | outlineSteps;
    if (const auto known = mGlyphs.find(key); known != mGlyphs.end()) {
        return known->second;
    }
    return mGlyphs[key] = Add(character, sizeSteps / kStepsPerPixel, outlineSteps / kStepsPerPixel);
}

void GlyphAtlas::BeginFrame() {
    mOutgrown.clear();
    if (mIsFresh) {
        mPagesNeeded = mPages.size();
    }
    mIsFresh = mPages.size() > mPagesNeeded + kSparePages;
    if (mIsFresh) {
        mGlyphs.clear();
        mPages.clear();
    }
}

int GlyphAtlas::RowsHeld() const {
    return std::accumulate(mPages.begin(), mPages.end(), 0, [](int rows, auto& page) { return rows + page->Height(); });
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character, float size, float outline) {
    const GlyphImage image = Font::Instance().Render(character, size, outline);
    if (image.coverage.empty() || !Page::Fits(image)) {
        return {};
    }
    std::optional<PixelRect> area = mPages.empty() ? std::nullopt : AddToLastPage(image);
    if (!area) {
        mPages.push_back(std::make_unique<Page>(kLowestPage));
        area = AddToLastPage(image);
    }
    return area ? Glyph{mPages.back().get(), *area, image.left - kMargin, image.top + kMargin} : Glyph{};
}

std::optional<PixelRect> GlyphAtlas::AddToLastPage(const GlyphImage& image) {
    for (;;) {
        if (const std::optional<PixelRect> area = mPages.back()->Add(image))
            return area;
        if (mPages.back()->Height() >= kHighestPage)
            return std::nullopt;
        // Glyphs found this frame still draw from the page outgrown; those found later, from the larger one.
        std::unique_ptr<Page> grown = mPages.back()->Grown();
        for (auto& [key, glyph] : mGlyphs) {
            if (glyph.page == mPages.back().get())
                glyph.page = grown.get();
        }
        mOutgrown.push_back(std::exchange(mPages.back(), std::move(grown)));
    }
}

} // namespace paddock

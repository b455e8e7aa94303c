#include "engine/render/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace paddock {

namespace {

constexpr int kPageSize = 1024;
/// How many pages of glyphs that may never be drawn again are put up with.
constexpr std::size_t kSparePages = 2;
/// Sizes and outlines closer than a step share their glyphs.
constexpr float kStepsPerPixel = 8;
/// Clear pixels round a glyph, so that its edge is filtered against nothing.
constexpr int kMargin = 1;
constexpr Pixel kClear{255, 255, 255, 0};

} // namespace

/// A page filled row by row, each row as high as its highest glyph.
class GlyphAtlas::Page final : public Texture {
public:
    Page() : Texture(kPageSize, kPageSize), mBitmap(std::make_shared<Bitmap>(kPageSize, kPageSize, kClear)) {
        PaintWhiteRows(*mBitmap);
    }

    std::shared_ptr<const Bitmap> Pixels() const override { return mBitmap; }
    bool IsDrawnReduced() const override { return false; }

    std::optional<PixelRect> Add(const GlyphImage& image) {
        const std::optional<PixelRect> area = Reserve(image.width + 2 * kMargin, image.height + 2 * kMargin);
        if (!area) {
            return std::nullopt;
        }
        for (int y = 0; y < image.height; ++y) {
            Pixel* row = mBitmap->Row(area->top + kMargin + y) + area->left + kMargin;
            for (int x = 0; x < image.width; ++x) {
                row[x].a = image.coverage[y * image.width + x];
            }
        }
        MarkChanged();
        return area;
    }

private:
    std::optional<PixelRect> Reserve(int width, int height) {
        if (mRow.right + width > kPageSize) {
            mRow = {0, mRow.bottom, 0, mRow.bottom};
        }
        const PixelRect area{mRow.right, mRow.top, mRow.right + width, mRow.top + height};
        if (area.right > kPageSize || area.bottom >= kPageSize - kWhiteRows) {
            return std::nullopt;
        }
        mRow.right = area.right;
        mRow.bottom = std::max(mRow.bottom, area.bottom);
        return area;
    }

    std::shared_ptr<Bitmap> mBitmap;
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
    if (mIsFresh) {
        mPagesNeeded = mPages.size();
    }
    mIsFresh = mPages.size() > mPagesNeeded + kSparePages;
    if (mIsFresh) {
        mGlyphs.clear();
        mPages.clear();
    }
}

GlyphAtlas::Glyph GlyphAtlas::Add(char32_t character, float size, float outline) {
    const GlyphImage image = Font::Instance().Render(character, size, outline);
    if (image.coverage.empty()) {
        return {};
    }
    std::optional<PixelRect> area = mPages.empty() ? std::nullopt : mPages.back()->Add(image);
    if (!area) {
        area = mPages.emplace_back(std::make_unique<Page>())->Add(image);
    }
    return area ? Glyph{mPages.back().get(), *area, image.left - kMargin, image.top + kMargin} : Glyph{};
}

} // namespace paddock

#include "engine/render/text/TextLayout.h"

#include "engine/render/Painter.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/LineBreaking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace paddock {

namespace {

/// Lets a text fit the very box that was measured for it, whatever rounding has done since.
constexpr float kSlack = 0.01f;
/// Larger glyphs are magnified from this size, in pixels.
constexpr float kLargestGlyph = 320;

/// Puts glyphs on the screen at the resolution that suits how large the painter draws.
class GlyphPen {
public:
    GlyphPen(Painter& painter, float fontSize) : mPainter(painter), mFontSize(fontSize) {
        // Text that swells or shrinks would ask for new glyphs each frame, so it is scaled from a few fixed sizes.
        constexpr float kStepsPerDoubling = 4;
        constexpr float kSmallestStep = -2 * kStepsPerDoubling;
        const float zoom = painter.PixelsPerUnit() / painter.PixelsPerScreenUnit();
        const float step = std::max(std::round(std::log2(zoom) * kStepsPerDoubling), kSmallestStep);
        mResolution =
            std::min(painter.PixelsPerScreenUnit() * std::exp2(step / kStepsPerDoubling), kLargestGlyph / fontSize);
        mIsLifeSize = std::abs(mResolution / painter.PixelsPerUnit() - 1) < 0.002f;
    }

    void Draw(char32_t character, Vec2 pen, float outline, Pixel color) const {
        const GlyphAtlas::Glyph glyph =
            GlyphAtlas::Instance().Find(character, mFontSize * mResolution, outline * mResolution);
        if (!glyph.page) {
            return;
        }
        if (mIsLifeSize) {
            // Whole pixels are sharpest, but would space narrow Latin letters unevenly.
            const Vec2 snapped = mPainter.NearestPixelCorner(pen);
            pen = {character < U'\u0080' ? pen.x : snapped.x, snapped.y};
        }
        const Vec2 bottomLeft = pen + Vec2(glyph.left, glyph.top - glyph.area.Height()) / mResolution;
        const Vec2 size = Vec2(glyph.area.Width(), glyph.area.Height()) / mResolution;
        mPainter.Patch(*glyph.page, glyph.area, {bottomLeft, bottomLeft + size}, color);
    }

private:
    Painter& mPainter;
    float mFontSize;
    /// Glyph pixels to a unit.
    float mResolution;
    bool mIsLifeSize;
};

} // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 box)
    : mFormat(format), mFontSize(format.size), mLetters(ReadLetters(text, format.rich)) {
    for (const Letter& letter : mLetters) {
        mAdvances.push_back(letter.character < U' ' ? 0 : Font::Instance().Advance(letter.character));
    }
    BreakLines(box.x);
    while (format.minSize > 0 && mFontSize > format.minSize && !Fits(box)) {
        mFontSize = std::max(mFontSize - 1, format.minSize);
        BreakLines(box.x);
    }
}

Vec2 TextLayout::Size() const {
    if (mLines.empty()) {
        return {0, 0};
    }
    const float width = std::ranges::max(mLines, {}, &Line::width).width;
    const float height = Font::kLineHeight * (1 + mFormat.lineSpacing * static_cast<float>(mLines.size() - 1));
    return Vec2(width, height) * mFontSize;
}

Vec2 TextLayout::CaretAt(std::size_t offset, const Rect& rect) const {
    if (mLines.empty()) {
        return rect.Centre();
    }
    const auto letter =
        static_cast<std::size_t>(std::ranges::lower_bound(mLetters, offset, {}, &Letter::offset) - mLetters.begin());
    const auto line = std::prev(std::ranges::upper_bound(mLines, letter, {}, &Line::first));
    return LineStart(line - mLines.begin(), rect) + Vec2(WidthOf(line->first, letter) * mFontSize, 0);
}

template <class Visit>
void TextLayout::ForEachLetter(const Rect& rect, Visit visit) const {
    for (std::size_t index = 0; index < mLines.size(); ++index) {
        Vec2 pen = LineStart(index, rect) - Vec2(0, Font::kBaselineDrop * mFontSize);
        for (std::size_t i = mLines[index].first; i < mLines[index].end; ++i) {
            if (mLetters[i].character > U' ') {
                visit(mLetters[i], pen);
            }
            pen.x += mAdvances[i] * mFontSize;
        }
    }
}

void TextLayout::Draw(Painter& painter, const Rect& rect, const TextPaint& paint) const {
    const Vec2 reach = glm::max(Size() - rect.Size(), 0.0f) + mFontSize;
    if (mLetters.empty() || mFontSize <= 0 || !painter.IsVisible({rect.min - reach, rect.max + reach})) {
        return;
    }
    const GlyphPen glyphs(painter, mFontSize);
    if (paint.outline > 0) {
        const float outline = std::min(paint.outline / mFormat.size, 0.5f) * mFontSize;
        const Pixel color = ToPixel(paint.outlineColor, paint.color.a);
        ForEachLetter(rect,
                      [&](const Letter& letter, Vec2 pen) { glyphs.Draw(letter.character, pen, outline, color); });
    }
    const Pixel plain = ToPixel(paint.color);
    ForEachLetter(rect, [&](const Letter& letter, Vec2 pen) {
        glyphs.Draw(letter.character, pen, 0, letter.color ? ToPixel(*letter.color, paint.color.a) : plain);
    });
}

void TextLayout::BreakLines(float boxWidth) {
    const float room =
        mFormat.wrap && boxWidth > 0 ? (boxWidth + kSlack) / mFontSize : std::numeric_limits<float>::max();
    mLines.clear();
    for (std::size_t first = 0; first <= mLetters.size();) {
        const std::size_t end = mLines.emplace_back(NextLine(first, room)).end;
        const bool isWrapped = end < mLetters.size() && mLetters[end].character != U'\n';
        first = isWrapped ? end : end + 1;
    }
}

TextLayout::Line TextLayout::NextLine(std::size_t first, float room) const {
    float width = 0;
    std::size_t lastBreak = first;
    std::size_t end = first;
    std::size_t breakBefore = first;
    for (; end < mLetters.size() && mLetters[end].character != U'\n'; ++end) {
        const char32_t character = mLetters[end].character;
        if (end > first && MayBreakBetween(mLetters[end - 1].character, character)) {
            breakBefore = std::exchange(lastBreak, end);
        }
        width += mAdvances[end];
        if (width > room && end > first && !IsSpace(character)) {
            // A word longer than the line is cut where the line ends.
            end = lastBreak > first ? lastBreak : end;
            // Nor does a paragraph end on a line of one character and its punctuation: the one before goes with it.
            if (end == lastBreak && breakBefore > first && IsLoneTail(end)) {
                end = breakBefore;
            }
            width = room + 1;
            break;
        }
    }
    std::size_t inked = end;
    while (width > room && inked > first && IsSpace(mLetters[inked - 1].character)) {
        --inked;
    }
    return {first, end, WidthOf(first, inked)};
}

bool TextLayout::IsLoneTail(std::size_t first) const {
    int letters = 0;
    for (std::size_t i = first; i < mLetters.size() && mLetters[i].character != U'\n'; ++i) {
        const char32_t character = mLetters[i].character;
        if (!IsSpace(character) && !IsClosing(character) && ++letters > 1) {
            return false;
        }
    }
    return letters == 1;
}

float TextLayout::WidthOf(std::size_t first, std::size_t end) const {
    const std::span advances = std::span(mAdvances).subspan(first, end - first);
    return std::accumulate(advances.begin(), advances.end(), 0.0f);
}

bool TextLayout::Fits(Vec2 box) const {
    // The space above the first line and below the last may hang out of the box.
    const Vec2 inked = Size() - Vec2(0, (Font::kLineHeight - 1) * mFontSize);
    return (box.x <= 0 || inked.x <= box.x + kSlack) && (box.y <= 0 || inked.y <= box.y + kSlack);
}

Vec2 TextLayout::LineStart(std::size_t index, const Rect& rect) const {
    // The alignments are numbered so that half the number is the share of the spare room left before the text.
    const float across = static_cast<float>(mFormat.horizontal) / 2;
    const float down = static_cast<float>(mFormat.vertical) / 2;
    const float top = rect.max.y - (rect.Size().y - Size().y) * down;
    return {rect.min.x + (rect.Size().x - mLines[index].width * mFontSize) * across,
            top - Font::kLineHeight * mFontSize * (0.5f + mFormat.lineSpacing * static_cast<float>(index))};
}

} // namespace paddock

#include "engine/render/text/GlyphGrowth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace paddock {

namespace {

/// What each neighbour of a pixel must cover for the pixel's disc to add nothing beyond the pixel itself.
constexpr int kCoveredAround = 2;

/// Whether every pixel round this one covers at least `kCoveredAround`. Then, for any pixel that this one's disc
/// reaches but itself, the neighbour one step nearer to it is at least a whole pixel nearer, for which its disc gives
/// at least 253 more (255 a pixel, less what the rounding of two values may take), more than the difference of any
/// two coverages but for the least: that neighbour gives at least as much. Only the pixel under it needs stamping,
/// and most of a large glyph lies inside its strokes.
bool IsSurpassedAround(const GlyphImage& glyph, int x, int y) {
    if (x == 0 || y == 0 || x + 1 == glyph.width || y + 1 == glyph.height)
        return false;
    for (int row = y - 1; row <= y + 1; ++row) {
        const std::uint8_t* around = &glyph.coverage[static_cast<std::size_t>(row) * glyph.width + x - 1];
        if (around[0] < kCoveredAround || around[1] < kCoveredAround || around[2] < kCoveredAround)
            return false;
    }
    return true;
}

/// How many pixels of a row are stamped at once. A disc's rows are stamped in whole steps, and go on past the disc with
/// values that give nothing.
constexpr int kStep = 16;

/// Gives each of `count` pixels, a whole number of steps, the more of what it has and what a row of a disc gives it
/// from a pixel of that coverage.
void StampRow(std::uint8_t* target, const std::int16_t* stamp, int count, int covered) {
#if defined(__SSE2__)
    const __m128i coverage = _mm_set1_epi16(static_cast<std::int16_t>(covered));
    const auto given = [&](int at) {
        return _mm_add_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(stamp + at)), coverage);
    };
    for (int column = 0; column < count; column += kStep) {
        auto* pixels = reinterpret_cast<__m128i*>(target + column);
        _mm_storeu_si128(pixels,
                         _mm_max_epu8(_mm_loadu_si128(pixels), _mm_packus_epi16(given(column), given(column + 8))));
    }
#else
    for (int column = 0; column < count; ++column)
        target[column] =
            std::max(target[column], static_cast<std::uint8_t>(std::clamp(stamp[column] + covered, 0, 255)));
#endif
}

} // namespace

GlyphImage Grown(const GlyphImage& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int span = 2 * reach + 1;
    // What a pixel's disc gives beyond its coverage, held only between -256 and 255: beyond those a pixel of any
    // coverage gives nothing or everything, so that the sums fit in 16 bits, eight to a register. Each row keeps the
    // columns where it may give anything, and a step's worth to spare that gives nothing.
    constexpr std::int16_t kNothing = -256;
    const int stride = span + kStep - 1;
    std::vector<std::int16_t> disc(static_cast<std::size_t>(span) * stride, kNothing);
    std::vector<std::pair<int, int>> reaches;
    for (int y = -reach; y <= reach; ++y) {
        int first = span;
        int end = 0;
        for (int x = -reach; x <= reach; ++x) {
            const int given = std::clamp(static_cast<int>(255 * (radius - std::hypot(x, y))), -256, 255);
            disc[static_cast<std::size_t>(y + reach) * stride + x + reach] = static_cast<std::int16_t>(given);
            if (given > -255) {
                first = std::min(first, x + reach);
                end = x + reach + 1;
            }
        }
        reaches.emplace_back(first, std::max(first, end));
    }
    const int centre = disc[static_cast<std::size_t>(reach) * stride + reach];
    GlyphImage grown{glyph.left - reach, glyph.top + reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    // The last row's steps may run past the image.
    const std::size_t pixels = static_cast<std::size_t>(grown.width) * grown.height;
    grown.coverage.resize(pixels + kStep);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int covered = glyph.coverage[y * glyph.width + x];
            if (covered == 0)
                continue;
            if (IsSurpassedAround(glyph, x, y)) {
                std::uint8_t& target = grown.coverage[(y + reach) * grown.width + x + reach];
                target = std::clamp<int>(centre + covered, target, 255);
                continue;
            }
            for (int row = 0; row < span; ++row) {
                const auto [first, end] = reaches[row];
                const int steps = (end - first + kStep - 1) / kStep * kStep;
                StampRow(&grown.coverage[(y + row) * grown.width + x + first],
                         &disc[static_cast<std::size_t>(row) * stride + first], steps, covered);
            }
        }
    }
    grown.coverage.resize(pixels);
    return grown;
}

} // namespace paddock

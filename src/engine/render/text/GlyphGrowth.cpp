#include "engine/render/text/GlyphGrowth.h"

#include <algorithm>
#include <cmath>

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

} // namespace

GlyphImage Grown(const GlyphImage& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int span = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            disc.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));
        }
    }
    const int centre = disc[static_cast<std::size_t>(reach) * span + reach];
    GlyphImage grown{glyph.left - reach, glyph.top + reach, glyph.width + 2 * reach, glyph.height + 2 * reach};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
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
                std::uint8_t* target = &grown.coverage[(y + row) * grown.width + x];
                const int* stamp = &disc[static_cast<std::size_t>(row) * span];
                for (int column = 0; column < span; ++column) {
                    target[column] = std::clamp<int>(stamp[column] + covered, target[column], 255);
                }
            }
        }
    }
    return grown;
}

} // namespace paddock

#include "engine/render/text/GlyphGrowth.h"

#include <algorithm>
#include <cmath>

namespace paddock {

namespace {

/// Whether every pixel round this one covers at least as much. Then, for any pixel that its disc reaches but itself,
/// the neighbour one step nearer to it gives at least as much, since a disc gives less the farther it reaches: only
/// the pixel under it needs stamping. Most of a large glyph lies inside its strokes, so this spares most of the work.
bool IsSurpassedAround(const GlyphImage& glyph, int x, int y, int covered) {
    if (x == 0 || y == 0 || x + 1 == glyph.width || y + 1 == glyph.height)
        return false;
    for (int row = y - 1; row <= y + 1; ++row) {
        const std::uint8_t* around = &glyph.coverage[static_cast<std::size_t>(row) * glyph.width + x - 1];
        if (around[0] < covered || around[1] < covered || around[2] < covered)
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
            if (IsSurpassedAround(glyph, x, y, covered)) {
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

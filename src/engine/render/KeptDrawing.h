#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace paddock {

/// What a drawable added to the draw list the last time it was drawn, and where it was then: placed just the same
/// again, it adds the same triangles, which its `Painter` then copies from here in place of working them out anew.
/// Only triangles on a flat node are kept; anything else leaves it empty, to be drawn afresh.
struct KeptDrawing {
    /// A texture drawn from, as it was then: drawn again only while it is there and its pixels are as they were.
    struct Page {
        const Texture* texture = nullptr;
        std::uint64_t id = 0;
        std::uint64_t revision = 0;
    };

    /// One addition to the list: where its vertices and indices end, its texture, its box in pixels and the mark it
    /// left.
    struct Piece {
        std::uint32_t vertexEnd = 0;
        std::uint32_t indexEnd = 0;
        Page page;
        glm::vec2 least{0};
        glm::vec2 most{0};
        std::uint64_t mark = 0;
    };

    /// Where it was drawn: the painter's setting and the node's axes in pixels.
    Mat4 projection{0};
    PixelRect clip;
    float alpha = 0;
    float brightness = 0;
    Vec3 origin{0};
    Vec3 axisX{0};
    Vec3 axisY{0};
    bool isValid = false;

    std::vector<PixelVertex> vertices;
    std::vector<int> indices;
    std::vector<Piece> pieces;
};

} // namespace paddock

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace paddock {

/// A figure's triangles in its node's coordinates, kept so that a figure that has not moved is drawn again without
/// tracing its shapes.
struct FigureMesh {
    /// A sprite drawn between runs of plain triangles, in the order of the figure's layers.
    struct Picture {
        SpritePtr sprite;
        std::array<Vertex, 4> corners;
    };
    /// Where a run of feathered fans ends, what is known of them, and the picture that follows it, if any.
    struct Run {
        size_t vertexEnd = 0;
        size_t fanEnd = 0;
        KnownTriangles known;
        std::optional<Picture> picture;
    };

    void Clear();
    void Draw(Painter& painter) const;

    /// These only ever grow; the counts say how much of them is in use.
    std::vector<PlainVertex> vertices;
    /// How many points each fan has (`FeatheredFan`), one after another.
    std::vector<int> fans;
    size_t vertexCount = 0;
    std::vector<Run> runs;
    /// The box round each run last meshed, in the node's coordinates, whether it was kept here or written straight to
    /// a list: where the next are likely to lie.
    std::vector<DrawList::Box> lastBoxes;
};

} // namespace paddock

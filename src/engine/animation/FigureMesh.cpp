/*
 * Draws a kept mesh run by run, each run's fans before its picture, so that the layers keep their
 * order.
 */
#include "engine/animation/FigureMesh.h"

namespace paddock {

// Leaves `vertices` at its size for reuse, and `lastBoxes` because `FigureMesher::Start` takes
// them after this call.
void FigureMesh::Clear() {
    vertexCount = 0;
    fans.clear();
    runs.clear();
}

void FigureMesh::Draw(Painter& painter) const {
    static constexpr std::array kQuad{0, 1, 2, 0, 2, 3};
    size_t vertexStart = 0;
    size_t fanStart = 0;
    for (const Run& run : runs) {
        if (run.fanEnd > fanStart)
            painter.FeatheredFans(std::span(vertices).subspan(vertexStart, run.vertexEnd - vertexStart),
                                  std::span(fans).subspan(fanStart, run.fanEnd - fanStart), run.known);
        if (run.picture)
            painter.Triangles(run.picture->corners, kQuad, run.picture->sprite.get());
        vertexStart = run.vertexEnd;
        fanStart = run.fanEnd;
    }
}

} // namespace paddock

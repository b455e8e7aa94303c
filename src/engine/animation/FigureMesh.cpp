#include "engine/animation/FigureMesh.h"

namespace paddock {

void FigureMesh::Clear() {
    vertexCount = indexCount = 0;
    runs.clear();
}

void FigureMesh::Draw(Painter& painter) const {
    static constexpr std::array kQuad{0, 1, 2, 0, 2, 3};
    size_t vertexStart = 0;
    size_t indexStart = 0;
    for (const Run& run : runs) {
        if (run.indexEnd > indexStart)
            painter.PlainTriangles(std::span(vertices).subspan(vertexStart, run.vertexEnd - vertexStart),
                                   std::span(indices).subspan(indexStart, run.indexEnd - indexStart), run.known);
        if (run.picture)
            painter.Triangles(run.picture->corners, kQuad, run.picture->sprite.get());
        vertexStart = run.vertexEnd;
        indexStart = run.indexEnd;
    }
}

} // namespace paddock

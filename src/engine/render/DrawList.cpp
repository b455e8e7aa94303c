#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

namespace paddock {

void DrawList::Reset(int width, int height, Pixel background) {
    mBounds = {0, 0, width, height};
    mBackground = background;
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
}

void DrawList::Add(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
                   const PixelRect& clip) {
    if (indices.empty()) {
        return;
    }
    Batch& batch = BatchFor(texture, clip);
    const std::size_t firstVertex = mVertices.size();
    const std::size_t firstIndex = mIndices.size();
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    mIndices.insert(mIndices.end(), indices.begin(), indices.end());
    for (int& index : std::span(mIndices).subspan(firstIndex)) {
        index += static_cast<int>(batch.vertexCount);
    }
    batch.vertexCount += vertices.size();
    batch.indexCount += indices.size();
    if (!texture && batch.texture) {
        WhitenFrom(firstVertex, *batch.texture);
    }
}

std::span<const PixelVertex> DrawList::Vertices(const Batch& batch) const {
    return std::span(mVertices).subspan(batch.firstVertex, batch.vertexCount);
}

std::span<const int> DrawList::Indices(const Batch& batch) const {
    return std::span(mIndices).subspan(batch.firstIndex, batch.indexCount);
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, const PixelRect& clip) {
    if (!mBatches.empty() && mBatches.back().clip == clip) {
        Batch& open = mBatches.back();
        if (texture && !open.texture) {
            open.texture = texture;
            WhitenFrom(open.firstVertex, *texture);
        }
        if (!texture || texture == open.texture) {
            return open;
        }
    }
    return mBatches.emplace_back(
        Batch{.texture = texture, .clip = clip, .firstVertex = mVertices.size(), .firstIndex = mIndices.size()});
}

void DrawList::WhitenFrom(std::size_t firstVertex, const Texture& texture) {
    const glm::vec2 white = texture.WhiteUv();
    for (PixelVertex& vertex : std::span(mVertices).subspan(firstVertex)) {
        vertex.uv = white;
    }
}

} // namespace paddock

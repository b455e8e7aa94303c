#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <glm/common.hpp>

#include <algorithm>
#include <functional>
#include <limits>

namespace paddock {
namespace {

void Whiten(std::span<PixelVertex> vertices, const Texture& texture) {
    const glm::vec2 white = texture.WhiteUv();
    for (PixelVertex& vertex : vertices)
        vertex.uv = white;
}

/// Which of `count` equal cells across `length` holds a coordinate, or is nearest to it.
int CellAt(float coordinate, int length, int count) {
    const float cell = coordinate * static_cast<float>(count) / static_cast<float>(length);
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(count - 1))) : 0;
}

/// The corners of the smallest upright box around some points.
template <class Points, class Position = std::identity>
std::pair<glm::vec2, glm::vec2> BoxAround(const Points& points, Position position = {}) {
    glm::vec2 least(std::numeric_limits<float>::max());
    glm::vec2 most = -least;
    for (const auto& point : points) {
        least = glm::min(least, glm::vec2(std::invoke(position, point)));
        most = glm::max(most, glm::vec2(std::invoke(position, point)));
    }
    return {least, most};
}

} // namespace

void DrawList::Reset(int width, int height, Pixel background) {
    mBounds = {0, 0, width, height};
    mBackground = background;
    mBatchCount = 0;
}

void DrawList::Add(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
                   const PixelRect& clip) {
    if (indices.empty())
        return;

    Batch& batch = Open(texture, clip, CellsUnder(vertices), indices);
    const std::size_t firstVertex = batch.vertices.size();
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    if (!texture && batch.texture)
        Whiten(std::span(batch.vertices).subspan(firstVertex), *batch.texture);
}

void DrawList::AddPlaced(std::span<const PixelVertex> vertices, std::span<const int> indices, const AffineMap& map,
                         const PixelRect& clip) {
    if (indices.empty())
        return;

    // The corners of the bounds before the map hold every point after it, which is all that batching asks.
    const auto [low, high] = BoxAround(vertices, &PixelVertex::position);
    const auto [least, most] = BoxAround(std::array{map(low), map(high), map({low.x, high.y}), map({high.x, low.y})});
    Batch& batch = Open(nullptr, clip, CellsBetween(least, most), indices);
    const glm::vec2 uv = batch.texture ? batch.texture->WhiteUv() : glm::vec2(0);
    batch.vertices.reserve(batch.vertices.size() + vertices.size());
    for (const PixelVertex& vertex : vertices)
        batch.vertices.push_back({map(vertex.position), vertex.color, uv});
}

DrawList::Batch& DrawList::Open(const Texture* texture, const PixelRect& clip, const Cells& cells,
                                std::span<const int> indices) {
    const std::size_t chosen = BatchFor(texture, clip, cells);
    mCoverage[chosen].Include(cells);

    Batch& batch = mBatches[chosen];
    if (texture && !batch.texture) {
        batch.texture = texture;
        Whiten(batch.vertices, *texture);
    }
    const int firstVertex = static_cast<int>(batch.vertices.size());
    batch.indices.reserve(batch.indices.size() + indices.size());
    for (const int index : indices)
        batch.indices.push_back(index + firstVertex);
    return batch;
}

int DrawList::TriangleCount() const {
    std::size_t indices = 0;
    for (const Batch& batch : Batches())
        indices += batch.indices.size();
    return static_cast<int>(indices / 3);
}

DrawList::Cells DrawList::CellsUnder(std::span<const PixelVertex> vertices) const {
    const auto [least, most] = BoxAround(vertices, &PixelVertex::position);
    return CellsBetween(least, most);
}

DrawList::Cells DrawList::CellsBetween(glm::vec2 least, glm::vec2 most) const {
    constexpr std::uint64_t kWholeRow = ~std::uint64_t{0};
    const int firstColumn = CellAt(least.x, mBounds.right, kGridColumns);
    const int lastColumn = CellAt(most.x, mBounds.right, kGridColumns);
    return {.firstRow = CellAt(least.y, mBounds.bottom, kGridRows),
            .lastRow = CellAt(most.y, mBounds.bottom, kGridRows),
            .columns = (kWholeRow << firstColumn) & (kWholeRow >> (kGridColumns - 1 - lastColumn))};
}

// The earliest batch that will do leaves the most room for what is yet to come.
std::size_t DrawList::BatchFor(const Texture* texture, const PixelRect& clip, const Cells& cells) {
    std::size_t earliest = mBatchCount;
    for (std::size_t i = mBatchCount; i-- > 0;) {
        const Batch& batch = mBatches[i];
        if (batch.clip == clip && (!texture || !batch.texture || batch.texture == texture))
            earliest = i;
        if (mCoverage[i].Touches(cells))
            break;
    }
    return earliest < mBatchCount ? earliest : BeginBatch(clip);
}

std::size_t DrawList::BeginBatch(const PixelRect& clip) {
    if (mBatchCount == mBatches.size()) {
        mBatches.emplace_back();
        mCoverage.emplace_back();
    }
    Batch& batch = mBatches[mBatchCount];
    batch.texture = nullptr;
    batch.clip = clip;
    batch.vertices.clear();
    batch.indices.clear();
    mCoverage[mBatchCount] = {};
    return mBatchCount++;
}

bool DrawList::Coverage::Touches(const Cells& cells) const {
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        if (rows[row] & cells.columns)
            return true;
    }
    return false;
}

void DrawList::Coverage::Include(const Cells& cells) {
    for (int row = cells.firstRow; row <= cells.lastRow; ++row)
        rows[row] |= cells.columns;
}

} // namespace paddock

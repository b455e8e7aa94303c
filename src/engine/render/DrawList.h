#pragma once

#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace paddock {

class Texture;

/// A corner of a finished triangle: in pixels from the top left of the picture.
struct PixelVertex {
    glm::vec2 position;
    Pixel color;
    glm::vec2 uv;
};

/// One frame as plain triangles, back to front, gathered into as few draw calls as their order allows. It names its
/// textures without owning them, so it is good only until the game runs on.
class DrawList {
public:
    /// Triangles that share a texture (or have none) and a clip: one draw call.
    struct Batch {
        const Texture* texture = nullptr;
        PixelRect clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// Empties the list for a picture of the given size, keeping its memory.
    void Reset(int width, int height, Pixel background);

    /// Adds triangles. Without a texture they join the open batch, whatever it draws from.
    void Add(std::span<const PixelVertex> vertices, std::span<const int> indices, const Texture* texture,
             const PixelRect& clip);

    const PixelRect& Bounds() const { return mBounds; }
    Pixel Background() const { return mBackground; }
    std::span<const Batch> Batches() const { return mBatches; }
    std::span<const PixelVertex> Vertices(const Batch& batch) const;
    /// Counted from the batch's first vertex.
    std::span<const int> Indices(const Batch& batch) const;

    int DrawCalls() const { return static_cast<int>(mBatches.size()); }
    int TriangleCount() const { return static_cast<int>(mIndices.size() / 3); }

private:
    Batch& BatchFor(const Texture* texture, const PixelRect& clip);
    void WhitenFrom(std::size_t firstVertex, const Texture& texture);

    PixelRect mBounds;
    Pixel mBackground;
    std::vector<PixelVertex> mVertices;
    std::vector<int> mIndices;
    std::vector<Batch> mBatches;
};

} // namespace paddock

#pragma once

#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>

namespace paddock {

/// A page of pictures that triangles take their colours from. It only says what the pixels are: whoever draws it
/// keeps a copy for as long as it likes. Its last rows are white, so plain shapes join any batch.
class Texture {
public:
    static constexpr int kWhiteRows = 2;

    Texture(int width, int height);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The pixels as they are now. May read and decode a file.
    virtual std::shared_ptr<const Bitmap> Pixels() const = 0;
    /// Whether it is drawn smaller than it is, and so gains from reduced copies.
    virtual bool IsDrawnReduced() const = 0;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// Never the same for two textures, as an address may be.
    std::uint64_t Id() const { return mId; }
    /// Changes whenever the pixels do.
    std::uint64_t Revision() const { return mRevision; }

    /// The texture coordinates of a point given in pixels.
    glm::vec2 Uv(glm::vec2 pixel) const { return pixel / glm::vec2(mWidth, mHeight); }
    glm::vec2 WhiteUv() const { return Uv({1, mHeight - 1}); }

protected:
    void MarkChanged() { ++mRevision; }
    static void PaintWhiteRows(Bitmap& bitmap);

private:
    int mWidth;
    int mHeight;
    std::uint64_t mId;
    std::uint64_t mRevision = 0;
};

} // namespace paddock

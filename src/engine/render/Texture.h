#pragma once

#include "engine/render/Bitmap.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace paddock {

/// A page of pictures that triangles take their colours from. It only says what the pixels are: whoever draws it
/// keeps a copy for as long as it likes. Its last rows are white, so plain shapes join any batch.
class Texture {
public:
    static constexpr int kWhiteRows = 2;
    /// Art drawn at two fifths of its size or larger stays smooth without reduced copies: a window of half the screen's
    /// height, the usual one on a desktop, needs none.
    static constexpr float kSmoothReduction = 0.4f;

    Texture(int width, int height);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The pixels as they are now. May read and decode a file.
    virtual std::shared_ptr<const Bitmap> Pixels() const = 0;
    /// The pixels halved, as `Bitmap::Halved` halves them; a texture read from a file may read it so without ever
    /// holding it whole.
    virtual Bitmap HalvedPixels() const { return Pixels()->Halved(); }
    /// The pixels of an area that lies inside the texture; a texture read from a file may read only so far as the area
    /// reaches, and keep only what lies in it.
    virtual Bitmap PixelsWithin(const PixelRect& area) const { return Pixels()->Cut(area); }
    /// Takes the pixels a row at a time, from the top.
    struct RowTaker {
        virtual void Take(int y, const Pixel* row) = 0;

    protected:
        ~RowTaker() = default;
    };
    /// Hands over the pixels as `Pixels` gives them, a row at a time from the top; a texture read from a file reads it
    /// so without ever holding it whole. A row may be handed over again, after a file that could not be read so.
    virtual void EachRow(RowTaker& taker) const;
    /// Whether it is drawn so much smaller than it is that it gains from reduced copies.
    virtual bool IsDrawnReduced() const = 0;
    /// Notes between how many of the picture's pixels one of the texture's covered where it was drawn: from nothing
    /// to any number where that varies, as on the ground in perspective.
    void NoteDrawnScale(float least, float most) const {
        mSmallestScale = std::min(mSmallestScale, least);
        mLargestScale = std::max(mLargestScale, most);
        mRecentLargestScale = std::max(mRecentLargestScale, most);
    }
    /// The least and the greatest scale that it has been drawn at, for as long as it has been.
    float SmallestDrawnScale() const { return mSmallestScale; }
    float LargestDrawnScale() const { return mLargestScale; }
    /// The greatest scale noted since this was last asked, or none: what frames drawn since then could still take.
    float TakeRecentLargestScale() const { return std::exchange(mRecentLargestScale, 0.0f); }

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// Never the same for two textures, as an address may be.
    std::uint64_t Id() const { return mId; }
    /// Whether the texture of that id is still there, so that copies of one that is gone can be let go of at once.
    static bool Exists(std::uint64_t id);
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
    mutable float mSmallestScale = std::numeric_limits<float>::infinity();
    mutable float mLargestScale = 0;
    mutable float mRecentLargestScale = 0;
};

} // namespace paddock

/*
 * Paints a list's triangles into a bitmap, row by row. ForEachTriangle hands out each triangle
 * with its texture and clip; DrawTriangle snaps the corners, narrows each row by the three edges,
 * and has a Shader colour what remains. Coverage is worked out in whole numbers, colours and
 * texture places in floats. Draw takes textures from a cache that lasts between calls, while
 * DrawOnce goes through the list twice, first to learn which parts of the textures are read and
 * then to paint from those parts.
 */
#include "engine/render/device/Rasterizer.h"

#include "engine/render/DrawList.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>

namespace paddock {

namespace {

/// Corners snap to this fraction of a pixel, so that which triangle owns a pixel is decided exactly.
constexpr std::int64_t kSubpixels = 256;
/// Corners are kept this near, in pixels, so that products of two coordinates fit 64 bits.
constexpr float kFarthest = 1 << 21;

/// A pixel with each channel in 16 bits, so that one multiplication weighs all four.
using Wide = std::uint64_t;
constexpr Wide kChannelBits = 0x00ff00ff00ff00ff;
constexpr Wide kHalves = 0x0080008000800080;
constexpr unsigned kFullWeight = 256;

// Bytes 0 and 2 stay in place, and the shift by 24 brings bytes 1 and 3 to bits 32 and 48. Each
// channel then has an empty byte above it, which Narrow relies on when it shifts them back.
Wide Widen(Pixel pixel) {
    const Wide packed = std::bit_cast<std::uint32_t>(pixel);
    return (packed | packed << 24U) & kChannelBits;
}

Pixel Narrow(Wide wide) {
    return std::bit_cast<Pixel>(static_cast<std::uint32_t>(wide | wide >> 24U));
}

// The weight runs from 0 to 256. A channel reaches at most 255 * 256 + 128 = 65408, so nothing
// carries into the next. From 100 to 200 at weight 64 gives (19200 + 12800 + 128) >> 8 = 125.
Wide Mix(Wide from, Wide to, unsigned weight) {
    return (from * (kFullWeight - weight) + to * weight + kHalves) >> 8U & kChannelBits;
}

// Adding 255 before the shift makes 255 times any b exactly b, so a white tint changes nothing.
// 128 times 128 gives 64.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 255) >> 8);
}

Pixel Tint(Pixel pixel, Pixel tint) {
    return {Multiply(pixel.r, tint.r), Multiply(pixel.g, tint.g), Multiply(pixel.b, tint.b), Multiply(pixel.a, tint.a)};
}

void Blend(Pixel& under, Pixel over) {
    if (over.a == 255) {
        under = over;
    } else if (over.a != 0) {
        // The added top bit stretches alpha towards the 256 that Mix takes as full weight: 127
        // stays 127, 128 becomes 129. Mix blends the alpha channel too, so it is set back to
        // opaque afterwards.
        under = Narrow(Mix(Widen(under), Widen(over), over.a + (over.a >> 7U)));
        under.a = 255;
    }
}

/// Bilinear; `uv` is in 0..1, or just outside it.
[[gnu::always_inline]] inline Pixel Sample(const Bitmap& texture, glm::vec2 uv) {
    // Texel centres lie at halves, hence the 0.5 taken off. The result counts in 256ths: at size
    // 4, a coordinate of 0.5 gives 1.5 texels or 384, which is texel 1 mixed evenly with texel 2.
    const auto fixed = [](float coordinate, int size) {
        const float texels = coordinate * static_cast<float>(size) - 0.5f;
        return static_cast<int>(std::clamp(texels, 0.0f, static_cast<float>(size - 1)) * kFullWeight + 0.5f);
    };
    const int x = fixed(uv.x, texture.Width());
    const int y = fixed(uv.y, texture.Height());
    const unsigned across = x & 255;
    const unsigned down = y & 255;
    const Pixel* upper = texture.Row(y >> 8) + (x >> 8);
    // At the last row or column the clamp leaves no fraction, so a neighbour is read only where
    // there is one.
    const Pixel* lower = down != 0 ? upper + texture.Width() : upper;
    const int next = across != 0 ? 1 : 0;
    if (upper[0] == upper[next] && upper[0] == lower[0] && upper[0] == lower[next]) {
        return upper[0];
    }
    return Narrow(
        Mix(Mix(Widen(upper[0]), Widen(upper[next]), across), Mix(Widen(lower[0]), Widen(lower[next]), across), down));
}

// Plain division rounds towards zero: -7 by 4 gives -1 with a remainder of -3, which is corrected
// to -2.
std::int64_t FloorDivide(std::int64_t value, std::int64_t positive) {
    return value / positive - (value % positive < 0 ? 1 : 0);
}

struct Corner {
    std::int64_t x;
    std::int64_t y;
};

// The clamp holds coordinates within 2^29 subpixels, so differences stay within 2^30 and their
// products within 2^60.
Corner Snap(glm::vec2 position) {
    const auto snap = [](float value) {
        return std::llrint(std::clamp(value, -kFarthest, kFarthest) * static_cast<float>(kSubpixels));
    };
    return {snap(position.x), snap(position.y)};
}

/// Narrows the pixels `left` up to `right` of a row to those on the inner side of one edge of a clockwise triangle.
/// A pixel centre exactly on the edge belongs to only one of the two triangles that share it.
void CutRow(Corner from, Corner to, int row, std::int64_t& left, std::int64_t& right) {
    const std::int64_t dx = to.x - from.x;
    const std::int64_t dy = to.y - from.y;
    // With rows counted downwards, these are the left edges of a clockwise triangle and its level
    // top edge.
    const bool ownsEdge = dy < 0 || (dy == 0 && dx > 0);
    // This is the edge's value at column 0; it falls by dy * kSubpixels per column and is at least
    // 0 on the inner side. Taking 1 shuts out centres exactly on an edge not owned. For an edge at
    // x 2.5 running down 4 pixels, 524287 / 262144 floors to 1, so right becomes 2. The
    // neighbour's edge runs up, and -524288 makes its left 2: pixel 2 is painted once.
    const std::int64_t atFirstPixel =
        dx * (row * kSubpixels + kSubpixels / 2 - from.y) - dy * (kSubpixels / 2 - from.x) - (ownsEdge ? 0 : 1);
    if (dy > 0) {
        right = std::min(right, FloorDivide(atFirstPixel, dy * kSubpixels) + 1);
    } else if (dy < 0) {
        left = std::max(left, -FloorDivide(atFirstPixel, -dy * kSubpixels));
    } else if (atFirstPixel < 0) {
        right = left;
    }
}

/// A value that changes evenly across a triangle.
template <class Value>
struct Gradient {
    // Moving the origin by half a pixel makes At give the value at a pixel's centre: rising from 0
    // at x 0 to 10 at x 10, column 3 gets 3.5. Where the area comes to zero, the value stays that
    // of the first corner.
    Gradient(const std::array<glm::vec2, 3>& corners, const std::array<Value, 3>& values)
        : origin(corners[0] - 0.5f), atOrigin(values[0]) {
        const glm::vec2 first = corners[1] - corners[0];
        const glm::vec2 second = corners[2] - corners[0];
        const float area = first.x * second.y - first.y * second.x;
        if (area != 0) {
            perColumn = ((values[1] - values[0]) * second.y - (values[2] - values[0]) * first.y) / area;
            perRow = ((values[2] - values[0]) * first.x - (values[1] - values[0]) * second.x) / area;
        }
    }

    Value At(int column, int row) const {
        return atOrigin + perColumn * (static_cast<float>(column) - origin.x) +
               perRow * (static_cast<float>(row) - origin.y);
    }

    glm::vec2 origin;
    Value atOrigin;
    Value perColumn{0};
    Value perRow{0};
};

/// Colours the pixels of one triangle, doing no more work than that triangle needs.
class Shader {
public:
    // A triangle whose corners share one uv is sampled once here instead of at each pixel. Without
    // a texture the texel is white, so the tint alone gives the colour.
    Shader(const PixelVertex& a, const PixelVertex& b, const PixelVertex& c, const Bitmap* texture)
        : mUv({a.position, b.position, c.position}, {a.uv, b.uv, c.uv}),
          mColor({a.position, b.position, c.position}, {Channels(a.color), Channels(b.color), Channels(c.color)}),
          mTexture(a.uv == b.uv && a.uv == c.uv ? nullptr : texture),
          mFlatTexel(texture ? Sample(*texture, a.uv) : kWhitePixel),
          mTint(a.color),
          mIsShaded(a.color != b.color || a.color != c.color) {}

    void PaintRow(Pixel* pixels, int row, int left, int right) const {
        if (mIsShaded) {
            for (int x = left; x < right; ++x) {
                // A gradient can run slightly past its corners' values, and converting a float
                // outside the range of a byte is undefined, hence the clamp. The 0.5 rounds to
                // nearest.
                const glm::vec<4, std::uint8_t> tint(glm::clamp(mColor.At(x, row), 0.0f, 255.0f) + 0.5f);
                const Pixel texel = mTexture ? Sample(*mTexture, mUv.At(x, row)) : mFlatTexel;
                Blend(pixels[x], Tint(texel, {tint.r, tint.g, tint.b, tint.a}));
            }
        } else if (mTexture) {
            const bool isTinted = mTint != kWhitePixel;
            for (int x = left; x < right; ++x) {
                const Pixel texel = Sample(*mTexture, mUv.At(x, row));
                Blend(pixels[x], isTinted ? Tint(texel, mTint) : texel);
            }
        } else {
            const Pixel color = Tint(mFlatTexel, mTint);
            for (int x = left; x < right; ++x) {
                Blend(pixels[x], color);
            }
        }
    }

private:
    static glm::vec4 Channels(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

    Gradient<glm::vec2> mUv;
    Gradient<glm::vec4> mColor;
    const Bitmap* mTexture;
    Pixel mFlatTexel;
    Pixel mTint;
    bool mIsShaded;
};

using Triangle = std::array<PixelVertex, 3>;

void DrawTriangle(Bitmap& picture, const PixelRect& clip, const Bitmap* texture, const Triangle& triangle) {
    const auto& [first, second, third] = triangle;
    const Corner a = Snap(first.position);
    Corner b = Snap(second.position);
    Corner c = Snap(third.position);
    const std::int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0) {
        return;
    }
    // CutRow needs the corners clockwise. The shader may take them unswapped, because its
    // gradients divide by the signed area and come out the same either way.
    if (area < 0) {
        std::swap(b, c);
    }
    const Shader shader(first, second, third, texture);
    // These rows are only candidates, as CutRow empties those without a covered centre. Corners
    // from 384 to 1000 subpixels give rows 1 to 3.
    const int top = std::max(clip.top, static_cast<int>(std::min({a.y, b.y, c.y}) / kSubpixels));
    const int bottom = std::min(clip.bottom, static_cast<int>(std::max({a.y, b.y, c.y}) / kSubpixels) + 1);
    for (int row = top; row < bottom; ++row) {
        std::int64_t left = clip.left;
        std::int64_t right = clip.right;
        CutRow(a, b, row, left, right);
        CutRow(b, c, row, left, right);
        CutRow(c, a, row, left, right);
        if (left < right) {
            shader.PaintRow(picture.Row(row), row, static_cast<int>(left), static_cast<int>(right));
        }
    }
}

template <class Visit>
void ForEachTriangle(const DrawList& list, Visit visit) {
    for (const DrawList::Batch& batch : list.Batches()) {
        const std::span<const PixelVertex> vertices = batch.vertices;
        const std::span<const int> indices = batch.indices;
        // DrawTriangle paints only inside the clip it is given, so cutting it to the bounds keeps
        // writes within the picture.
        const PixelRect clip = batch.clip.Intersection(list.Bounds());
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            visit(Triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, batch.texture,
                  clip);
    }
}

/// The pixels of its texture that filtering may read for a triangle.
PixelRect AreaRead(const Triangle& triangle, const Texture& texture) {
    const glm::vec2 size(texture.Width(), texture.Height());
    const auto& [a, b, c] = triangle;
    // The margins take in the neighbouring texels that Sample mixes. For a width of 64 and uv from
    // 0.25 to 0.5, the columns are 15 up to 34, exclusive.
    const glm::ivec2 least = glm::max(glm::min(a.uv, glm::min(b.uv, c.uv)) * size - 1.0f, 0.0f);
    const glm::ivec2 most = glm::min(glm::max(a.uv, glm::max(b.uv, c.uv)) * size + 2.0f, size);
    return {least.x, least.y, most.x, most.y};
}

/// The parts of one texture that a picture reads.
class Cuttings {
public:
    void Want(const PixelRect& area) { mParts.try_emplace(area); }

    // Call once all areas are wanted and before Holding. If the areas add up to the whole texture
    // or more, one full copy replaces them: five of 32 by 32 make 5120 pixels against 4096 for a
    // texture of 64 by 64.
    void CutFrom(const Bitmap& whole) {
        std::int64_t wanted = 0;
        for (const auto& [area, part] : mParts)
            wanted += std::int64_t{area.Width()} * area.Height();
        // Under perspective the areas overlap many times over.
        if (wanted >= std::int64_t{whole.Width()} * whole.Height())
            mParts = {{whole.Bounds(), {}}};
        for (auto& [area, part] : mParts)
            part = whole.Cut(area);
    }

    /// The part that holds a wanted area, and where it lay.
    const std::pair<const PixelRect, Bitmap>& Holding(const PixelRect& area) const {
        // A single part is either the whole texture or the only area wanted, so it needs no
        // search. Otherwise the area must be one given to Want, as a failed search is not caught.
        return mParts.size() == 1 ? *mParts.begin() : *mParts.find(area);
    }

private:
    std::map<PixelRect, Bitmap> mParts;
};

} // namespace

const Bitmap& Rasterizer::Draw(const DrawList& list) {
    if (mPicture.Bounds() != list.Bounds())
        mPicture = Bitmap(list.Bounds().Width(), list.Bounds().Height());
    mPicture.Fill(list.Bounds(), list.Background());
    ForEachTriangle(list, [&](const Triangle& triangle, const Texture* texture, const PixelRect& clip) {
        // Takes hold of the texture's pixels and returns their size in bytes: 262144 for 256 by
        // 256.
        const auto refresh = [&](auto& copy) {
            copy = texture->Pixels();
            return sizeof(Pixel) * static_cast<std::size_t>(copy->Width()) * static_cast<std::size_t>(copy->Height());
        };
        DrawTriangle(mPicture, clip, texture ? mTextures.Get(*texture, refresh).get() : nullptr, triangle);
    });
    mTextures.EndFrame();
    return mPicture;
}

Bitmap Rasterizer::DrawOnce(const DrawList& list) {
    std::map<const Texture*, Cuttings> cuttings;
    ForEachTriangle(list, [&](const Triangle& triangle, const Texture* texture, const PixelRect&) {
        if (texture)
            cuttings[texture].Want(AreaRead(triangle, *texture));
    });
    // The pointer from Pixels lasts only for this statement, long enough for CutFrom to copy the
    // parts out.
    for (auto& [texture, parts] : cuttings)
        parts.CutFrom(*texture->Pixels());

    Bitmap picture(list.Bounds().Width(), list.Bounds().Height(), list.Background());
    ForEachTriangle(list, [&](Triangle triangle, const Texture* texture, const PixelRect& clip) {
        if (!texture)
            return DrawTriangle(picture, clip, nullptr, triangle);
        const auto& [area, part] = cuttings.at(texture).Holding(AreaRead(triangle, *texture));
        for (PixelVertex& vertex : triangle) {
            // Moves uv from the whole texture to the part, after the part was looked up by the
            // unchanged uv. With columns 15 to 34 of 64, 0.25 is pixel 16 and becomes 1 / 19,
            // which samples the same two texels as before.
            const glm::vec2 pixel = vertex.uv * glm::vec2(texture->Width(), texture->Height());
            vertex.uv = (pixel - glm::vec2(area.left, area.top)) / glm::vec2(area.Width(), area.Height());
        }
        DrawTriangle(picture, clip, &part, triangle);
    });
    return picture;
}

} // namespace paddock

/*
 * Turns shapes given in a node's own coordinates into pixel triangles on a DrawList. Place comes
 * first: it reduces the setting and the world matrix to an origin and two axes, which projection,
 * visibility tests and scale notes then read. Shape methods gather corners in mVertices, and
 * Submit fades them, routes them by whether the node is hidden, flat or deep, and empties
 * mVertices for the next shape. FeatheredFans can also hand its vertices straight to the list.
 * While a KeptDrawing is being filled, flat triangles are copied into it for later frames.
 */
#include "engine/render/Painter.h"

#include "engine/render/FeatheredFan.h"
#include "engine/render/KeptDrawing.h"
#include "engine/render/Paths.h"
#include "engine/render/Perspective.h"
#include "engine/render/Screen.h"
#include "engine/render/Shortcuts.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace paddock {

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr unsigned kAllSides = ~0U;

std::uint8_t ToChannel(float share) {
    return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f);
}

bool IsFinite(Vec3 value) {
    return std::isfinite(value.x + value.y + value.z);
}

KeptDrawing::Page PageOf(const Texture* texture) {
    return texture ? KeptDrawing::Page{texture, texture->Id(), texture->Revision()} : KeptDrawing::Page{};
}

} // namespace

Pixel ToPixel(const Color& color, float alpha) {
    return {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a * alpha)};
}

Pixel Faded(Pixel pixel, float alpha) {
    pixel.a = ToChannel(static_cast<float>(pixel.a) / 255 * alpha);
    return pixel;
}

Painter::Painter(DrawList& list)
    : mList(list), mPixelsPerScreenUnit(static_cast<float>(list.Bounds().Height()) / kScreenSize.y) {
    Place({ScreenToPixels(list.Bounds()), list.Bounds()}, Mat4(1));
}

void Painter::Place(const PaintSetting& setting, const Mat4& world) {
    mSetting = setting;
    // A node's points lie in its z = 0 plane, so columns 0, 1 and 3 of its matrix are enough. Of
    // each result only x, y and w are kept.
    const auto project = [&](int column) {
        const glm::vec4 projected = mSetting.projection * world[column];
        return Vec3(projected.x, projected.y, projected.w);
    };
    mAxisX = project(0);
    mAxisY = project(1);
    mOrigin = project(3);
    mHasDepth = mAxisX.z != 0 || mAxisY.z != 0;
    mIsHidden = mSetting.alpha <= 0 || mSetting.clip.IsEmpty() || !IsFinite(mAxisX + mAxisY + mOrigin);
    // When w is the same over the whole plane it is divided out once, and Project then gives
    // finished pixels: origin (200, 100, 2) and x axis (4, 0, 0) become (100, 50, 1) and (2, 0,
    // 0). A node already hidden stays undivided, so its axes must not be taken for pixels.
    if (!mHasDepth && !mIsHidden) {
        const float depth = mOrigin.z;
        mAxisX /= depth;
        mAxisY /= depth;
        mOrigin /= depth;
        // The last test is a zero cross product: the axes are parallel or one has no length, so
        // the node covers no area. NearestPixelCorner relies on it when it divides by the axes.
        mIsHidden = depth < kNearestDepth || depth > kFarthestDepth || mAxisX.x * mAxisY.y == mAxisX.y * mAxisY.x;
    }
}

void Painter::Triangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite) {
    if (sprite && !vertices.empty()) {
        Vec2 least(std::numeric_limits<float>::max());
        Vec2 most = -least;
        Vec2 leastUv = least;
        Vec2 mostUv = most;
        for (const Vertex& vertex : vertices) {
            least = glm::min(least, vertex.position);
            most = glm::max(most, vertex.position);
            leastUv = glm::min(leastUv, vertex.uv);
            mostUv = glm::max(mostUv, vertex.uv);
        }
        NoteScale(sprite->Page(), {least, most}, sprite->PageUv(mostUv) - sprite->PageUv(leastUv));
    }
    for (const Vertex& vertex : vertices) {
        mVertices.push_back({vertex.position, ToPixel(vertex.color), sprite ? sprite->PageUv(vertex.uv) : Vec2(0)});
    }
    Submit(indices, sprite ? &sprite->Page() : nullptr);
}

// Submit applies alpha and brightness to mVertices, which vertices sent straight to the list never
// pass through, so either being below 1 rules this out.
std::optional<AffineMap> Painter::FlatPlacing() const {
    if (mIsHidden || mHasDepth || mSetting.alpha < 1 || mSetting.brightness < 1)
        return std::nullopt;
    return AffineMap{Vec2(mOrigin), Vec2(mAxisX), Vec2(mAxisY)};
}

void Painter::FeatheredFans(std::span<const PlainVertex> vertices, std::span<const int> fans,
                            const KnownTriangles& known) {
    const std::optional<AffineMap> placing = FlatPlacing();
    // The slow way converts every vertex and goes through Submit. A fan of 4 points has 8 vertices
    // and 9 * 4 - 6 = 30 indices, and the next fan's vertices start 8 further on.
    if (!placing) {
        mVertices.clear();
        for (const PlainVertex& vertex : vertices)
            mVertices.push_back({vertex.position, vertex.color, {0, 0}});
        mIndices.clear();
        int first = 0;
        for (const int points : fans) {
            const size_t start = mIndices.size();
            mIndices.resize(start + FeatheredFan::IndexCount(points));
            FeatheredFan::WriteIndices(points, first, mIndices.data() + start);
            first += 2 * points;
        }
        return Submit(mIndices, nullptr);
    }
    // These vertices bypass Keep, so a replay would lack them; the kept drawing is marked invalid
    // instead.
    if (mKeeping)
        mKeeping->isValid = false;
    mList.AddPlaced(vertices, fans, *placing, mSetting.clip, known);
}

void Painter::Fill(const Rect& rect, const Color& color) {
    AddQuad(nullptr, rect, {}, ToPixel(color));
}

void Painter::Quad(const Sprite& sprite, const Rect& rect, const Color& color, const Rect& part) {
    AddQuad(&sprite.Page(), rect, {sprite.PageUv(part.min), sprite.PageUv(part.max)}, ToPixel(color));
}

void Painter::NineSlice(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale) {
    const Insets& borders = sprite.Borders();
    const Vec2 low(borders.left, borders.bottom);
    const Vec2 high(borders.right, borders.top);
    // Both ways shrink alike, so that round corners stay round.
    for (const int axis : {0, 1}) {
        // Skips an axis without borders, which would divide by zero. Borders of 20 and 20 in a
        // width of 30 bring a scale of 1 down to 30 / 40 = 0.75, at which they just meet.
        if (low[axis] + high[axis] > 0) {
            borderScale = std::min(borderScale, std::max(rect.Size()[axis], 0.0f) / (low[axis] + high[axis]));
        }
    }
    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    const std::array<Vec2, 4> shares{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    const bool hasBorders = low.x + high.x + low.y + high.y > 0;
    NoteScale(sprite.Page(), hasBorders ? Rect{rect.min, rect.min + sprite.Size() * borderScale} : rect,
              sprite.PageUv(Vec2(1)) - sprite.PageUv(Vec2(0)));
    const Pixel pixel = ToPixel(color);
    // JoinRings takes each column of 4 vertices as one ring, so the rows must be the inner loop.
    // Its 3 joins of 3 bands make nine slices, 54 indices.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            mVertices.push_back(
                {{cuts[column].x, cuts[row].y}, pixel, sprite.PageUv({shares[column].x, shares[row].y})});
        }
    }
    mIndices.clear();
    JoinRings(4, 4, false);
    Submit(mIndices, &sprite.Page());
}

void Painter::Tiles(const Sprite& sprite, const Rect& rect, Vec2 tileSize, const Color& color) {
    // Negated as a whole so that a NaN size returns too. In the recursion below, the visibility
    // test is what drops the halves out of view.
    if (!(tileSize.x > 0 && tileSize.y > 0 && rect.Size().x > 0 && rect.Size().y > 0) || !IsVisible(rect)) {
        return;
    }
    // Halving finds the few tiles in view on a road thousands of tiles long.
    const Vec2 counts = glm::ceil(rect.Size() / tileSize - 0.001f);
    const int axis = counts.x > counts.y ? 0 : 1;
    if (counts[axis] <= 1) {
        Quad(sprite, rect, color, {Vec2(0), rect.Size() / tileSize});
        return;
    }
    Rect first = rect;
    Rect second = rect;
    // Cutting at a whole number of tiles keeps the pattern in step: 7 tiles split into 3 and 4.
    first.max[axis] = second.min[axis] = rect.min[axis] + std::floor(counts[axis] / 2) * tileSize[axis];
    // If a tile is too small to move the coordinate at float precision, the cut lands on an edge
    // and one half would equal the whole, recursing without end.
    if (first.max[axis] > rect.min[axis] && second.min[axis] < rect.max[axis]) {
        Tiles(sprite, first, tileSize, color);
        Tiles(sprite, second, tileSize, color);
    }
}

void Painter::Patch(const Texture& texture, const PixelRect& area, const Rect& rect, Pixel color) {
    AddQuad(&texture, rect, {texture.Uv({area.left, area.bottom}), texture.Uv({area.right, area.top})}, color);
}

// Differentiates x / w and y / w at the node's origin and takes the root of the area one unit
// square covers: 4 pixels across by 9 up give 6. With depth, other points of the node have other
// scales.
float Painter::PixelsPerUnit() const {
    const float depth = std::max(mOrigin.z, kNearestDepth);
    const Vec2 pixel = Vec2(mOrigin) / depth;
    const Vec2 across = (Vec2(mAxisX) - pixel * mAxisX.z) / depth;
    const Vec2 up = (Vec2(mAxisY) - pixel * mAxisY.z) / depth;
    const float scale = std::sqrt(std::abs(across.x * up.y - across.y * up.x));
    constexpr float kLeast = 1e-6f;
    return scale > kLeast ? scale : kLeast;
}

// A rectangle is ruled out only when all its corners lie beyond the same side of the clip. One
// that passes a corner of the clip diagonally may still count as visible, which costs time but
// loses nothing.
bool Painter::IsVisible(const Rect& rect) const {
    unsigned shared = kAllSides;
    if (!mHasDepth && IsFinite(Vec3(rect.min + rect.max, 0))) {
        // A flat node's points lie at a depth of exactly 1, where only the clip's four sides can be passed: the same
        // test with a quarter of the sums, as every prop, slice and tile that might be drawn asks it.
        const glm::vec4 edges(mSetting.clip.left, mSetting.clip.right, mSetting.clip.top, mSetting.clip.bottom);
        for (const Vec2 corner : Corners(rect)) {
            const Vec2 pixel(mOrigin.x + mAxisX.x * corner.x + mAxisY.x * corner.y,
                             mOrigin.y + mAxisX.y * corner.x + mAxisY.y * corner.y);
            shared &= (pixel.x - edges[0] >= 0 ? 0U : 1U) | (edges[1] - pixel.x >= 0 ? 0U : 2U) |
                      (pixel.y - edges[2] >= 0 ? 0U : 4U) | (edges[3] - pixel.y >= 0 ? 0U : 8U);
        }
        return !mIsHidden && shared == 0;
    }
    for (const Vec2 corner : Corners(rect)) {
        shared &= SidesBeyond(Project(corner), mSetting.clip);
    }
    return !mIsHidden && shared == 0;
}

Vec2 Painter::NearestPixelCorner(Vec2 point) const {
    if (mIsHidden || mHasDepth || mAxisX.y != 0 || mAxisY.x != 0) {
        return point;
    }
    // A pixel position of 10.3 snaps to 10, so at 2 pixels a unit the point moves by -0.3 / 2 =
    // -0.15. Neither divisor is zero, as Place would have hidden the node.
    const Vec2 pixel(Project(point));
    return point + (glm::floor(pixel + 0.5f) - pixel) / Vec2(mAxisX.x, mAxisY.y);
}

PixelRect Painter::PixelBounds(const Rect& rect) const {
    if (mIsHidden || !IsFinite(Vec3(rect.min + rect.max, 0))) {
        return {};
    }
    // Keeps the conversion to int in range when a corner near or behind the eye is divided by a
    // tiny depth and lands far away.
    constexpr float kFarthest = 1e6f;
    Vec2 least(kFarthest);
    Vec2 most(-kFarthest);
    for (const Vec2 corner : Corners(rect)) {
        const Vec3 projected = Project(corner);
        const Vec2 pixel = glm::clamp(Vec2(projected) / std::max(projected.z, kNearestDepth), -kFarthest, kFarthest);
        least = glm::min(least, pixel);
        most = glm::max(most, pixel);
    }
    const glm::ivec2 topLeft(glm::round(least));
    const glm::ivec2 bottomRight(glm::round(most));
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void Painter::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, Pixel color) {
    if (color.a == 0) {
        return;
    }
    // Noted before the visibility test, so the texture also hears of quads outside the view.
    if (texture) {
        NoteScale(*texture, rect, uv.Size());
    }
    // On a flat node this is the very test that adding the quad would make, asked before its corners are placed:
    // most of the marks and props in a race lie beyond the view.
    if (!mHasDepth && !IsVisible(rect)) {
        return;
    }
    const std::array<Vec2, 4> positions = QuadCorners(rect);
    const std::array<Vec2, 4> uvs = QuadCorners(uv);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        mVertices.push_back({positions[i], color, uvs[i]});
    }
    Submit(kQuadIndices, texture);
}

void Painter::NoteScale(const Texture& texture, const Rect& area, Vec2 uvSpan) const {
    const Vec2 texels = glm::abs(uvSpan) * Vec2(texture.Width(), texture.Height());
    if (mIsHidden || texels.x <= 0 || texels.y <= 0) {
        return;
    }
    std::array<Vec2, 4> pixels{};
    float nearest = std::numeric_limits<float>::max();
    float farthest = 0;
    const std::array<Vec2, 4> corners = Corners(area);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 projected = Project(corners[i]);
        nearest = std::min(nearest, projected.z);
        farthest = std::max(farthest, projected.z);
        pixels[i] = Vec2(projected) / projected.z;
    }
    // With a corner too near or behind the eye, the distances above mean nothing, so the scale is
    // reported as unbounded.
    if (nearest < kNearestDepth) {
        return texture.NoteDrawnScale(0, std::numeric_limits<float>::infinity());
    }
    // The edges' mean scales, stretched by how much nearer one corner is than another, bound the scale inside.
    const float across = std::max(glm::distance(pixels[0], pixels[1]), glm::distance(pixels[3], pixels[2]));
    const float up = std::max(glm::distance(pixels[0], pixels[3]), glm::distance(pixels[1], pixels[2]));
    const float narrowAcross = std::min(glm::distance(pixels[0], pixels[1]), glm::distance(pixels[3], pixels[2]));
    const float narrowUp = std::min(glm::distance(pixels[0], pixels[3]), glm::distance(pixels[1], pixels[2]));
    // Scales are pixels per texel: 64 texels over 128 pixels give 2. On a flat node this ratio is
    // 1 and widens nothing.
    const float depthRatio = farthest / nearest;
    texture.NoteDrawnScale(std::min(narrowAcross / texels.x, narrowUp / texels.y) / depthRatio,
                           std::max(across / texels.x, up / texels.y) * depthRatio);
}

// Indices count from vertex 0, so the rings must come first in mVertices. They are appended to
// mIndices, which the caller has to clear.
void Painter::JoinRings(int count, int ringSize, bool closed) {
    const int joins = closed ? count : count - 1;
    if (joins <= 0 || ringSize < 2) {
        return;
    }
    // Sized once, not grown a band at a time: this runs for every disc and every line.
    const std::size_t first = mIndices.size();
    mIndices.resize(first + 6 * static_cast<std::size_t>(joins) * static_cast<std::size_t>(ringSize - 1));
    int* out = mIndices.data() + first;
    for (int point = 0; point < joins; ++point) {
        for (int band = 0; band + 1 < ringSize; ++band, out += 6) {
            const int here = point * ringSize + band;
            const int next = (point + 1) % count * ringSize + band;
            out[0] = here;
            out[1] = next;
            out[2] = next + 1;
            out[3] = here;
            out[4] = next + 1;
            out[5] = here + 1;
        }
    }
}

void Painter::Submit(std::span<const int> indices, const Texture* texture) {
    if (mSetting.brightness < 1) {
        for (PixelVertex& vertex : mVertices) {
            for (std::uint8_t* channel : {&vertex.color.r, &vertex.color.g, &vertex.color.b})
                *channel = ToChannel(static_cast<float>(*channel) / 255 * mSetting.brightness);
        }
    }
    if (mSetting.alpha < 1) {
        for (PixelVertex& vertex : mVertices) {
            vertex.color = Faded(vertex.color, mSetting.alpha);
        }
    }
    // A KeptDrawing can replay only flat triangles. A hidden node leaves it valid, since adding
    // nothing is also what the replay should do.
    if (mKeeping && !mIsHidden && mHasDepth)
        mKeeping->isValid = false;
    if (mIsHidden) {
        // Nothing to add.
    } else if (mHasDepth) {
        SubmitDeep(indices, texture);
    } else {
        SubmitFlat(indices, texture);
    }
    // Done on the hidden route too, or leftover vertices would shift what the next shape's indices
    // refer to.
    mVertices.clear();
}

void Painter::SubmitFlat(std::span<const int> indices, const Texture* texture) {
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most = -least;
    float sum = 0;
    // Positions are overwritten with pixels, which is the form Keep stores. The sum turns
    // non-finite with any bad coordinate, which the minimum and maximum could miss.
    for (PixelVertex& vertex : mVertices) {
        vertex.position = Vec2(Project(vertex.position));
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
        sum += vertex.position.x + vertex.position.y;
    }
    const PixelRect& clip = mSetting.clip;
    if (std::isfinite(sum) && (SidesBeyond(Vec3(least, 1), clip) & SidesBeyond(Vec3(most, 1), clip)) == 0) {
        const std::uint64_t mark = mList.Add(mVertices, indices, texture, clip, least, most);
        if (mKeeping && !indices.empty())
            Keep(indices, texture, least, most, mark);
    }
}

void Painter::Keep(std::span<const int> indices, const Texture* texture, Vec2 least, Vec2 most, std::uint64_t mark) {
    KeptDrawing& kept = *mKeeping;
    kept.vertices.insert(kept.vertices.end(), mVertices.begin(), mVertices.end());
    kept.indices.insert(kept.indices.end(), indices.begin(), indices.end());
    // Ends are running totals, taken after the inserts: two quads give vertex ends 4 and 8 and
    // index ends 6 and 12. The indices themselves still count from their own piece's first vertex.
    kept.pieces.push_back({static_cast<std::uint32_t>(kept.vertices.size()),
                           static_cast<std::uint32_t>(kept.indices.size()), PageOf(texture), least, most, mark});
}

// Compared exactly, because the kept vertices are finished pixels with the fades already in their
// colours: the slightest change calls for a fresh drawing.
bool Painter::IsPlacedAsKept(const KeptDrawing& kept) const {
    return kept.projection == mSetting.projection && kept.clip == mSetting.clip && kept.alpha == mSetting.alpha &&
           kept.brightness == mSetting.brightness && kept.origin == mOrigin && kept.axisX == mAxisX &&
           kept.axisY == mAxisY;
}

bool Painter::DrawKept(const KeptDrawing& kept) {
    if (IsDrawnWhole() || !kept.isValid || !IsPlacedAsKept(kept))
        return false;
    // A texture may have gone, as a page of glyphs does when the glyphs start afresh, or its pixels changed, which
    // the marks must tell. Most drawings draw from one texture, which is asked after once.
    std::uint64_t checked = 0;
    // The stored pointer may outlive its texture, so Exists must look up the id before the pointer
    // is followed. Only the last id checked is remembered, so alternating textures are asked after
    // each time.
    const auto isAsItWas = [&checked](const KeptDrawing::Page& page) {
        if (!page.texture || page.id == checked)
            return true;
        if (!Texture::Exists(page.id) || page.texture->Revision() != page.revision)
            return false;
        checked = page.id;
        return true;
    };
    // Every piece is checked before the first is added, so that a false result leaves the list
    // untouched for the caller to draw afresh.
    if (!std::ranges::all_of(kept.pieces, isAsItWas, &KeptDrawing::Piece::page)) {
        ShortcutTally::Dropped(Shortcut::KeptDrawing);
        return false;
    }
    ShortcutTally::Taken(Shortcut::KeptDrawing);

    std::uint32_t vertex = 0;
    std::uint32_t index = 0;
    for (const KeptDrawing::Piece& piece : kept.pieces) {
        mList.AddMarked(std::span(kept.vertices).subspan(vertex, piece.vertexEnd - vertex),
                        std::span(kept.indices).subspan(index, piece.indexEnd - index), piece.page.texture, kept.clip,
                        piece.least, piece.most, piece.mark);
        vertex = piece.vertexEnd;
        index = piece.indexEnd;
    }
    return true;
}

void Painter::NotePlacing(KeptDrawing& kept) const {
    if (kept.isValid)
        ShortcutTally::Dropped(Shortcut::KeptDrawing);
    kept.projection = mSetting.projection;
    kept.clip = mSetting.clip;
    kept.alpha = mSetting.alpha;
    kept.brightness = mSetting.brightness;
    kept.origin = mOrigin;
    kept.axisX = mAxisX;
    kept.axisY = mAxisY;
    kept.isValid = false;
}

// Called through KeptLook, a still node is noted on frame 1, kept on frame 2 and copied from frame
// 3 on. The painter only points to `kept`, which must live until EndKeeping.
void Painter::BeginKeeping(KeptDrawing& kept) {
    // Reset first so that NotePlacing does not count a dropped shortcut.
    kept.isValid = false;
    NotePlacing(kept);
    if (IsDrawnWhole())
        return;
    // Set after NotePlacing, which clears it. Submit and FeatheredFans revoke it when something
    // drawn cannot be replayed.
    kept.isValid = true;
    kept.vertices.clear();
    kept.indices.clear();
    kept.pieces.clear();
    mKeeping = &kept;
}

// Points are passed on undivided, as x, y and w, because w differs from corner to corner; the clip
// goes along with them.
void Painter::SubmitDeep(std::span<const int> indices, const Texture* texture) {
    // Kept from one call to the next, so that a frame of them allocates nothing.
    static thread_local std::vector<DeepVertex> corners;
    corners.clear();
    for (const PixelVertex& vertex : mVertices) {
        const Pixel color = vertex.color;
        corners.push_back({Project(vertex.position), {color.r, color.g, color.b, color.a}, vertex.uv});
    }
    AddDeepTriangles(mList, corners, indices, texture, mSetting.clip);
}

} // namespace paddock

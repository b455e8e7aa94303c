#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <optional>
#include <span>
#include <vector>

namespace paddock {

class Sprite;
struct KeptDrawing;

/// A corner of a triangle in a node's own coordinates. `uv` runs from 0 to 1 across the sprite, y up.
struct Vertex {
    Vec2 position{0, 0};
    Color color;
    Vec2 uv{0, 0};
};

Pixel ToPixel(const Color& color, float alpha = 1);
Pixel Faded(Pixel pixel, float alpha);

/// What a node inherits from the camera and the nodes above it.
struct PaintSetting {
    /// From the world to pixels, before the division by w.
    Mat4 projection{1};
    PixelRect clip;
    float alpha = 1;
    float brightness = 1;
};

/// What a drawable draws with. It takes shapes in the node's own coordinates and adds them to the frame's draw list,
/// placed, faded and clipped as the node is; what lies off the screen is left out. Triangles show from both sides.
class Painter {
public:
    static constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

    /// Starts out drawing in screen points on the whole of the list's picture.
    explicit Painter(DrawList& list);

    /// Three indices a triangle.
    void Triangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite = nullptr);
    /// Feathered fans (`FeatheredFan`) of so many points each, one after another in `vertices`, for meshes too large
    /// to convert, whose maker knows their box and identity.
    void FeatheredFans(std::span<const PlainVertex> vertices, std::span<const int> fans, const KnownTriangles& known);
    /// Where the node's coordinates land in pixels, when untextured triangles may go to the list just as they are
    /// placed, unfaded and unclipped: for meshes too large to convert, which their maker then writes to `List()`
    /// itself (`DrawList::BeginFans`) within the clip of the `Setting()`.
    std::optional<AffineMap> FlatPlacing() const;
    DrawList& List() const { return mList; }
    void Fill(const Rect& rect, const Color& color);
    /// Stretches a sprite, or a part of it given in fractions, over a rectangle.
    void Quad(const Sprite& sprite, const Rect& rect, const Color& color, const Rect& part = kWholeSprite);
    /// Stretches only what lies between the sprite's borders, which shrink when the rectangle has no room for them.
    void NineSlice(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale = 1);
    /// Repeats a sprite from the rectangle's bottom left corner.
    void Tiles(const Sprite& sprite, const Rect& rect, Vec2 tileSize, const Color& color);
    /// Stretches some pixels of a texture over a rectangle.
    void Patch(const Texture& texture, const PixelRect& area, const Rect& rect, Pixel color);

    /// Fills an outline, wound either way, with a smooth edge. Unless it is convex, give its `Triangulate`d indices.
    void Polygon(std::span<const Vec2> points, const Color& color, std::span<const int> indices = {});
    void Disc(Vec2 centre, float radius, const Color& color);
    /// A smooth line with round ends and corners.
    void Stroke(std::span<const Vec2> points, float width, const Color& color, bool closed = false);

    /// How many pixels one of the node's units covers; an edge feathered over its inverse is smooth.
    float PixelsPerUnit() const;
    float PixelsPerScreenUnit() const { return mPixelsPerScreenUnit; }
    /// False when nothing inside the rectangle could be seen, so that costly drawing may be skipped.
    bool IsVisible(const Rect& rect) const;
    /// Whether nothing drawn in the node's coordinates could be seen: it is transparent, clipped away, behind the eye
    /// or shrunk flat.
    bool IsHidden() const { return mIsHidden; }
    /// The point itself when the node is turned.
    Vec2 NearestPixelCorner(Vec2 point) const;
    /// The pixels that a rectangle spans.
    PixelRect PixelBounds(const Rect& rect) const;

    /// Adds what was kept the last time, if it was kept where the node now lies; else false, and nothing is added.
    bool DrawKept(const KeptDrawing& kept);
    /// Keeps in `kept` what is drawn from here to `EndKeeping`, for `DrawKept` to add again on a later frame.
    void BeginKeeping(KeptDrawing& kept);
    void EndKeeping() { mKeeping = nullptr; }
    /// Whether the node lies where it did when that was kept.
    bool IsPlacedAsKept(const KeptDrawing& kept) const;
    /// Notes where the node lies, and nothing of what it draws.
    void NotePlacing(KeptDrawing& kept) const;

    const PaintSetting& Setting() const { return mSetting; }
    /// Makes what follows be drawn in the coordinates of a node with this world matrix.
    void Place(const PaintSetting& setting, const Mat4& world);

private:
    /// Pixels times w, and w.
    Vec3 Project(Vec2 point) const { return mOrigin + mAxisX * point.x + mAxisY * point.y; }
    float Feather() const { return mHasDepth ? 0 : 1 / PixelsPerUnit(); }
    void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, Pixel color);
    /// Tells the texture at what scales a part of it, `uvSpan` across, is drawn over an area of the node's.
    void NoteScale(const Texture& texture, const Rect& area, Vec2 uvSpan) const;
    void StrokeRun(std::span<const Vec2> points, float width, Pixel color);
    /// Notes in `mSegmentsInClip` which segments of a line, with what lies within `reach` of them, may show in the
    /// clip, and in `mPointsInPixels` where its points lie: a long line, as a track's rail, mostly runs beyond the clip
    /// and is meshed only where it may show. False when the node is not flat.
    bool FindSegmentsInClip(std::span<const Vec2> points, float reach);
    /// Joins rings of `ringSize` vertices, one for each of `count` points of a path, into bands.
    void JoinRings(int count, int ringSize, bool closed);
    /// Moves what has gathered in `mVertices`, in the node's coordinates, to the list.
    void Submit(std::span<const int> indices, const Texture* texture);
    void SubmitFlat(std::span<const int> indices, const Texture* texture);
    void SubmitDeep(std::span<const int> indices, const Texture* texture);
    /// Notes in what is being kept the triangles just added from `mVertices`.
    void Keep(std::span<const int> indices, const Texture* texture, Vec2 least, Vec2 most, std::uint64_t mark);

    DrawList& mList;
    float mPixelsPerScreenUnit;
    PaintSetting mSetting;
    Vec3 mOrigin{0, 0, 1};
    Vec3 mAxisX{1, 0, 0};
    Vec3 mAxisY{0, 1, 0};
    /// Whether w changes across the node's plane. If not it has been divided out.
    bool mHasDepth = false;
    bool mIsHidden = false;
    std::vector<PixelVertex> mVertices;
    std::vector<int> mIndices;
    /// A disc's outline.
    std::vector<Vec2> mPath;
    /// A line's points, the first again at the end of a closed one.
    std::vector<Vec2> mLine;
    KeptDrawing* mKeeping = nullptr;
    std::vector<bool> mSegmentsInClip;
    std::vector<Vec2> mPointsInPixels;
};

} // namespace paddock

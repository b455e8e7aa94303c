/*
 * Draws a sprite, or a plain colour where there is none, whole or filled to a given amount. Frame
 * fits the picture to the node, FilledPart picks the share of it to show, and DrawAnew chooses the
 * way to draw. Draw first offers the present look to mKept and draws anew only when the kept
 * drawing does not serve.
 */
#include "engine/ui/Image.h"

#include "engine/render/KeptLook.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/RoundedRect.h"

namespace paddock {
namespace {

/// Where a ray from the middle of the unit square leaves it, at so many turns clockwise from twelve o'clock.
Vec2 SquareEdgeAt(float turns) {
    const Vec2 direction(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
    // Dividing by the larger component pushes the direction out to the edge: at 0.125 turns both
    // are equal, which gives the corner (1, 1), and at 0.25 the result is (1, 0.5).
    return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

void DrawRounded(Painter& painter, const Rect& rect, float radius, const Color& color) {
    constexpr float kSamePoint = 0.01f;
    const auto isSame = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePoint; };
    std::vector<Vec2> outline;
    // The radius is held to half the shorter side: 30 on a 100 by 20 rectangle becomes 10. The
    // arcs of two corners can then meet in one point, which the test below keeps only once, also
    // where the outline closes.
    for (const RimPoint& point : RoundedRim(rect, Vec2(std::min({radius, rect.Size().x / 2, rect.Size().y / 2})))) {
        if (outline.empty() || (!isSame(point.position, outline.back()) && !isSame(point.position, outline.front())))
            outline.push_back(point.position);
    }
    painter.Polygon(outline, color);
}

/// All that an image's drawing follows from besides where its node lies.
struct ImageLook {
    /// `Sprite::IdOf`, which no later sprite has, as its address may.
    std::uint64_t sprite = 0;
    Color color;
    Rect frame;
    ImageFill fill = ImageFill::Left;
    float amount = 0;
    bool isTiled = false;
    float borderScale = 0;
    float radius = 0;

    bool operator==(const ImageLook&) const = default;
};

} // namespace

REGISTER_CLASS(Image)

struct Image::Kept : KeptLook<ImageLook> {};

// Defaulted here, below the definition of Kept, as destroying mKept needs the full type.
Image::Image() = default;
Image::~Image() = default;

void Image::SetSprite(SpritePtr sprite) {
    mSprite = std::move(sprite);
    SizeIfUnsized();
}

void Image::SetOverrideSprite(SpritePtr sprite) {
    mOverrideSprite = std::move(sprite);
    SizeIfUnsized();
}

void Image::SetNativeSize() {
    if (ShownSprite())
        GetNode().SetSize(ShownSprite()->Size());
}

// As the background of a layout or a text, an image leaves the size to that.
void Image::SizeIfUnsized() {
    // Both axes must be open, so a node with a width but no height is left alone. Once the node
    // has a size, a change of sprite does not alter it.
    if (UnsizedAxes(GetNode()) == Axes{true, true} && !GetNode().TryGet<Arranger>())
        SetNativeSize();
}

Rect Image::Frame() const {
    const Rect rect = GetNode().LocalRect();
    if (!mKeepAspect || !ShownSprite())
        return rect;
    const Vec2 scales = rect.Size() / ShownSprite()->Size();
    // The smaller scale fits both ways: a 50 by 50 sprite in 200 by 100 has scales 4 and 2 and
    // becomes 100 by 100.
    return Rect::Around(rect.Centre(), ShownSprite()->Size() * std::min(scales.x, scales.y));
}

Rect Image::FilledPart() const {
    const float amount = Clamp01(mAmount);
    switch (mFill) {
    case ImageFill::Right:
        return {{1 - amount, 0}, {1, 1}};
    case ImageFill::Bottom:
        return {{0, 0}, {1, amount}};
    case ImageFill::Top:
        return {{0, 1 - amount}, {1, 1}};
    default:
        return {{0, 0}, {amount, 1}};
    }
}

void Image::Draw(Painter& painter) {
    const Rect frame = Frame();
    if (Alpha() <= 0 || mAmount <= 0 || frame.IsEmpty())
        return;
    if (!mKept)
        mKept = std::make_unique<Kept>();
    // Whatever changes the result of DrawAnew has to be part of this look, or an outdated drawing
    // would be repeated. mKeepAspect counts through the frame.
    if (mKept->DrawAgain(painter, {Sprite::IdOf(ShownSprite().get()), GetColor(), frame, mFill, mAmount, mTiled,
                                   mBorderScale, mRadius}))
        return;
    DrawAnew(painter, frame);
    painter.EndKeeping();
}

void Image::DrawAnew(Painter& painter, const Rect& frame) const {
    // A sweep that is full needs no fan and is drawn like any other image, with its tiles or
    // borders.
    if (mAmount < 1 && (mFill == ImageFill::Clockwise || mFill == ImageFill::Anticlockwise))
        return DrawSweep(painter, frame);

    // A partly filled nine-slice is shortened and not cut, so that a bar keeps its round end.
    const Rect part = FilledPart();
    const Rect rect{frame.min + frame.Size() * part.min, frame.min + frame.Size() * part.max};
    const Sprite* sprite = ShownSprite().get();
    if (!sprite && mRadius > 0)
        DrawRounded(painter, rect, mRadius, GetColor());
    else if (!sprite)
        painter.Fill(rect, GetColor());
    else if (mTiled)
        painter.Tiles(*sprite, rect, sprite->Size(), GetColor());
    else if (sprite->Borders() != Insets{})
        painter.NineSlice(*sprite, rect, GetColor(), mBorderScale);
    else
        painter.Quad(*sprite, rect, GetColor(), part);
}

void Image::DrawSweep(Painter& painter, const Rect& frame) const {
    std::vector<Vertex> fan;
    std::vector<int> indices;
    const auto add = [&](Vec2 uv) { fan.push_back({frame.min + frame.Size() * uv, GetColor(), uv}); };
    const float direction = mFill == ImageFill::Clockwise ? 1 : -1;
    add(Vec2(0.5f));
    add(SquareEdgeAt(0));
    // The square's corners lie at odd eighths of a turn, and the fan needs a point at each one it
    // passes. With mAmount 0.5 the edge points are at 0, 0.125, 0.375 and 0.5, which makes three
    // triangles.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        add(SquareEdgeAt(direction * std::min(corner, mAmount)));
        const int last = static_cast<int>(fan.size()) - 1;
        indices.insert(indices.end(), {0, last - 1, last});
        if (corner >= mAmount)
            break;
    }
    painter.Triangles(fan, indices, ShownSprite().get());
}

} // namespace paddock

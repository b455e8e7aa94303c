#include "engine/render/SpriteRenderer.h"

#include <array>

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/KeptLook.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(SpriteRenderer)

namespace {

/// All that a sprite's drawing follows from besides where its node lies.
struct SpriteLook {
    /// `Sprite::IdOf`, which no later sprite has, as its address may.
    std::uint64_t sprite = 0;
    Color color;
    Rect bounds;
    Vec2 tile{0};
    bool isTiled = false;
    float bend = 0;

    bool operator==(const SpriteLook&) const = default;
};

} // namespace

struct SpriteRenderer::Kept : KeptLook<SpriteLook> {};

SpriteRenderer::SpriteRenderer() = default;
SpriteRenderer::~SpriteRenderer() = default;

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 pivot = mSprite ? mSprite->Pivot() : Vec2(0.5f);
    return {-pivot * Size(), (1.0f - pivot) * Size()};
}

Rect SpriteRenderer::Bounds() const {
    const Rect local = LocalBounds();
    const Vec2 mirror(mFlipX ? -1 : 1, 1);
    const Vec2 centre = GetNode().ToWorld({local.Centre() * mirror, 0});
    const Mat4& world = GetNode().WorldMatrix();
    return Rect::Around(centre, glm::abs(Vec2(world[0])) * Size().x + glm::abs(Vec2(world[1])) * Size().y);
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!mSprite)
        return;
    if (mFlipX)
        painter.Place(painter.Setting(), glm::scale(GetNode().WorldMatrix(), {-1, 1, 1}));
    if (!mKept)
        mKept = std::make_unique<Kept>();
    if (mKept->DrawAgain(painter,
                         {Sprite::IdOf(mSprite.get()), mColor, LocalBounds(), SpriteSize(), mTiled.has_value(), mBend}))
        return;
    if (mBend != 0)
        DrawBent(painter);
    else if (mTiled)
        painter.Tiles(*mSprite, LocalBounds(), SpriteSize(), mColor);
    else
        painter.Quad(*mSprite, LocalBounds(), mColor);
    painter.EndKeeping();
}

void SpriteRenderer::DrawBent(Painter& painter) const {
    constexpr int kSlicesPerTile = 4;
    // A slice is passed over only when even a box this much larger than it lies beyond the view, so that rounding
    // never passes over one that would show.
    constexpr float kSliceMargin = 0.01f;
    constexpr int kQuad[] = {0, 1, 2, 2, 1, 3};

    const Rect area = LocalBounds();
    const float tile = SpriteSize().x;
    const float slice = tile / kSlicesPerTile;
    const auto edge = [&](float along, float u) {
        const float angle = (area.min.x + along) / mBend;
        const Vec2 outwards(std::sin(angle), -std::cos(angle));
        const Vec2 centre(0, mBend);
        return std::pair{Vertex{centre + outwards * (mBend - area.min.y), mColor, {u, 0}},
                         Vertex{centre + outwards * (mBend - area.max.y), mColor, {u, 1}}};
    };
    for (int i = 0; slice > 0 && static_cast<float>(i) * slice < area.Size().x; ++i) {
        const float from = static_cast<float>(i) * slice;
        const float length = std::min(slice, area.Size().x - from);
        const float u = static_cast<float>(i % kSlicesPerTile) / kSlicesPerTile;
        const auto [a, b] = edge(from, u);
        const auto [c, d] = edge(from + length, u + length / tile);
        // A bend round a track is far longer than the view, and most of its slices lie beyond it.
        const Vec2 least = glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position));
        const Vec2 most = glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position));
        if (!painter.IsVisible({least - kSliceMargin, most + kSliceMargin}))
            continue;
        painter.Triangles(std::array{a, b, c, d}, kQuad, mSprite.get());
    }
}

} // namespace paddock

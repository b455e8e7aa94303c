#include "engine/render/SpriteRenderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(SpriteRenderer)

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
    if (mTiled)
        painter.Tiles(*mSprite, LocalBounds(), SpriteSize(), mColor);
    else
        painter.Quad(*mSprite, LocalBounds(), mColor);
}

} // namespace paddock

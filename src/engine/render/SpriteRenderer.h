#pragma once

#include <memory>
#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace paddock {

/// Shows a sprite in the world, with the sprite's own pivot on the node.
class SpriteRenderer final : public Drawable {
public:
    const SpritePtr& GetSprite() const { return mSprite; }
    void SetSprite(SpritePtr sprite) { mSprite = std::move(sprite); }

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }
    void SetFlipX(bool flipped) { mFlipX = flipped; }

    /// What it covers in the node's own units: the tiled area, or else the sprite.
    Vec2 Size() const { return mTiled.value_or(SpriteSize()); }
    /// Repeats the sprite over an area of this size.
    void SetTiled(Vec2 size) { mTiled = size; }

    Rect LocalBounds() const;
    /// The upright bounds in the world.
    Rect Bounds() const;

    SpriteRenderer();
    ~SpriteRenderer() override;

    void Draw(Painter& painter) override;

private:
    /// What it drew last, for a sprite that looks and lies as it did.
    struct Kept;

    Vec2 SpriteSize() const { return mSprite ? mSprite->Size() / mPixelsPerUnit : Vec2(0); }
    void DrawBent(Painter& painter) const;

    SpritePtr mSprite;
    Color mColor;
    float mPixelsPerUnit = 100; ///< Design units of the art to one unit of the world.
    bool mFlipX = false;
    std::optional<Vec2> mTiled;
    /// Curves one row of tiles round the point (0, bend), as for a road. The bounds stay those of the straight row.
    float mBend = 0;

    std::unique_ptr<Kept> mKept;

    DESCRIBE(SpriteRenderer, Drawable, mSprite, mColor, mPixelsPerUnit, mFlipX, mTiled, mBend)
};

} // namespace paddock

#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace paddock {

/// The edge that a partly filled image grows from, or the way that it sweeps round from twelve o'clock.
enum class ImageFill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
DESCRIBE_ENUM(ImageFill, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A tinted sprite, nine-sliced if it has borders, or a plain colour where there is no sprite. A node that was given no
/// size takes the sprite's.
class Image final : public Graphic {
public:
    const SpritePtr& GetSprite() const { return mSprite; }
    void SetSprite(SpritePtr sprite);

    /// Shown in place of the sprite for as long as it is not null.
    void SetOverrideSprite(SpritePtr sprite);
    const SpritePtr& ShownSprite() const { return mOverrideSprite ? mOverrideSprite : mSprite; }

    /// Gives the node the shown sprite's own size.
    void SetNativeSize();

    /// From 0 to 1.
    float FillAmount() const { return mAmount; }
    void SetFillAmount(float amount) { mAmount = Clamp01(amount); }

    Image();
    ~Image() override;

    void Draw(Painter& painter) override;

private:
    /// What it drew last, for an image that looks and lies as it did.
    struct Kept;

    void Wake() override { SizeIfUnsized(); }
    void SizeIfUnsized();
    Rect Frame() const;
    Rect FilledPart() const;
    void DrawAnew(Painter& painter, const Rect& frame) const;
    void DrawSweep(Painter& painter, const Rect& frame) const;

    SpritePtr mSprite;
    SpritePtr mOverrideSprite;
    ImageFill mFill = ImageFill::Left;
    float mAmount = 1;
    bool mKeepAspect = false;
    bool mTiled = false;
    float mBorderScale = 1;

    /// Rounds the corners of a plain colour.
    float mRadius = 0;

    std::unique_ptr<Kept> mKept;

    DESCRIBE(Image, Graphic, mSprite, mOverrideSprite, mFill, mAmount, mKeepAspect, mTiled, mBorderScale, mRadius)
};

} // namespace paddock

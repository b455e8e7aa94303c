#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace paddock {

/// Everything that stands beside a track, from its posts to its spectators. They are a thousand or so and never move
/// from their places, so they are one list, drawn in its order, rather than as many nodes.
class Trackside final : public Drawable {
public:
    struct Prop {
        SpritePtr mSprite;
        /// Makes it a spectator, who sways, and jumps up as this picture when the crowd is roused.
        SpritePtr mRoused;
        Vec2 mAt{};
        /// A negative scale mirrors it.
        float mScale = 1;

        DESCRIBE(Prop, void, mSprite, mRoused, mAt, mScale)
    };

    void SetRoused(bool isRoused) { mIsRoused = isRoused; }
    bool IsRoused() const { return mIsRoused; }

    void Draw(Painter& painter) override;

private:
    std::vector<Prop> mProps;
    bool mIsRoused = false;

    DESCRIBE(Trackside, Drawable, mProps)
};

} // namespace paddock

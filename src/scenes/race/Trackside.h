#pragma once

#include <cstdint>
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
    /// The props whose places lie in one square of the ground, and a box round all that they could show.
    struct Block {
        Rect bounds;
        /// In the list's order.
        std::vector<std::uint32_t> props;
    };

    /// Where a prop shows as a picture, before a spectator's hop: its bottom left corner and its size.
    struct Place {
        Vec2 corner;
        Vec2 size;

        Rect Shown() const { return {corner, corner + size}; }
    };
    static Place PlaceOf(const Prop& prop, const Sprite& sprite);
    void MakeBlocks();

    std::vector<Prop> mProps;
    bool mIsRoused = false;
    /// The props by where they stand, so that a frame tests a few blocks and what is in sight of them rather than
    /// every prop along the track.
    std::vector<Block> mBlocks;
    /// The props in the blocks in sight, this frame.
    std::vector<std::uint32_t> mInSight;

    DESCRIBE(Trackside, Drawable, mProps)
};

} // namespace paddock

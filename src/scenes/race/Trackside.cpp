#include "scenes/race/Trackside.h"

#include "engine/core/Clock.h"
#include "engine/render/Painter.h"

namespace paddock {
namespace {

constexpr float kArtPerUnit = 100;

struct Hop {
    float height;
    float perSecond;

    /// Neighbours are out of step, by where they stand.
    float At(Vec2 place) const {
        const double phase = Clock::Get().Time() * perSecond + place.x * 0.83 + place.y * 0.37;
        return height * static_cast<float>(std::abs(std::sin(phase * kPi)));
    }
};

constexpr Hop kSway{0.05f, 1.1f};
constexpr Hop kJump{0.36f, 3.2f};

} // namespace

REGISTER_CLASS(Trackside::Prop)
REGISTER_CLASS(Trackside)

void Trackside::Draw(Painter& painter) {
    for (const Prop& prop : mProps) {
        const Sprite& sprite = mIsRoused && prop.mRoused ? *prop.mRoused : *prop.mSprite;
        const Vec2 size = sprite.Size() * (std::abs(prop.mScale) / kArtPerUnit);
        const bool isMirrored = prop.mScale < 0;
        const Vec2 pivot(isMirrored ? 1 - sprite.Pivot().x : sprite.Pivot().x, sprite.Pivot().y);
        Vec2 corner = prop.mAt - pivot * size;
        if (!painter.IsVisible({corner, corner + size}))
            continue;

        if (prop.mRoused)
            corner.y += (mIsRoused ? kJump : kSway).At(prop.mAt);
        const Rect part = isMirrored ? Rect{{1, 0}, {0, 1}} : Painter::kWholeSprite;
        painter.Quad(sprite, {corner, corner + size}, Color{}, part);
    }
}

} // namespace paddock

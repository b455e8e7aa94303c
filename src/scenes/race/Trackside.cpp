#include "scenes/race/Trackside.h"

#include "engine/core/Clock.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <map>

namespace paddock {
namespace {

constexpr float kArtPerUnit = 100;
/// The side of the squares of ground by which props are found: a few squares span the view.
constexpr float kBlockSize = 16;
/// A block's box is this much larger than what its props show, so that rounding never hides a prop that shows.
constexpr float kBlockMargin = 0.01f;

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

Trackside::Place Trackside::PlaceOf(const Prop& prop, const Sprite& sprite) {
    const Vec2 size = sprite.Size() * (std::abs(prop.mScale) / kArtPerUnit);
    const bool isMirrored = prop.mScale < 0;
    const Vec2 pivot(isMirrored ? 1 - sprite.Pivot().x : sprite.Pivot().x, sprite.Pivot().y);
    return {prop.mAt - pivot * size, size};
}

void Trackside::MakeBlocks() {
    std::map<std::pair<int, int>, Block> squares;
    for (std::uint32_t i = 0; i < mProps.size(); ++i) {
        const Prop& prop = mProps[i];
        const glm::ivec2 square(glm::floor(prop.mAt / kBlockSize));
        Block& block = squares[{square.x, square.y}];
        Rect shown = PlaceOf(prop, *prop.mSprite).Shown();
        if (prop.mRoused) {
            const Rect roused = PlaceOf(prop, *prop.mRoused).Shown();
            shown = shown.Including(roused.min).Including(roused.max);
        }
        block.bounds = block.props.empty() ? shown : block.bounds.Including(shown.min).Including(shown.max);
        block.props.push_back(i);
    }
    for (auto& [square, block] : squares) {
        block.bounds = {block.bounds.min - kBlockMargin, block.bounds.max + kBlockMargin};
        mBlocks.push_back(std::move(block));
    }
}

void Trackside::Draw(Painter& painter) {
    if (mBlocks.empty())
        MakeBlocks();
    // A block whose box lies wholly beyond a side of the view holds no prop that does not: each side is a straight
    // line across the ground.
    mInSight.clear();
    for (const Block& block : mBlocks) {
        if (painter.IsVisible(block.bounds))
            mInSight.insert(mInSight.end(), block.props.begin(), block.props.end());
    }
    std::ranges::sort(mInSight);

    for (const std::uint32_t i : mInSight) {
        const Prop& prop = mProps[i];
        const Sprite& sprite = mIsRoused && prop.mRoused ? *prop.mRoused : *prop.mSprite;
        auto [corner, size] = PlaceOf(prop, sprite);
        if (!painter.IsVisible({corner, corner + size}))
            continue;

        if (prop.mRoused)
            corner.y += (mIsRoused ? kJump : kSway).At(prop.mAt);
        const Rect part = prop.mScale < 0 ? Rect{{1, 0}, {0, 1}} : Painter::kWholeSprite;
        painter.Quad(sprite, {corner, corner + size}, Color{}, part);
    }
}

} // namespace paddock

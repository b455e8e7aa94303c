#pragma once

#include "engine/ui/Pointer.h"
#include "ui/hub/guide/GuideItem.h"

namespace paddock {

class Graphic;

/// Makes the tutorial's dark layer take every touch except those on the target.
class GuidanceEventPenetrate final : public Component, public HitFilter {
public:
    void SetTargetImage(Ref<Node> target) { targetImage = std::move(target); }
    bool AcceptsHit(Vec2 screenPoint) const override;

private:
    Ref<Node> targetImage;

    DESCRIBE(GuidanceEventPenetrate, Component)
};

/// A spotlight that closes in on a step's target and keeps touches away from the rest of the screen.
class GuidanceCut final : public Component {
public:
    void Init(Ref<Node> target, GuideShape shape, bool darken);

private:
    void Update() override;

    Ref<Node> mMaskImage;
    Ref<Graphic> mBg;
    float mShrinkTime = 0.3f;

    Ref<Node> mTarget;
    GuideShape mShape = GuideShape::Circle;
    Vec2 mShrinkVelocity{};

    DESCRIBE(GuidanceCut, Component, mMaskImage, mBg, mShrinkTime)
};

} // namespace paddock

#pragma once

#include "engine/ui/Pointer.h"
#include "ui/hub/guide/GuideItem.h"

namespace paddock {

class Graphic;

/// Makes the tutorial's dark layer take every touch except those on the target. A control drawn on the target, such as
/// a button in a card, is kept out too: what it opened would cover the step, which could then not go on.
class GuidanceEventPenetrate final : public Component, public HitFilter {
public:
    void SetTargetImage(Ref<Node> target) { targetImage = std::move(target); }
    bool AcceptsHit(Vec2 screenPoint) const override;

private:
    /// Whether a tap there would go to the target itself, were the tutorial's layer not there.
    bool ReachesTarget(Vec2 screenPoint) const;

    Ref<Node> targetImage;
    mutable bool mIsLookingThrough = false;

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

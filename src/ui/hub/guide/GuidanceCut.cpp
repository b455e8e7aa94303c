/*
 * Draws the shrinking hole around a step's target and decides which touches the layer around it
 * swallows. Init hands the target to both parts and starts the hole large; Update then follows the
 * target, while AcceptsHit answers for single touches.
 */
#include "ui/hub/guide/GuidanceCut.h"

#include "engine/core/Clock.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Hits.h"

namespace paddock {
namespace {

constexpr float kDarkAlpha = 0.6f;
constexpr float kOpeningSize = 1500;

} // namespace

REGISTER_CLASS(GuidanceEventPenetrate)
REGISTER_CLASS(GuidanceCut)

bool GuidanceEventPenetrate::AcceptsHit(Vec2 screenPoint) const {
    // ReachesTarget sets this flag while it gathers hits, so the filter steps aside instead of
    // starting another search from inside the first.
    if (mIsLookingThrough)
        return false;
    return !targetImage || !ContainsScreenPoint(*targetImage, screenPoint) || !ReachesTarget(screenPoint);
}

bool GuidanceEventPenetrate::ReachesTarget(Vec2 screenPoint) const {
    const Ref<Canvas> layer = GetNode().GetAbove<Canvas>();
    mIsLookingThrough = true;
    const std::vector<Ref<Node>> hits = HitsAt(screenPoint);
    mIsLookingThrough = false;
    for (const Ref<Node>& hit : hits) {
        if (layer && hit->IsWithin(layer->GetNode()))
            continue;
        const Ref<Node> handler = HandlerNode<ClickHandler>(hit);
        // Only the first hit outside the layer decides. With a card as target, a button in it is a
        // handler within the target but not the target, so the layer keeps that tap.
        return !handler || !handler->IsWithin(*targetImage) || handler == targetImage;
    }
    return true;
}

void GuidanceCut::Init(Ref<Node> target, GuideShape shape, bool darken) {
    mTarget = target;
    mMaskImage->SetActive(static_cast<bool>(target));
    if (!target)
        return;
    mShape = shape;
    mBg->SetAlpha(darken ? kDarkAlpha : 0);
    GetNode().GetBelow<GuidanceEventPenetrate>()->SetTargetImage(target);
    mMaskImage->SetSize(Vec2(kOpeningSize));
    // Speed left over from an earlier target would distort the new shrink.
    mShrinkVelocity = {};
    Update();
}

// The target is measured every frame, so the hole stays on a button that is still sliding in.
void GuidanceCut::Update() {
    if (!mTarget)
        return;
    const Rect target = ScreenRectOf(*mTarget);
    // A circle takes the longer side: a 200 by 80 button gets a 200 by 200 hole.
    const Vec2 size = mShape == GuideShape::Rect ? target.Size() : Vec2(std::max(target.Size().x, target.Size().y));
    mMaskImage->SetPosition({target.Centre(), 0});
    mMaskImage->SetSize(SmoothDamp(mMaskImage->Size(), size, mShrinkVelocity, mShrinkTime, DeltaTime()));
}

} // namespace paddock

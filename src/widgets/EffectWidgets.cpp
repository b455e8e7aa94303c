/*
 * Runs small looping effects that share no state with each other. Blink hands its loop to a tween
 * sequence, the flutter and the shine advance their own counters in Update, and the skeleton
 * control draws a new animation each time one completes.
 */
#include "widgets/EffectWidgets.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {

namespace {

/// How far the node moves for each unit of the cosine.
constexpr float kFlutterReach = 0.8f;
/// Shares of the sweep that pass in a second.
constexpr float kSweepSpeed = 0.8f;

} // namespace

REGISTER_CLASS(Blink)
REGISTER_CLASS(FlutterCtrl)
REGISTER_CLASS(SkeletonAnimationCtrl)
REGISTER_CLASS(WaveLightCtrl)
REGISTER_CLASS(UIAnimCtrl)

void Blink::Start() {
    if (!mLight)
        return;
    mLight->SetAlpha(0);
    mSeq = Sequence(*this).Append(TweenFade(*mLight, 1, FadeTime)).Append(TweenFade(*mLight, 0, FadeTime));
    mSeq.SetLoops(Tween::kForever);
}

void FlutterCtrl::Update() {
    // At the default 0.05 a full bob takes about 126 frames. The cosine gives a step, not a
    // position, and the steps add up to a swing of about 16 units to each side.
    mRadian += radian;
    Node& node = GetNode();
    const Vec3 at = node.LocalPosition();
    node.SetLocalPosition({at.x, at.y + kFlutterReach * std::cos(mRadian), at.z});
}

void SkeletonAnimationCtrl::Start() {
    mAnimator = GetNode().Get<Animator>();
    if (!mAnimator)
        return Log::Error("{} has no animation to play", GetNode().Path());
    mAinmNames = mAnimator->StateNames();
    mAnimator->onComplete.Connect(*this, [this](std::string_view) { PlayAnim(); });
}

void SkeletonAnimationCtrl::PlayAnim() {
    if (!mAinmNames.empty())
        PlayAnim(RandomHelper::RandomItem(mAinmNames));
}

void SkeletonAnimationCtrl::PlayAnim(const std::string& name) {
    if (mAnimator)
        mAnimator->Restart(name);
}

void WaveLightCtrl::Update() {
    mValue += kSweepSpeed * DeltaTime();
    // A sweep takes 1.25 seconds. `mValue` goes on growing during the pause, and Show holds it at
    // 1.
    if (mValue >= 1) {
        mCurDelayTime += DeltaTime();
        if (mCurDelayTime >= mDelayTime)
            mValue = mCurDelayTime = 0;
    }
    Show();
}

void WaveLightCtrl::Show() const {
    Node& node = GetNode();
    if (node.ChildCount() == 0)
        return;
    const float width = node.Size().x;
    Node& shine = node.Child(0);
    // A shine 50 wide on a node 200 wide runs from -125 to 125.
    shine.SetLocalPosition({(std::min(mValue, 1.0f) - 0.5f) * (width + shine.Size().x), 0, 0});
}

} // namespace paddock

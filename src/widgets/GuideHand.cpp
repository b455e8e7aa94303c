/*
 * Places a hand that taps at a point of the screen or drags between two points in a loop. Both
 * guides start in StartClickGuideByPos, which ends the running guide first, so a new one can
 * follow without a call to EndGuide.
 */
#include "widgets/GuideHand.h"

#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "framework/helpers/MathHelper.h"

namespace paddock {
namespace {

constexpr float kPressSeconds = 0.6f;
constexpr float kRestSeconds = 0.2f;
constexpr float kDragSpeed = 1000;
/// How much further out than at rest the glove swings as it taps.
constexpr float kTapSwing = 14;
/// How far the glove travels at most as it taps, whichever way the hand is turned.
constexpr float kTapTravel = 30;

} // namespace

REGISTER_CLASS(GuideHand)

void GuideHand::StartClickGuideByPos(Vec2 position, float angle) {
    EndGuide();
    // A drag moves the hand object away from its node, so it is brought back before the node is
    // placed.
    mHandObject->SetLocalPosition({});
    GetNode().SetActive(true);
    GetNode().SetAngle(angle);
    PointAt(position);
    mHandAnimator->Play("ClickLoop");
}

void GuideHand::StartDrawGuide(Vec2 from, Vec2 to) {
    StartClickGuideByPos(from);
    const float distance = glm::distance(from, to);
    mDrawTarget->SetActive(true);
    mDrawTarget->SetAngle(MathHelper::GetRotationByDirection({to - from, 0}));
    mDrawTarget->SetSize({mDrawTarget->Size().x, distance});

    const auto press = [this, from] {
        mHandAnimator->Restart("ClickOnce");
        mHandObject->SetPosition({from, 0});
    };
    // The first pass needs its own press; later ones get theirs from the end of the loop, which
    // also puts the hand back at the start. A drag of 500 units takes 0.6 + 0.5 + 0.2 = 1.3
    // seconds a pass.
    press();
    mHandTween = Sequence(*this)
                     .AppendInterval(kPressSeconds)
                     .Append(TweenMove(*mHandObject, {to, 0}, distance / kDragSpeed))
                     .AppendInterval(kRestSeconds)
                     .AppendCallback(press)
                     .SetLoops(Tween::kForever);
}

void GuideHand::EndGuide() {
    GetNode().SetActive(false);
    mDrawTarget->SetActive(false);
    mHandTween.Kill();
}

void GuideHand::PointAt(Vec2 position) {
    GetNode().SetPosition({position, 0});
    KeepOnScreen();
}

void GuideHand::TurnTo(float angle) {
    GetNode().SetAngle(angle);
    KeepOnScreen();
}

Rect GuideHand::GloveReach() const {
    const Rect glove = ScreenRectOf(*mGlove);
    return {glove.min - kTapTravel, glove.max + kTapTravel};
}

void GuideHand::KeepOnScreen() {
    // Any earlier mirroring is undone first, because the test has to measure the unmirrored glove.
    // One that ends 10 units short of the right edge is mirrored, as 14 units of swing would carry
    // it 4 past.
    GetNode().SetScale(1);
    if (ScreenRectOf(*mGlove).max.x + kTapSwing > kScreenRect.max.x)
        GetNode().SetScale({-1, 1, 1});
}

} // namespace paddock

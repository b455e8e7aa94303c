#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace paddock {

class Animator;

/// The hand that shows where to tap or drag, for the tutorial and for the screens' idle hints. Its fingertip is at its
/// node's position, and it taps there whenever the node is shown. It reaches from below right, or from below left
/// where the screen's right edge would cut it.
class GuideHand final : public Component {
public:
    /// Shows the hand tapping at a screen point, turned by so many degrees about its fingertip.
    void StartClickGuideByPos(Vec2 position, float angle = 0);

    /// Shows the hand dragging from one screen point to another, over and over.
    void StartDrawGuide(Vec2 from, Vec2 to);
    void EndGuide();

    /// Moves the fingertip without restarting anything.
    void PointAt(Vec2 position);
    /// Turns the hand about its fingertip, without restarting anything.
    void TurnTo(float angle);

    /// Where the glove may be on the screen as it taps.
    Rect GloveReach() const;

private:
    void KeepOnScreen();

    Ref<Animator> mHandAnimator;
    Ref<Node> mDrawTarget;
    Ref<Node> mHandObject;
    Ref<Node> mGlove;
    Tween mHandTween;

    DESCRIBE(GuideHand, Component, mHandAnimator, mDrawTarget, mHandObject, mGlove)
};

} // namespace paddock

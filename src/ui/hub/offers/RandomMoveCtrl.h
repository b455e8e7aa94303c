#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace paddock {

/// Drifts its node in from one side of an area, lets it wander there, and sends it out again. Four nodes with the
/// same parent as its own bound the area.
class RandomMoveCtrl final : public Component {
public:
    /// These two do nothing in the state that they would enter.
    void StartMove();
    void StopMove();

    /// Sets out for the next point.
    void RunMove();

    bool IsMoving() const { return mIsMoving; }

private:
    Vec3 PointInside() const;
    Vec3 PointOutside() const;
    Tween MoveTo(Vec3 target);

    Ref<Node> mLeftPoint;
    Ref<Node> mRightPoint;
    Ref<Node> mUpPoint;
    Ref<Node> mDownPoint;
    /// Units a second.
    float mSpeed = 40;

    Tween mSeq;
    bool mIsMoving = false;

    DESCRIBE(RandomMoveCtrl, Component, mLeftPoint, mRightPoint, mUpPoint, mDownPoint, mSpeed)
};

} // namespace paddock

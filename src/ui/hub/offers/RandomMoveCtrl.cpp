/*
 * Moves a node by a chain of straight tweens. StartMove puts it at a point outside the area and
 * calls RunMove, which heads for a random point inside and runs again when that tween completes.
 * mIsMoving keeps the chain alive; StopMove clears it and sends the node to an outside point with
 * no step to follow.
 */
#include "ui/hub/offers/RandomMoveCtrl.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(RandomMoveCtrl)

namespace {

constexpr Vec2 kOutsideMargin{200, 300};

} // namespace

void RandomMoveCtrl::StartMove() {
    if (std::exchange(mIsMoving, true))
        return;
    GetNode().SetLocalPosition(PointOutside());
    RunMove();
}

void RandomMoveCtrl::RunMove() {
    if (mIsMoving)
        MoveTo(PointInside()).SetEase(Ease::Linear).OnComplete([this] { RunMove(); });
}

void RandomMoveCtrl::StopMove() {
    if (std::exchange(mIsMoving, false))
        MoveTo(PointOutside());
}

// Kills the tween in progress first, so that two of them never pull at the node together. The
// duration follows from the distance, which keeps the speed even: 200 units at a speed of 40 take
// 5 seconds.
Tween RandomMoveCtrl::MoveTo(Vec3 target) {
    const float distance = glm::distance(Vec2(GetNode().LocalPosition()), Vec2(target));
    mSeq.Kill();
    mSeq = TweenLocalMove(GetNode(), target, distance / mSpeed).OwnedBy(*this);
    return mSeq;
}

Vec3 RandomMoveCtrl::PointInside() const {
    return {Random::Get().Range(mLeftPoint->LocalPosition().x, mRightPoint->LocalPosition().x),
            Random::Get().Range(mDownPoint->LocalPosition().y, mUpPoint->LocalPosition().y), 0};
}

// Builds one candidate beyond each bound and picks among the four. The inside point lends the free
// coordinate: with the left bound at x = -500, the left candidate has x = -700 and a random y
// between the lower and upper bounds.
Vec3 RandomMoveCtrl::PointOutside() const {
    const Vec3 inside = PointInside();
    const Vec3 left = mLeftPoint->LocalPosition();
    const Vec3 right = mRightPoint->LocalPosition();
    const Vec3 up = mUpPoint->LocalPosition();
    const Vec3 down = mDownPoint->LocalPosition();
    const std::vector<Vec3> sides{{left.x - kOutsideMargin.x, inside.y, left.z},
                                  {right.x + kOutsideMargin.x, inside.y, right.z},
                                  {inside.x, up.y + kOutsideMargin.y, up.z},
                                  {inside.x, down.y - kOutsideMargin.y, down.z}};
    return Random::Get().Pick(sides);
}

} // namespace paddock

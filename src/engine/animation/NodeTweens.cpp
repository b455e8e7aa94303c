/*
 * Makes tweens that drive a node's position, offset, scale, rotation or size. Each constant pairs
 * a getter with a setter of Node, and the public functions choose a constant and then the whole
 * vector or one axis of it. The node is both captured by reference and given as the tween's
 * target, so a tween ends with its node. TweenShake keeps its own centre and goes straight to
 * TweenProgress.
 */
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

/// One vector-valued property of a node.
template <class V>
struct Property {
    V (Node::*get)() const;
    void (Node::*set)(V);

    // The lambdas copy this small struct but refer to the node, which therefore has to stay at its
    // address while the tween plays.
    Tween Whole(Node& node, V to, float seconds) const {
        return TweenProperty(
            node, [&node, *this] { return (node.*get)(); }, [&node, *this](V value) { (node.*set)(value); }, to,
            seconds);
    }

    Tween Axis(Node& node, int axis, float to, float seconds) const {
        // Reads the whole vector afresh at every step and replaces one part, so a tween of x and
        // another of y can run on the same node without undoing each other.
        const auto setAxis = [&node, axis, *this](float part) {
            V value = (node.*get)();
            value[axis] = part;
            (node.*set)(value);
        };
        return TweenProperty(node, [&node, axis, *this] { return (node.*get)()[axis]; }, setAxis, to, seconds);
    }
};

constexpr Property<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> kOffset{&Node::Offset, &Node::SetOffset};
constexpr Property<Vec3> kScale{&Node::Scale, &Node::SetScale};
constexpr Property<Vec3> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr Property<Vec2> kSize{&Node::Size, &Node::SetSize};

} // namespace

Tween TweenMove(Node& node, Vec3 to, float seconds) {
    return kPosition.Whole(node, to, seconds);
}

Tween TweenMoveX(Node& node, float to, float seconds) {
    return kPosition.Axis(node, 0, to, seconds);
}

Tween TweenMoveY(Node& node, float to, float seconds) {
    return kPosition.Axis(node, 1, to, seconds);
}

Tween TweenLocalMove(Node& node, Vec3 to, float seconds) {
    return kLocalPosition.Whole(node, to, seconds);
}

Tween TweenLocalMoveX(Node& node, float to, float seconds) {
    return kLocalPosition.Axis(node, 0, to, seconds);
}

Tween TweenLocalMoveY(Node& node, float to, float seconds) {
    return kLocalPosition.Axis(node, 1, to, seconds);
}

Tween TweenOffset(Node& node, Vec2 to, float seconds) {
    return kOffset.Whole(node, to, seconds);
}

Tween TweenOffsetX(Node& node, float to, float seconds) {
    return kOffset.Axis(node, 0, to, seconds);
}

Tween TweenOffsetY(Node& node, float to, float seconds) {
    return kOffset.Axis(node, 1, to, seconds);
}

Tween TweenScale(Node& node, Vec3 to, float seconds) {
    return kScale.Whole(node, to, seconds);
}

Tween TweenScale(Node& node, float to, float seconds) {
    // The one number fills z as well as x and y.
    return kScale.Whole(node, Vec3(to), seconds);
}

Tween TweenScaleX(Node& node, float to, float seconds) {
    return kScale.Axis(node, 0, to, seconds);
}

Tween TweenScaleY(Node& node, float to, float seconds) {
    return kScale.Axis(node, 1, to, seconds);
}

Tween TweenRotate(Node& node, float toDegrees, float seconds) {
    return kRotation.Axis(node, 2, toDegrees, seconds);
}

Tween TweenSize(Node& node, Vec2 to, float seconds) {
    return kSize.Whole(node, to, seconds);
}

// Two waves out of step look random enough, and leave the game's generator to the rules.
Tween TweenShake(Node& node, float seconds, float strength, float shakesPerSecond) {
    // Shared, because the begin callback fills it and the show callback reads it, each through its
    // own copy of the pointer.
    const auto centre = std::make_shared<Vec2>();
    const auto show = [=, &node](float t) {
        // With 10 shakes a second for 0.5 seconds, the phase runs from 0 to 10 pi, which is five
        // full waves.
        const float phase = 2 * kPi * shakesPerSecond * seconds * t;
        // The factors 0.8 and 0.6 keep the distance within `strength`, as 0.64 + 0.36 = 1. The
        // last factor reaches 0 at t = 1, which puts the node back on its centre.
        node.SetOffset(*centre + Vec2(0.8f * std::sin(phase), 0.6f * std::sin(phase * 1.37f)) * strength * (1 - t));
    };
    // Linear, since the default ease would crowd the waves towards the start.
    return TweenProgress(node, seconds, show, [=, &node] { *centre = node.Offset(); }).SetEase(Ease::Linear);
}

} // namespace paddock

/*
 * Derives a node's world matrix and size from its placement and its parent, and caches both.
 * Setters only mark the matrices of the subtree as stale, and WorldMatrix() rebuilds one when it
 * is read, while RefreshSize() pushes a new size down to the children at once and notifies. Code
 * that writes mPlacement directly must follow up with MarkMoved(), RefreshSize() or both,
 * depending on what it changed.
 */
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/Node.h"

namespace paddock {
namespace {

Mat4 Compose(Vec3 position, Vec3 rotation, Vec3 scale) {
    const float cos = rotation.z == 0 ? 1 : std::cos(Radians(rotation.z));
    const float sin = rotation.z == 0 ? 0 : std::sin(Radians(rotation.z));
    Mat4 matrix(cos * scale.x, sin * scale.x, 0, 0, -sin * scale.y, cos * scale.y, 0, 0, 0, 0, scale.z, 0, 0, 0, 0, 1);
    if (rotation.x != 0 || rotation.y != 0) {
        const Mat4 yaw = glm::rotate(Mat4(1), Radians(rotation.y), Vec3(0, 1, 0));
        matrix = glm::rotate(yaw, Radians(rotation.x), Vec3(1, 0, 0)) * matrix;
    }
    // Set after the turns, which would otherwise swing the position itself about the parent's
    // origin.
    matrix[3] = glm::vec4(position, 1);
    return matrix;
}

} // namespace

void Node::SetPlacement(const Placement& placement) {
    const bool pivotMoved = placement.pivot != mPlacement.pivot;
    mPlacement = placement;
    MarkMoved();
    RefreshSize();
    // RefreshSize() is silent while the size stays equal, yet a new pivot shifts the rectangle
    // about the node.
    if (pivotMoved)
        Notify(NodeChange::Size);
}

void Node::SetLocalPosition(Vec3 position) {
    // In a parent of 200 by 100 with a central pivot, anchors at (1, 1) give the anchor point
    // (100, 50), so position (90, 40) is stored as offset (-10, -10).
    mPlacement.offset = position - Vec3(AnchorPoint(), 0);
    MarkMoved();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->ToLocal(position) : position);
}

void Node::SetScale(Vec3 scale) {
    mPlacement.scale = scale;
    MarkMoved();
}

void Node::SetRotation(Vec3 degrees) {
    mPlacement.rotation = degrees;
    MarkMoved();
}

float Node::WorldAngle() const {
    const float angle = std::fmod(Angle() + (mParent ? mParent->WorldAngle() : 0), 360.0f);
    // fmod keeps the sign, so -90 becomes 270; the second fmod catches a tiny negative angle that
    // rounds up to 360 itself.
    return angle < 0 ? std::fmod(angle + 360, 360.0f) : angle;
}

const Mat4& Node::WorldMatrix() const {
    // Reading a node also clears the marks of its ancestors, so a clean node never has a stale
    // parent; MarkMoved() relies on that when it stops early.
    if (std::exchange(mMoved, false)) {
        const Mat4 local = Compose(LocalPosition(), Rotation(), Scale());
        mWorldMatrix = mParent ? mParent->WorldMatrix() * local : local;
    }
    return mWorldMatrix;
}

Vec3 Node::ToLocal(Vec3 world) const {
    glm::mat3 axes(WorldMatrix());
    // Flat things are often scaled to nothing in z, which must not cost them their x and y.
    if (axes[2] == Vec3(0))
        axes[2] = {0, 0, 1};
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (world - Position()) : Vec3(0);
}

void Node::SetOffset(Vec2 offset) {
    mPlacement.offset = Vec3(offset, mPlacement.offset.z);
    MarkMoved();
}

void Node::SetSize(Vec2 size) {
    // With a span of 200 between the anchors, a wanted size of 150 is stored as -50.
    mPlacement.extraSize = size - AnchorSpan();
    RefreshSize();
}

void Node::SetPivot(Vec2 pivot) {
    Placement placement = mPlacement;
    placement.pivot = pivot;
    SetPlacement(placement);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Placement placement = mPlacement;
    placement.anchorMin = min;
    placement.anchorMax = max;
    SetPlacement(placement);
}

void Node::Stretch() {
    mPlacement.offset = Vec3(0, 0, mPlacement.offset.z);
    mPlacement.extraSize = {};
    SetAnchors(Vec2(0), Vec2(1));
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first = ToWorld({local.min, 0});
    return Rect{first, first}
        .Including(ToWorld({local.max, 0}))
        .Including(ToWorld({local.min.x, local.max.y, 0}))
        .Including(ToWorld({local.max.x, local.min.y, 0}));
}

Vec2 Node::AnchorPoint() const {
    if (!mParent)
        return {};
    const Vec2 share = mPlacement.anchorMin + (mPlacement.anchorMax - mPlacement.anchorMin) * mPlacement.pivot;
    return (share - mParent->Pivot()) * mParent->mSize;
}

Vec2 Node::AnchorSpan() const {
    return mParent ? (mPlacement.anchorMax - mPlacement.anchorMin) * mParent->mSize : Vec2{};
}

void Node::RefreshSize() {
    const Vec2 size = AnchorSpan() + mPlacement.extraSize;
    if (std::exchange(mSize, size) == size)
        return;
    // The children's anchor points depend on this size. They settle before this node notifies, so
    // its listeners find the sizes below up to date.
    for (const auto& child : mChildren) {
        child->MarkMoved();
        child->RefreshSize();
    }
    Notify(NodeChange::Size);
    if (mParent)
        mParent->Notify(NodeChange::ChildSize);
}

// Below a node that is marked, all are marked already.
void Node::MarkMoved() {
    if (std::exchange(mMoved, true))
        return;
    if (mMoveMark)
        *mMoveMark = true;
    for (const auto& child : mChildren)
        child->MarkMoved();
}

} // namespace paddock

#include "combat/bullets/CollisionListener.h"

#include "combat/views/UnitViewBase.h"
#include "engine/core/Log.h"
#include "engine/physics/TriggerBox.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Node.h"

namespace paddock::inline Velmo::Combat {
namespace {

/// Whether the object is a unit view whose unit has gone, taking the view with it: the view may stand to the end of
/// the frame, while the unit may already have been freed, as when the battle is reset during it. It meets nothing.
bool IsGoneUnit(const Node& object) {
    const Ref<UnitViewBase> view = object.GetAbove<UnitViewBase>();
    return view && view->IsUnitGone();
}

UnitEntity* UnitOf(const Node& object) {
    const Ref<UnitViewBase> view = object.GetAbove<UnitViewBase>();
    return view ? view->mUnitEntity : nullptr;
}

} // namespace

REGISTER_CLASS(CollisionListener)
REGISTER_CLASS(CollisionListener3D)
REGISTER_CLASS(CollisionListener2D)

void CollisionListener::Entered(const Node& other, Vec3 point) {
    if (IsGoneUnit(other))
        return;
    if (UnitEntity* unit = UnitOf(other))
        OnCollisionUnitEnterInvoke(unit, point);
    else
        OnCollisionWallInvoke(other.Name(), point);
}

void CollisionListener::Left(const Node& other) {
    if (IsGoneUnit(other))
        return;
    if (UnitEntity* unit = UnitOf(other))
        OnCollisionUnitExitInvoke(unit);
}

void CollisionListener3D::Start() {
    const Ref<TriggerVolume> volume = GetNode().Get<TriggerVolume>();
    if (!volume)
        return;
    volume->entered.Connect(*this, [this](TriggerVolume& other) {
        Log::Info("碰撞");
        // The other box's point nearest to this listener.
        const TriggerVolume::Box box = other.WorldBox();
        const Vec3 point = glm::clamp(GetNode().Position(), box.centre - box.half, box.centre + box.half);
        Entered(other.GetNode(), point);
    });
    volume->left.Connect(*this, [this](TriggerVolume& other) { Left(other.GetNode()); });
}

void CollisionListener2D::Start() {
    const Ref<TriggerBox> box = GetNode().Get<TriggerBox>();
    if (!box)
        return;
    box->entered.Connect(*this, [this](TriggerBox& other) {
        const TriggerBox::Corners corners = other.WorldCorners();
        Vec2 low = corners[0], high = corners[0];
        for (const Vec2 corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const Vec3 here = GetNode().Position();
        const Vec2 point = glm::clamp(Vec2(here.x, here.y), low, high);
        Entered(other.GetNode(), {point.x, point.y, 0});
    });
    box->left.Connect(*this, [this](TriggerBox& other) { Left(other.GetNode()); });
}

} // namespace paddock::inline Velmo::Combat

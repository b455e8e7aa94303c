/*
 * Filters the contacts of a standing volume by team and forwards them to its callbacks.
 * InitCollider connects the listeners, and from then on units entering or leaving are reported
 * only if they belong to an affected team, while walls skip that test. A callback left empty is
 * simply not called.
 */
#include "combat/bullets/ColliderBase.h"

#include "combat/bullets/CollisionListener.h"
#include "combat/units/UnitEntity.h"
#include "engine/scene/Node.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(ColliderBase)
REGISTER_CLASS(ColliderNormal)

void ColliderBase::InitCollider(GroupType affectGroupType) {
    // Stored before the listeners are connected, so the first contact is already tested against
    // the right teams.
    mAffectGroupType = affectGroupType;
    for (const Ref<CollisionListener>& listener : GetNode().GetAllBelow<CollisionListener>()) {
        listener->OnCollisionUnitExit.Connect(*this, [this](UnitEntity* unit) { CollisionUnitExit(unit); });
        listener->OnCollisionUnitEnter.Connect(
            *this, [this](UnitEntity* unit, Vec3 point) { CollisionUnitEnter(unit, point); });
        listener->OnCollisionWall.Connect(*this,
                                          [this](const std::string& tag, Vec3 point) { CollisionWall(tag, point); });
    }
}

void ColliderBase::CollisionUnitEnter(UnitEntity* unit, Vec3 point) {
    if (HasAny(unit->mGroupType, mAffectGroupType) && OnCollisionUnitEnter)
        OnCollisionUnitEnter(unit, point);
}

void ColliderBase::CollisionUnitExit(UnitEntity* unit) {
    if (HasAny(unit->mGroupType, mAffectGroupType) && OnCollisionUnitExit)
        OnCollisionUnitExit(unit);
}

void ColliderBase::CollisionWall(const std::string& tag, Vec3) {
    // The position passed on is the collider's own, not the point of contact.
    if (OnCollisionWallEnter)
        OnCollisionWallEnter(tag, GetNode().Position());
}

} // namespace paddock::inline Velmo::Combat

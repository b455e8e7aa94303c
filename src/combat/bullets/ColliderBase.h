#pragma once

#include <functional>
#include <string>

#include "combat/effects/EffectEntity.h"
#include "combat/units/UnitTypes.h"

namespace paddock::inline Velmo::Combat {

/// A standing hit volume, shown as an effect: it reports the units of the affected teams that enter and leave it, and
/// any wall it touches.
class ColliderBase : public EffectBase {
public:
    /// Hears the collision listeners on this object and below it.
    virtual void InitCollider(GroupType affectGroupType);

    std::function<void(const std::string&, Vec3)> OnCollisionWallEnter;
    std::function<void(UnitEntity*)> OnCollisionUnitExit;
    std::function<void(UnitEntity*, Vec3)> OnCollisionUnitEnter;
    GroupType mAffectGroupType = GroupType::None;

protected:
    virtual void CollisionUnitEnter(UnitEntity* unit, Vec3 point);
    virtual void CollisionUnitExit(UnitEntity* unit);
    virtual void CollisionWall(const std::string& tag, Vec3 point);

    DESCRIBE(ColliderBase, EffectBase)
};

class ColliderNormal final : public ColliderBase {
    DESCRIBE(ColliderNormal, ColliderBase)
};

} // namespace paddock::inline Velmo::Combat

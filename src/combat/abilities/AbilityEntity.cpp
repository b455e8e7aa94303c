/*
 * Hands the creation argument to `Entity` and looks the owning unit up through the parent at each
 * call.
 */
#include "combat/abilities/AbilityEntity.h"

#include "combat/units/UnitEntity.h"

namespace paddock::inline Velmo::Combat {

void AbilityEntity::Awake(std::any initData) {
    Entity::Awake(std::move(initData));
}

UnitEntity* AbilityEntity::mOwnerUnit() const {
    return GetParent<UnitEntity>();
}

} // namespace paddock::inline Velmo::Combat

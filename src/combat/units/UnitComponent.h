#pragma once

#include "combat/entities/Component.h"

namespace paddock::inline Velmo::Combat {

class UnitEntity;

/// The base of a unit's components, which reach their unit as `mOwnerUnit`.
class UnitComponent : public Component {
public:
    /// The owning entity when it is a unit, else null. Found once: a component never moves to another entity.
    UnitEntity* mOwnerUnit() const;

private:
    mutable UnitEntity* mUnit = nullptr;
};

} // namespace paddock::inline Velmo::Combat

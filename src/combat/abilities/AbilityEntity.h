#pragma once

#include <memory>

#include "combat/entities/Entity.h"

namespace paddock::inline Velmo::Combat {

class UnitEntity;

/// Something a unit has for a while: a skill, a buff, a buff's expand ability. It is a child of its unit, made from a
/// configuration asset, activated once by whoever attached it, and ended when it is destroyed.
class AbilityEntity : public Entity {
public:
    /// Keeps the configuration, a `std::shared_ptr<const Asset>`, as the entity's creation argument.
    void Awake(std::any initData) override;
    /// Ends the ability.
    void OnDestroy() override { EndAbility(); }

    virtual void ActivateAbility() {}
    virtual void EndAbility() {}

    /// The parent, when it is a unit.
    UnitEntity* mOwnerUnit() const;

    /// The configuration as the asset class it was made from; null for another class.
    template <class Asset>
    std::shared_ptr<const Asset> Config() const {
        const auto* held = std::any_cast<std::shared_ptr<const Asset>>(&mInitData());
        return held ? *held : nullptr;
    }
    /// The configuration it was made from. It lies with the entity's other cold parts, so that a skill's or a buff's
    /// own state shares the line that its tick reads.
    const std::any& mInitData() const { return InitData(); }

    bool mEnable = true;
    /// Skills, buffs and their expand abilities each have a level; the framework starts it at 1 and never changes it.
    int mLevel = 1;
};

} // namespace paddock::inline Velmo::Combat

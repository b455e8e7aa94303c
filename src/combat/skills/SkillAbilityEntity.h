#pragma once

#include <memory>
#include <vector>

#include "combat/abilities/AbilityEntity.h"

namespace paddock {
class SkillDataObject;
}

namespace paddock::inline Velmo::Combat {

class SkillExecution;

/// A skill that a unit owns, made from its skill asset: it counts its cooldown down and attaches the asset's buffs to
/// its owner while it lasts. Nothing casts it by itself: a caster makes an execution, sets its inputs and begins it.
class SkillAbilityEntity : public AbilityEntity {
public:
    /// Keeps the skill asset, and where it lies for the AI's look-up by id.
    void Awake(std::any initData) override;
    void Update(float dt) override;
    /// Starts the cooldown at the asset's waking cooldown and attaches its buffs.
    void ActivateAbility() override;
    /// Destroys the buffs it attached; the skill stays in its unit's list.
    void EndAbility() override;

    /// A new cast of the asset's template by the owner, not yet begun. Throws for an asset without a template, or one
    /// that the framework does not cast.
    SkillExecution* CreateExecution();

    std::shared_ptr<const SkillDataObject> mSkillData() const { return Config<SkillDataObject>(); }
    /// The same asset, without a share of it: the AI of its unit looks its skills up by id each tick.
    const SkillDataObject* SkillAsset() const { return mSkillAsset; }

    // What the tick and the AI read lies first, on the line that the entity opens.
    /// Seconds until the skill is ready; it may end a little below 0, and stays there.
    float mCooldownTime = 0;

private:
    /// Held by the configuration too.
    const SkillDataObject* mSkillAsset = nullptr;

public:
    /// Each a buff's ability.
    std::vector<AbilityEntity*> mChildBuffList;
};

} // namespace paddock::inline Velmo::Combat

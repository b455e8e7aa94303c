#pragma once

#include <memory>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/objects/BattleBaseObjectUnit.h"
#include "framework/Value.h"

namespace paddock {

/// The view half of a bullet, and the one way to make a bullet. Without a scene it makes the logic half alone,
/// which flies and strikes all the same.
class BattleBulletObjectUnit final : public BattleBaseObjectUnit {
public:
    /// Makes a bullet from a record of the skill's template, heading `direction` when the template takes the
    /// caster's, and registers it with `manager`, or with the race's when there is none. The record is completed in
    /// place from the template's defaults. The caller then places it, sets its side, creator and hit, and adds the
    /// view to the scene.
    static std::shared_ptr<BattleBulletObjectUnit> InitByConfig(std::shared_ptr<CommonBulletConfig> config,
                                                                std::shared_ptr<SkillConfig_Common> skill,
                                                                float direction, const Parameters* parameters,
                                                                BattleManager* manager);

    void Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float needAppear = 0) override;
    void BattleUpdate(float time) override;

    BattleBulletObjectData& Data() const { return *mData; }
    /// The hit that it deals, which the firing execution sets.
    paddock::BattleHurtData& HurtData() const { return mData->mBattleHurtData; }
    /// Bullet art points along +x and turns, rather than mirroring as horses do.
    void UpdateDirection(float /*time*/) override {}

private:
    void Turn();

    std::shared_ptr<BattleBulletObjectData> mData;
};

} // namespace paddock

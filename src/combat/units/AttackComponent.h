#pragma once

#include "combat/units/UnitComponent.h"

namespace paddock::inline Velmo::Combat {

/// The cooldown of a unit's normal attack, which runs faster with its attack speed.
class AttackComponent final : public UnitComponent {
public:
    /// Lowers the cooldown by (attack speed / 100 + 1) times the step; it may end below 0.
    void Update(float dt) override;

    void SetCoolTime(float interval) { mAttackIntervalTime = interval; }
    void ResetCoolTime() { mAttackIntervalTime = GetTotalCoolTime(); }
    float GetTotalCoolTime() const { return 2.0f; }
    void ClearCoolTime() { mAttackIntervalTime = 0; }

    /// Seconds of cooldown left.
    float mAttackIntervalTime = 0;
};

} // namespace paddock::inline Velmo::Combat

#pragma once

#include <memory>

#include "combat/assets/EffectConfig.h"
#include "combat/executions/Finders.h"

namespace paddock::inline Velmo::Combat {

enum class DamageRangeType { Single = 0, Circle = 1, Sector = 2 };
DESCRIBE_ENUM(DamageRangeType, Single, Circle, Sector)

/// The area that a skill's hit covers: one unit, a ring, or a sector of a ring. Angles are degrees.
class DamageRangeConfig {
public:
    DamageRangeConfig();
    /// Also makes the direction finder, of that reason.
    explicit DamageRangeConfig(ActionExcutionReason reason);

    bool IsShow_Range() const { return mDamageRangeType != DamageRangeType::Single; }
    bool IsShow_Direction() const { return mDamageRangeType == DamageRangeType::Sector; }

    DamageRangeType mDamageRangeType = DamageRangeType::Single;
    float mMaxRange = 0;
    float mMinRange = 0;
    std::shared_ptr<DirectionFinder> mAttackDirectionConfig;
    float mAngel = 0;
    std::shared_ptr<EffectConfig> mAttackedPointEffect;
    std::shared_ptr<EffectConfig> mAttackedUnitEffect;

    DESCRIBE(DamageRangeConfig, void, mDamageRangeType, mMaxRange, mMinRange, mAttackDirectionConfig, mAngel,
             mAttackedPointEffect, mAttackedUnitEffect)
};

} // namespace paddock::inline Velmo::Combat

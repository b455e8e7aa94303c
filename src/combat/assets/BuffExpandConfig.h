#pragma once

#include "combat/assets/ClassAttribute.h"

namespace paddock::inline Velmo::Combat {

class AbilityEntity;
class BuffExpandAbilityConfigBase;

/// The chooser's label, its place and the ability class of each class of expand ability. No class carries one yet.
using BuffAttribute = ClassAttribute<BuffExpandAbilityConfigBase>;

/// A part of a buff's behaviour that the buff starts and stops, as configured in its asset.
class BuffExpandAbilityConfigBase {
public:
    virtual ~BuffExpandAbilityConfigBase() = default;

    /// Seconds that must pass between two runs set off by events.
    float mTriggerIntervalTime = 0;

    DESCRIBE(BuffExpandAbilityConfigBase, void, mTriggerIntervalTime)
};

} // namespace paddock::inline Velmo::Combat

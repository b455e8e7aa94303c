#pragma once

#include "combat/skills/SkillTypes.h"
#include "framework/Value.h"

namespace paddock {

class BattleUnitObjectData;

/// The particulars of a raised trigger.
struct TriggerData {
    Parameters mParameters;
};

namespace battle {

/// Tells a unit's talents, and then the unit, of the moments that they may be waiting for.
class EventComponent {
public:
    void Init(BattleUnitObjectData& owner);

    void TriggerEvent(EventTriggerBaseType type, const TriggerData& data = {});

    /// Fires every talent that waits for this trigger and can be used. Without `show` there is no label or sound.
    void CheckTriggerSkillList(EventTriggerBaseType type, bool show = true);

private:
    Ref<BattleUnitObjectData> mOwner;
};

} // namespace battle
} // namespace paddock

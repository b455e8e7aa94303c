/*
 * Raises a trigger in two steps: the owner's waiting, usable talents fire and start cooling down,
 * and then the owner's own `CheckTrigger` runs.
 */
#include "battle/units/EventComponent.h"

#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"

namespace paddock::battle {

// Must come before any trigger, since the other methods go through the owner.
void EventComponent::Init(BattleUnitObjectData& owner) {
    mOwner = &owner;
}

void EventComponent::TriggerEvent(EventTriggerBaseType type, const TriggerData& data) {
    CheckTriggerSkillList(type);
    mOwner->CheckTrigger(type, data);
}

void EventComponent::CheckTriggerSkillList(EventTriggerBaseType type, bool show) {
    for (const auto& skill : mOwner->mBattleSkillDataList) {
        if (skill->mTriggerType == type && skill->CanUse()) {
            skill->DealCommonEffect(show);
            skill->CoolDown();
        }
    }
}

} // namespace paddock::battle

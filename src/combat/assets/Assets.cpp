/*
 * Registers the combat asset classes and holds the members that need more than their headers.
 * Registered attributes link data to behaviour: a condition reads its kind number from one, and a
 * behaviour finds in one the factory for its execution.
 */
#include "combat/assets/AIConfig.h"
#include "combat/assets/BuffDataObject.h"
#include "combat/assets/PropDataObject.h"
#include "combat/assets/UnitDataObject.h"
#include "combat/executions/ExecutionEntity.h"
#include "combat/skills/DamageRangeConfig.h"
#include "combat/skills/SkillDataObject.h"
#include "combat/units/UnitEntity.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(ToggleClass)
REGISTER_CLASS(EffectConfig)
REGISTER_CLASS(SkillParameter)
REGISTER_CLASS(AttributeModify)
REGISTER_CLASS(BuffExpandAbilityConfigBase)
REGISTER_CLASS(BuffDataObject)
REGISTER_CLASS(UnitDataObject)
REGISTER_CLASS(PropDataObject)
REGISTER_CLASS(DamageRangeConfig)
REGISTER_CLASS(AIConditionBase)
REGISTER_CLASS(AICondition_TargetNull)
REGISTER_CLASS(AICondition_TargetDist)
REGISTER_CLASS(AICondition_EnnemyDist)
REGISTER_CLASS(AIBehaviorConfig)
REGISTER_CLASS(UnitAIDataConfig)
REGISTER_CLASS(BehaviorBase)
REGISTER_CLASS(BehaviorNormal)

[[maybe_unused]] static const bool kConditions =
    AIConditionAttribute::Register<AICondition_TargetNull>("目标是否为空", 1) &&
    AIConditionAttribute::Register<AICondition_TargetDist>("目标距离", 2) &&
    AIConditionAttribute::Register<AICondition_EnnemyDist>("敌人距离", 3);

// The kind is the registered order number, cast without a check, so those numbers must match the
// enum: AICondition_TargetDist is registered with 2, which yields TargetDist.
AIConditionType AIConditionBase::AIConditionType() const {
    return static_cast<Combat::AIConditionType>(AIConditionAttribute::Of(*this).Order);
}

ExecutionEntity* BehaviorBase::CreateExecution(const ExecData& execData) const {
    const BehaviorAttribute& attribute = BehaviorAttribute::Of(*this);
    UnitEntity* executor = execData.mBehaviorExcutorUnit;
    if (!executor || !attribute.ExcutionType)
        throw std::logic_error("a behaviour needs a unit that behaves, and a class that runs it");
    // The cast is unchecked, so the class registered for a behaviour must derive from
    // ExecutionEntity. Its mExecutor is assigned only once the factory has returned, which is why
    // beginning it is left to the caller.
    auto* execution = static_cast<ExecutionEntity*>(
        attribute.ExcutionType(*executor, ExecutionIncomingData{SharedOrSelf(), execData}));
    execution->mExecutor = executor;
    return execution;
}

BuffDataObject::BuffDataObject() : TargetEffect(std::make_shared<EffectConfig>()) {}

void BuffDataObject::Add() {
    if (TypeName == kNoAbilityChosen)
        return;
    // An unknown label throws before anything is appended, leaving both the list and the choice as
    // they were.
    BuffExpandAbilityList.push_back(BuffAttribute::Find(TypeName).create());
    TypeName = kNoAbilityChosen;
}

void BuffDataObject::AddEventData() {
    auto list = std::make_shared<EventData>(ActionExcutionReason::Buff);
    list->IsEventTrigger = true;
    EventDataList.push_back(std::move(list));
}

DamageRangeConfig::DamageRangeConfig()
    : mAttackedPointEffect(std::make_shared<EffectConfig>()), mAttackedUnitEffect(std::make_shared<EffectConfig>()) {}

// Delegates first, so both effects exist here too, then adds a direction finder made for the given
// reason.
DamageRangeConfig::DamageRangeConfig(ActionExcutionReason reason) : DamageRangeConfig() {
    mAttackDirectionConfig = std::make_shared<DirectionFinder>(reason);
}

} // namespace paddock::inline Velmo::Combat

/*
 * Carries requests from units, buffs and actions through to the battle context. It gives a unit
 * the component classes that the context has chosen, makes buff abilities, event executions and
 * effects as children of the entity it is handed, and passes on unit removal and hit point
 * changes. The one piece of state of its own is a map from a caller's key to a fixed update
 * subscription, so the caller needs only its key to stop the step.
 */
#include "combat/battle/BattleParts.h"

#include "combat/actions/EventExecution.h"
#include "combat/ai/AIComponent.h"
#include "combat/ai/BehaviorComponent.h"
#include "combat/assets/EffectConfig.h"
#include "combat/battle/BattleContext.h"
#include "combat/buffs/BuffAbilityEntity.h"
#include "combat/effects/EffectEntity.h"
#include "combat/executions/ExecData.h"
#include "combat/units/UnitEntity.h"

namespace paddock::inline Velmo::Combat {

void BattleParts::AddUnitComponents(UnitEntity& unit) {
    // The class is picked at run time, so AddTo returns a plain Component. The cast gives null for
    // a class of the wrong kind, which then fails here and not at some later use.
    Component* ai = mContext.mAIComponentType.AddTo(unit);
    unit.mAIComponent = dynamic_cast<AIComponent*>(ai);
    if (!unit.mAIComponent)
        throw std::logic_error("the battle's AI component does not derive from AIComponent");
    Component* behaviour = mContext.mBehaviorComponentType.AddTo(unit);
    unit.mBehaviorComponent = dynamic_cast<BehaviorComponent*>(behaviour);
    if (!unit.mBehaviorComponent)
        throw std::logic_error("the battle's behaviour component does not derive from BehaviorComponent");
    // These come last, so the unit's AI and behaviour pointers are already set when the extra
    // components are added.
    for (const UnitComponentType& type : mContext.mExpandComponentList)
        type.AddTo(unit);
}

void BattleParts::StopBehavior(UnitEntity& unit) {
    if (unit.mBehaviorComponent)
        unit.mBehaviorComponent->StopBehavior();
}

void BattleParts::RemoveUnitEntity(UnitEntity& unit) {
    mContext.RemoveUnitEntity(&unit);
}

void BattleParts::OnHpChanged(UnitEntity& unit, int hp, int maxHp) {
    if (mContext.OnHpChanged)
        mContext.OnHpChanged(&unit, hp, maxHp);
}

AbilityEntity* BattleParts::MakeBuffAbility(UnitEntity& owner, std::shared_ptr<const BuffDataObject> config) {
    return Entity::CreateWithParent<BuffAbilityEntity>(&owner, std::move(config));
}

void BattleParts::SetBuffCaster(AbilityEntity& buff, UnitEntity* caster) {
    if (auto* ability = dynamic_cast<BuffAbilityEntity*>(&buff))
        ability->mCasterUnit = caster;
}

ExecutionEntity* BattleParts::CreateEventExecution(Entity& parent, ExecutionIncomingData data) {
    return Entity::CreateWithParent<EventExecution>(&parent, std::move(data));
}

void BattleParts::PlayEffect(std::shared_ptr<const EffectConfig> config, Entity& parent, UnitEntity* creator,
                             UnitEntity* target, Vec3 position) {
    // The configuration is copied here because the next call still needs it; moving it here would
    // hand InitEffect a null pointer.
    auto* effect = Entity::CreateWithParent<EffectEntity>(&parent, config);
    effect->InitEffect(std::move(config), creator, target, position);
}

void BattleParts::AddFixedUpdate(const void* key, std::function<void(float)> step) {
    mFixedSteps[key] = mContext.OnFixedUpdate.Add(std::move(step));
}

void BattleParts::RemoveFixedUpdate(const void* key) {
    // A key without a subscription is ignored, so removing twice does no harm.
    if (auto found = mFixedSteps.find(key); found != mFixedSteps.end()) {
        mContext.OnFixedUpdate.Remove(found->second);
        mFixedSteps.erase(found);
    }
}

} // namespace paddock::inline Velmo::Combat

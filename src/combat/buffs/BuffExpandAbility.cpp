/*
 * Creates expand abilities for a buff and limits how often events reach them. CreateExecution
 * links the ability to its buff, which must happen before ActivateAbility copies the buff's level;
 * later events pass through EventHandler to the concrete class.
 */
#include "combat/buffs/BuffExpandAbility.h"

#include "combat/actions/EventData.h"
#include "combat/actions/EventExecution.h"
#include "combat/buffs/BuffAbilityEntity.h"
#include "combat/units/UnitEntity.h"

namespace paddock::inline Velmo::Combat {

BuffExpandAbilityEntity* BuffExpandAbilityEntity::CreateExecution(const BuffExpandAbilityConfigBase& config,
                                                                  UnitEntity* executor, BuffAbilityEntity* buff) {
    // The buff's asset holds the configuration for longer than the ability lives.
    const std::shared_ptr<const BuffExpandAbilityConfigBase> held(std::shared_ptr<void>{}, &config);
    // The held pointer is built on an empty shared_ptr, so it points at the configuration without
    // owning it, and dropping its copies never deletes the asset's object.
    auto* ability = static_cast<BuffExpandAbilityEntity*>(BuffAttribute::Of(config).ExcutionType(*executor, held));
    ability->mBuffAbility = buff;
    return ability;
}

void BuffExpandAbilityEntity::ActivateAbility() {
    mLevel = mBuffAbility->mLevel;
}

void BuffExpandAbilityEntity::Update(float dt) {
    Entity::Update(dt);
    if (mTriggerIntervalTime > 0)
        mTriggerIntervalTime -= dt;
}

void BuffExpandAbilityEntity::EventHandler(std::string_view eventType, TriggerDataBase* triggerData) {
    // Events during the wait are dropped, not queued. With an interval of 0.5, an event 0.3 after
    // a handled one is lost, and an interval of 0 lets all through.
    if (mTriggerIntervalTime > 0)
        return;
    ExecEventHandler(eventType, triggerData);
    mTriggerIntervalTime = Config<BuffExpandAbilityConfigBase>()->mTriggerIntervalTime;
}

void BuffExpandAbilityEntity::ExecEvent(const EventData& eventData) {
    ExecData context;
    context.mBuffAbilityEntity = mBuffAbility;
    context.mBuffBindUnit = mOwnerUnit();
    context.mBuffTriggerUnit = mBuffAbility->mCasterUnit;
    auto* execution = Entity::CreateWithParent<EventExecution>(
        mOwnerUnit(), ExecutionIncomingData{eventData.SharedOrSelf(), context});
    execution->BeginExecute();
}

} // namespace paddock::inline Velmo::Combat

#pragma once

#include <memory>
#include <string_view>

#include "combat/abilities/AbilityEntity.h"
#include "combat/assets/BuffExpandConfig.h"
#include "combat/events/EventComponent.h"

namespace paddock::inline Velmo::Combat {

class BuffAbilityEntity;
class EventData;
class UnitEntity;

/// The running side of an expand ability, which its buff starts and stops. Events reach it no more often than its
/// configured interval allows.
class BuffExpandAbilityEntity : public AbilityEntity, public IEventHandler {
public:
    /// Makes the ability of the configuration's class under the executor, woken with the configuration.
    static BuffExpandAbilityEntity* CreateExecution(const BuffExpandAbilityConfigBase& config, UnitEntity* executor,
                                                    BuffAbilityEntity* buff);

    void Update(float dt) override;
    void ActivateAbility() override;
    void EventHandler(std::string_view eventType, TriggerDataBase* triggerData) override;
    /// What a class of expand ability does with an event.
    virtual void ExecEventHandler(std::string_view, TriggerDataBase*) {}

    /// Runs one action list on behalf of the buff, under the unit, so that it outlives this ability.
    void ExecEvent(const EventData& eventData);

    BuffAbilityEntity* mBuffAbility = nullptr;
    float mTriggerIntervalTime = 0;
};

} // namespace paddock::inline Velmo::Combat

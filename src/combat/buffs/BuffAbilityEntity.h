#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "combat/abilities/AbilityEntity.h"
#include "combat/events/EventComponent.h"

namespace paddock::inline Velmo::Combat {

class BuffDataObject;
class BuffExpandAbilityEntity;
class EventData;
class UnitEntity;

/// A lasting effect on a unit, made from a buff asset. While it lasts it holds its statuses, shifts attributes by fixed
/// amounts, keeps its child buffs and expand abilities and runs its action lists; its ending undoes all of that, and
/// it ends by itself when its lifetime runs out.
class BuffAbilityEntity : public AbilityEntity, public IEventHandler {
public:
    void Awake(std::any initData) override;
    void Update(float dt) override;
    void ActivateAbility() override;
    void EndAbility() override;
    /// Runs the lists of the buff that wait for this event.
    void EventHandler(std::string_view eventType, TriggerDataBase* triggerData) override;

    /// Runs one action list of the buff under the buff, so that it goes when the buff goes.
    void ExecEvent(const EventData& eventData);

    // What the tick reads lies first, on the line that the entity opens.
    float mLifeTime = -1;
    UnitEntity* mCasterUnit = nullptr;
    std::shared_ptr<const BuffDataObject> mBuffData;
    bool mIsTanlent = false;
    std::vector<BuffAbilityEntity*> mChildBuffs;
    std::vector<BuffExpandAbilityEntity*> mBuffExpandAbilityList;

private:
    /// Applies the attribute changes, or their reverse.
    void ShiftAttributes(int sign);

    bool mEnded = false;
};

} // namespace paddock::inline Velmo::Combat

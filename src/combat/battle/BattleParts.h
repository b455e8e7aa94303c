#pragma once

#include <map>

#include "combat/battle/CombatEvent.h"
#include "combat/units/BattleHooks.h"

namespace paddock::inline Velmo::Combat {

class BattleContext;

/// Answers the units, skills and actions with the battle's half of the framework: its context, buffs, action lists
/// and effects. The battle context installs it for as long as it lives.
class BattleParts final : public BattleHooks {
public:
    explicit BattleParts(BattleContext& context) : mContext(context) {}

    void AddUnitComponents(UnitEntity& unit) override;
    void StopBehavior(UnitEntity& unit) override;
    void RemoveUnitEntity(UnitEntity& unit) override;
    void OnHpChanged(UnitEntity& unit, int hp, int maxHp) override;
    AbilityEntity* MakeBuffAbility(UnitEntity& owner, std::shared_ptr<const BuffDataObject> config) override;
    void SetBuffCaster(AbilityEntity& buff, UnitEntity* caster) override;
    ExecutionEntity* CreateEventExecution(Entity& parent, ExecutionIncomingData data) override;
    void PlayEffect(std::shared_ptr<const EffectConfig> config, Entity& parent, UnitEntity* creator, UnitEntity* target,
                    Vec3 position) override;
    void AddFixedUpdate(const void* key, std::function<void(float)> step) override;
    void RemoveFixedUpdate(const void* key) override;

private:
    BattleContext& mContext;
    std::map<const void*, CombatEvent<float>::Subscription> mFixedSteps;
};

} // namespace paddock::inline Velmo::Combat

#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace paddock::inline Velmo::Combat {

class AbilityEntity;
class BuffDataObject;
class EffectConfig;
class Entity;
class ExecutionEntity;
struct ExecutionIncomingData;
class UnitEntity;

/// What units, skills and actions ask of the parts of the framework built on them: the battle that hosts the units,
/// buffs, action lists and effects. Those parts install the answer; until then a unit stands alone, with no AI or
/// behaviour, no buffs, no effects, and multi-step action lists do not run.
class BattleHooks {
public:
    virtual ~BattleHooks() = default;

    static BattleHooks& Instance();
    static void Install(BattleHooks* hooks);
    static void Leave(const BattleHooks* hooks);

    /// Adds the AI, behaviour and further components that every unit of the battle gets, and sets the unit's
    /// `mAIComponent` and `mBehaviorComponent`.
    virtual void AddUnitComponents(UnitEntity&) {}
    /// Ends whatever the unit's behaviour component runs.
    virtual void StopBehavior(UnitEntity&) {}
    /// The unit has died or expired: it leaves its team.
    virtual void RemoveUnitEntity(UnitEntity&) {}
    /// A unit's current hit points were written.
    virtual void OnHpChanged(UnitEntity&, int /*hp*/, int /*maxHp*/) {}

    /// A buff made from its asset as a child of its owner and woken, but not activated; null where there are no buffs.
    virtual AbilityEntity* MakeBuffAbility(UnitEntity& /*owner*/, std::shared_ptr<const BuffDataObject>) {
        return nullptr;
    }
    virtual void SetBuffCaster(AbilityEntity& /*buff*/, UnitEntity* /*caster*/) {}

    /// The runner of an action list, made under a parent and not yet begun; null where none is installed.
    virtual ExecutionEntity* CreateEventExecution(Entity& /*parent*/, ExecutionIncomingData);

    /// Places an effect under a parent entity (a unit, or the root) and shows it.
    virtual void PlayEffect(std::shared_ptr<const EffectConfig>, Entity& /*parent*/, UnitEntity* /*creator*/,
                            UnitEntity* /*target*/, Vec3 /*position*/) {}

    /// The battle's fixed step, in battle seconds, for as long as the key is subscribed.
    virtual void AddFixedUpdate(const void* /*key*/, std::function<void(float)>) {}
    virtual void RemoveFixedUpdate(const void* /*key*/) {}
};

} // namespace paddock::inline Velmo::Combat

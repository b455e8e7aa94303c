/*
 * Gives access to the one installed set of battle hooks, or to a shared default set while none is
 * installed, so callers of `Instance` get a usable reference without testing for null.
 */
#include "combat/units/BattleHooks.h"

#include "combat/executions/ExecData.h"
#include "engine/core/Installed.h"
#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {

BattleHooks& BattleHooks::Instance() {
    static BattleHooks defaults;
    return Installed<BattleHooks>::Or(defaults);
}

void BattleHooks::Install(BattleHooks* hooks) {
    Installed<BattleHooks>::Install(hooks);
}

void BattleHooks::Leave(const BattleHooks* hooks) {
    Installed<BattleHooks>::Leave(hooks);
}

ExecutionEntity* BattleHooks::CreateEventExecution(Entity&, ExecutionIncomingData) {
    Log::Warning("动作列表无法执行：没有动作列表的执行器");
    return nullptr;
}

} // namespace paddock::inline Velmo::Combat

/*
 * Registers the class that holds a battle scene's settings.
 */
#include "battle/scene/BattleConfigData.h"

#include "engine/scene/Node.h"

namespace paddock {

REGISTER_CLASS(BattleConfigData)

} // namespace paddock

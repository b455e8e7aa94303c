#include "battle/scene/BattleConfigData.h"

namespace paddock {

REGISTER_CLASS(BattleConfigData)

} // namespace paddock

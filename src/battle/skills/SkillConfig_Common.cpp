/*
 * Registers the bullet record and the two templates that use it.
 */
#include "battle/skills/SkillConfig_Common.h"

namespace paddock {

REGISTER_CLASS(CommonBulletConfig)
REGISTER_CLASS(SkillConfig_Common)
REGISTER_CLASS(SkillConfig_SmallGame)

} // namespace paddock

#pragma once

#include "combat/actions/EventData.h"
#include "combat/skills/SkillConfigBase.h"

namespace paddock::inline Velmo::Combat {

/// The framework's own skill template: a cast runs an action list.
class SkillConfig_ActionList : public SkillConfigBase {
public:
    SkillConfig_ActionList() : SkillConfigBase("通用技能：执行动作列表") {}

    EventData mEventData{ActionExcutionReason::SkillRelease};

    DESCRIBE(SkillConfig_ActionList, SkillConfigBase, mEventData)
};

} // namespace paddock::inline Velmo::Combat

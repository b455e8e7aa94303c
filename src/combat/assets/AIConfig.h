#pragma once

#include <memory>
#include <vector>

#include "combat/assets/BehaviorConfig.h"
#include "combat/assets/ClassAttribute.h"
#include "combat/units/UnitTypes.h"
#include "framework/helpers/MathHelper.h"

namespace paddock {
class SkillDataObject;
}

namespace paddock::inline Velmo::Combat {

class AIComponent;

class AIConditionBase;

enum class PatrolType { None = 0, Auto = 1, MarkPath = 2 };
DESCRIBE_ENUM(PatrolType, None, Auto, MarkPath)

enum class AIBehaviorType {
    None = 0,
    Move = 1,
    NormalAttack = 4,
    AutoReleaseSkill = 8,
    ReleaseSkill = 16,
    Custom = 1024
};
DESCRIBE_ENUM(AIBehaviorType, None, Move, NormalAttack, AutoReleaseSkill, ReleaseSkill, Custom)

enum class AIConditionType { None = 0, TargetNull = 1, TargetDist = 2, EnemyDist = 3 };
DESCRIBE_ENUM(AIConditionType, None, TargetNull, TargetDist, EnemyDist)

/// The chooser's label and the kind number of each class of AI condition.
using AIConditionAttribute = ClassAttribute<AIConditionBase>;

/// A test that an AI makes before it chooses a behaviour.
class AIConditionBase {
public:
    virtual ~AIConditionBase() = default;

    /// The kind number of the class.
    Combat::AIConditionType AIConditionType() const;
    /// Whether the condition holds for an AI, which it asks for the one measure that its class tests; none holds
    /// for a class that tests nothing.
    virtual bool HoldsFor(AIComponent& ai) const;

    DESCRIBE(AIConditionBase, void)
};

class AICondition_TargetNull : public AIConditionBase {
public:
    bool IsTrue(const UnitEntity* targetUnit) const { return (targetUnit == nullptr) == IsNull; }
    bool HoldsFor(AIComponent& ai) const override;

    bool IsNull = true;

    DESCRIBE(AICondition_TargetNull, AIConditionBase, IsNull)
};

class AICondition_TargetDist : public AIConditionBase {
public:
    bool IsTrue(float targetDist) const { return MathHelper::IsJudgeTrue(targetDist, Dist, JudgeType); }
    bool HoldsFor(AIComponent& ai) const override;

    float Dist = 4;
    paddock::JudgeType JudgeType = paddock::JudgeType::LTE;

    DESCRIBE(AICondition_TargetDist, AIConditionBase, Dist, JudgeType)
};

class AICondition_EnnemyDist : public AIConditionBase {
public:
    bool IsTrue(float enemyDist) const { return MathHelper::IsJudgeTrue(enemyDist, Dist, JudgeType); }
    bool HoldsFor(AIComponent& ai) const override;

    float Dist = 4;
    paddock::JudgeType JudgeType = paddock::JudgeType::LTE;

    DESCRIBE(AICondition_EnnemyDist, AIConditionBase, Dist, JudgeType)
};

/// One behaviour an AI may choose, with the conditions that guard it.
class AIBehaviorConfig {
public:
    bool CheckAll = true;
    std::vector<std::shared_ptr<AIConditionBase>> AIConditionList;
    /// 0 to 100.
    int Priority = 10;
    /// 1 to 100.
    int RandomWeights = 10;
    Combat::AIBehaviorType AIBehaviorType = Combat::AIBehaviorType::None;
    std::shared_ptr<SkillDataObject> SkillData;
    std::shared_ptr<BehaviorBase> BehaviorBase;

    DESCRIBE(AIBehaviorConfig, void, CheckAll, AIConditionList, Priority, RandomWeights, AIBehaviorType, SkillData,
             BehaviorBase)
};

/// A unit's AI settings: whether it has one, the statuses it lays on its unit for good, and its behaviours.
class UnitAIDataConfig {
public:
    bool Enable = false;
    StatusType FrobidType = StatusType::None;
    Combat::PatrolType PatrolType = Combat::PatrolType::Auto;
    bool IsActiveAttack = true;
    float WarningRange = -1;
    float OutOfRange = -1;
    bool CustomAIBehavior = false;
    std::vector<AIBehaviorConfig> AIBehaviorConfigList;

    DESCRIBE(UnitAIDataConfig, void, Enable, FrobidType, PatrolType, IsActiveAttack, WarningRange, OutOfRange,
             CustomAIBehavior, AIBehaviorConfigList)
};

} // namespace paddock::inline Velmo::Combat

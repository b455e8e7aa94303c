#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "combat/skills/SkillTypes.h"
#include "engine/core/Object.h"

namespace paddock {

class BattleSkillExecution;
class BattleUnitObjectData;
class SkillDataObject;
enum class AttributeType : int;
struct Static_Talent_t;

enum class SkillTriggerConditionType { NONE = 0, RANK = 3, SPEED_PERCENTAGE = 6, LEFT_RACE_PROGRESS = 8 };

enum class SkillTriggerConditionOperatorType {
    GREATER_THAN = 1,
    LESS_THAN,
    EQUAL,
    GREATER_THAN_OR_EQUAL,
    LESS_THAN_OR_EQUAL,
};

enum class SkillEffectType {
    BUFF = 1,
    RECOVER_POWER,
    SKILL_CONFIG,
    BLINK,
    BACK_IN_TIME,
    EXCHANGE,
    ABSORB,
    HENSHIN_CHESS,
    ROCKET,
    RADISH,
    HENSHIN_MASAIKE,
    TIGER_GROWL,
};

/// One talent of a unit during one race: its cooldown, its uses, its conditions and its effect. A level past the end
/// of one of the talent's lists takes the list's last item.
class BattleSkillData final : public Object {
public:
    /// The path of a skill's asset, which must have been preloaded before a talent that names it is set up.
    static std::string SkillAssetPath(std::string_view skillId);

    /// Throws for an id that the talent table lacks.
    void Init(std::string talentId, BattleUnitObjectData& owner);

    /// Makes this the mere carrier of a skill's asset, for `CreateExecution`: it has no talent's row and no owner.
    void InitConfig(std::string skillId);

    void BattleUpdate(float time);

    bool CanUse() const;
    bool IsTriggerCondition1() const;
    bool IsTriggerCondition2() const;

    /// Applies a buff or gives back stamina, and counts the use. Other kinds of effect are left to the caller.
    void DealCommonEffect(bool show);
    void CoolDown();

    /// One cast of the skill's template, set up but not started.
    std::shared_ptr<BattleSkillExecution> CreateExecution();

    SkillEffectType GetEffectType() const;
    AttributeType GetCurAttributeType() const;
    float GetCurEffectNum() const;
    float GetCurDuration() const;

    /// From 0, just used, to 1, ready.
    float GetCoolDownPct() const;
    bool IsNotHaveCanUseNum() const;
    bool IsNeedPaintCanUseNum() const;
    /// Such as "2/3".
    std::string GetCanUseNumString() const;

    std::string mSkillId;
    std::shared_ptr<const SkillDataObject> mSkillDataConfig;
    const Static_Talent_t* mSkillData = nullptr;
    float mCooldownTime = 0;
    EventTriggerBaseType mTriggerType = EventTriggerBaseType::None;
    /// Plays no part in triggering.
    int mTriggerProbability = 0;
    int mLevel = 1;
    int mUniqueKey = 1;
    Ref<BattleUnitObjectData> mOwner;
    int mAlreadyTriggerNum = 0;

private:
    const Static_Talent_t& Row() const;
    int CanTriggerNum() const;
    float AtLevel(std::string_view list) const;
    bool Holds(std::string_view kind, std::string_view comparison, std::string_view thresholds,
               SkillTriggerConditionOperatorType lastKnown) const;
};

} // namespace paddock

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/skills/SkillTypes.h"
#include "engine/render/Sprite.h"
#include "framework/settings/CustomSerializedScriptableObject.h"

namespace paddock {

inline namespace Velmo {
namespace Combat {
class AIConditionBase;
class BuffDataObject;
class EffectConfig;
} // namespace Combat
} // namespace Velmo

class SkillConfigBase;

/// The data asset of one skill, found at "Common/Data/Skill/Skill_" and its id. Times are seconds.
class SkillDataObject final : public CustomSerializedScriptableObject {
public:
    static constexpr ConfigTypeAttribute kConfigType{"Skill"};
    static constexpr char kNoTemplateChosen[] = "(选择技能模板)";

    /// The labels of every class of template, in the chooser's order.
    static std::vector<std::string> SkillTypeSelect();

    SkillDataObject();

    /// Gives the skill a template of the class that `SkillTypeName` labels, unless it has one. Throws for an unknown
    /// label.
    void CreateSkillConfig();
    bool IsShowSkillConfig() const { return SkillTypeName != kNoTemplateChosen; }

    SpritePtr SkillIcon;
    std::string Description = "技能描述未设置";
    /// Attached to the skill's owner while the skill lasts.
    std::vector<std::shared_ptr<Velmo::Combat::BuffDataObject>> ChildBuffs;
    float AwakeColdTime = 0;
    float ColdTime = 0;
    float SkillCheckRange = 0;
    EventTriggerBaseType TriggerType = EventTriggerBaseType::None;
    float mTriggerNeedMoveDis = 0;
    int TriggerProbability = 10000;
    float mNeedRage = 0;
    std::string mNeedItemId;
    int mSkillUsePriority = 0;
    std::string mSkillAudioClip;
    BattleBaseSkillType mBattleBaseSkillType = BattleBaseSkillType::ACTIVE;
    BattleSkillLabel mBattleSkillLabel = BattleSkillLabel::COMMON;
    float mAudioDelay = 0;
    bool mIsSkillUnique = false;
    /// Shown by every cast, when enabled.
    std::shared_ptr<Velmo::Combat::EffectConfig> mSkillReleaseEffect;
    std::string SkillTypeName = kNoTemplateChosen;
    std::shared_ptr<SkillConfigBase> SkillTemplateConfig;
    bool IsAICheckAffectTarget = true;
    bool SpecialAICondition = false;
    std::vector<std::shared_ptr<Velmo::Combat::AIConditionBase>> AIConditionBaseList;

    DESCRIBE(SkillDataObject, CustomSerializedScriptableObject, SkillIcon, Description, ChildBuffs, AwakeColdTime,
             ColdTime, SkillCheckRange, TriggerType, mTriggerNeedMoveDis, TriggerProbability, mNeedRage, mNeedItemId,
             mSkillUsePriority, mSkillAudioClip, mBattleBaseSkillType, mBattleSkillLabel, mAudioDelay, mIsSkillUnique,
             mSkillReleaseEffect, SkillTypeName, SkillTemplateConfig, IsAICheckAffectTarget, SpecialAICondition,
             AIConditionBaseList)
};

} // namespace paddock

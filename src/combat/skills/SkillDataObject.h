#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/skills/SkillTypes.h"
#include "engine/render/Sprite.h"
#include "framework/settings/CustomSerializedScriptableObject.h"

namespace paddock {

class SkillConfigBase;

/// The data asset of one skill, found at "Common/Data/Skill/Skill_" and its id. Times are seconds.
class SkillDataObject final : public CustomSerializedScriptableObject {
public:
    static constexpr ConfigTypeAttribute kConfigType{"Skill"};
    static constexpr char kNoTemplateChosen[] = "(选择技能模板)";

    /// The labels of every class of template, in the chooser's order.
    static std::vector<std::string> SkillTypeSelect();

    /// Gives the skill a template of the class that `SkillTypeName` labels, unless it has one. Throws for an unknown
    /// label.
    void CreateSkillConfig();
    bool IsShowSkillConfig() const { return SkillTypeName != kNoTemplateChosen; }

    SpritePtr SkillIcon;
    std::string Description = "技能描述未设置";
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
    std::string SkillTypeName = kNoTemplateChosen;
    std::shared_ptr<SkillConfigBase> SkillTemplateConfig;
    bool IsAICheckAffectTarget = true;
    bool SpecialAICondition = false;

    DESCRIBE(SkillDataObject, CustomSerializedScriptableObject, SkillIcon, Description, AwakeColdTime, ColdTime,
             SkillCheckRange, TriggerType, mTriggerNeedMoveDis, TriggerProbability, mNeedRage, mNeedItemId,
             mSkillUsePriority, mSkillAudioClip, mBattleBaseSkillType, mBattleSkillLabel, mAudioDelay, mIsSkillUnique,
             SkillTypeName, SkillTemplateConfig, IsAICheckAffectTarget, SpecialAICondition)
};

} // namespace paddock

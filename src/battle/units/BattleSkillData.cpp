/*
 * Decides when a unit's talent may fire and carries out its effect. `Init` ties the object to a
 * row of the talent table, `BattleUpdate` runs the cooldown down, and `CanUse` combines cooldown,
 * remaining uses and two conditions. `DealCommonEffect` counts a use but leaves the cooldown
 * alone, so the caller has to call `CoolDown` as well. Most cells of the row stay text and are
 * parsed at each query. An object set up by `InitConfig` has no row, so whatever needs one throws;
 * it serves `CreateExecution`.
 */
#include "battle/units/BattleSkillData.h"

#include "StaticData/StaticDataInterface.h"
#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/RaceRunner.h"
#include "combat/skills/SkillConfigBase.h"
#include "combat/skills/SkillDataObject.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/Utils.h"
#include "framework/resources/ResourceManager.h"

namespace paddock {
namespace {

constexpr int kUnlimitedUses = -1;
constexpr char kTalentSound[] = "Sound/BiSai_TianFu.wav";

using Comparison = SkillTriggerConditionOperatorType;

template <class Enum>
Enum ParseCode(std::string_view cell) {
    // The number isn't checked against the enum, so the switches below must cope with values that
    // have no name.
    return static_cast<Enum>(Utils::IntParseByString(cell));
}

// An owner that isn't a racer, like an unknown kind, measures 0, and that 0 is still compared with
// the threshold.
float Measure(SkillTriggerConditionType kind, RaceRunner* runner) {
    if (!runner)
        return 0;
    switch (kind) {
    case SkillTriggerConditionType::RANK:
        return static_cast<float>(runner->CurRank());
    case SkillTriggerConditionType::SPEED_PERCENTAGE:
        return runner->GetCurSpeedPercentage();
    case SkillTriggerConditionType::LEFT_RACE_PROGRESS:
        // What is left of the race, not what has been run: a progress of 0.75 gives 0.25.
        return 1 - runner->CurRaceProgress();
    default:
        return 0;
    }
}

bool Compare(float value, Comparison comparison, float threshold) {
    switch (comparison) {
    case Comparison::GREATER_THAN:
        return value > threshold;
    case Comparison::LESS_THAN:
        return value < threshold;
    case Comparison::EQUAL:
        return value == threshold;
    case Comparison::GREATER_THAN_OR_EQUAL:
        return value >= threshold;
    case Comparison::LESS_THAN_OR_EQUAL:
        return value <= threshold;
    }
    // Reached for a comparison code without a name, which makes the condition fail.
    return false;
}

} // namespace

std::string BattleSkillData::SkillAssetPath(std::string_view skillId) {
    return fmt::format("Common/Data/Skill/Skill_{}.xml", skillId);
}

void BattleSkillData::Init(std::string talentId, BattleUnitObjectData& owner) {
    mSkillId = std::move(talentId);
    mOwner = &owner;
    mLevel = 1;
    mSkillData = StaticDataInterface::Talent.GetTalent(mSkillId);

    const Static_Talent_t& row = Row();
    // Both an empty cell and "0" mean that the talent has no skill asset.
    if (!row.SkillConfig.empty() && row.SkillConfig != "0") {
        mSkillDataConfig = ResourceManager::LoadResourceFromCache<SkillDataObject>(SkillAssetPath(row.SkillConfig));
        Log::Debug("mSkillDataConfig ==== {} (SkillDataObject)", mSkillDataConfig ? mSkillDataConfig->Name : "");
    }
    // The first wait has its own cell; `CoolDown` uses another one for the waits after it.
    mCooldownTime = Utils::FloatParseByString(row.InitialCoolDown);
    mTriggerType = ParseCode<EventTriggerBaseType>(row.TriggerNode);
    mTriggerProbability = Utils::IntParseByString(row.TriggerProbability);
    // Takes the manager's counter and then raises it, so talents set up one after another get
    // different keys.
    mUniqueKey = BattleManager::Instance().uniqueSkillKey++;
}

void BattleSkillData::InitConfig(std::string skillId) {
    mSkillId = std::move(skillId);
    mLevel = 1;
    mSkillDataConfig = ResourceManager::LoadResourceFromCache<SkillDataObject>(SkillAssetPath(mSkillId));
}

// The way to the row for all the methods below, so a missing row ends in this exception and not in
// a null access.
const Static_Talent_t& BattleSkillData::Row() const {
    if (!mSkillData)
        throw std::invalid_argument("there is no talent \"" + mSkillId + "\"");
    return *mSkillData;
}

// Levels count from 1 and are clamped to the list. With three items, level 2 takes the second,
// level 5 the third and level 0 the first; an empty list gives 0.
float BattleSkillData::AtLevel(std::string_view list) const {
    const std::vector<float> values = Utils::ParseList<float>(list);
    return values.empty() ? 0 : values[std::clamp(mLevel, 1, static_cast<int>(values.size())) - 1];
}

void BattleSkillData::BattleUpdate(float time) {
    // Stops at exactly 0, which `CanUse` tests for with `==`.
    mCooldownTime = std::max(mCooldownTime - time, 0.0f);
}

bool BattleSkillData::CanUse() const {
    return mCooldownTime == 0 && !IsNotHaveCanUseNum() && IsTriggerCondition1() && IsTriggerCondition2();
}

bool BattleSkillData::IsTriggerCondition1() const {
    return Holds(Row().TriggerCondition1, Row().TriggerConditionoperator1, Row().TriggerConditionNum1,
                 Comparison::LESS_THAN_OR_EQUAL);
}

// Knows only the first three comparisons. A row with code 4 or 5 here never meets this condition,
// though the first condition accepts both.
bool BattleSkillData::IsTriggerCondition2() const {
    return Holds(Row().TriggerCondition2, Row().TriggerConditionoperator2, Row().TriggerConditionNum2,
                 Comparison::EQUAL);
}

bool BattleSkillData::Holds(std::string_view kind, std::string_view comparison, std::string_view thresholds,
                            Comparison lastKnown) const {
    const auto measured = ParseCode<SkillTriggerConditionType>(kind);
    // No condition counts as met, whatever the other cells hold.
    if (measured == SkillTriggerConditionType::NONE)
        return true;

    const auto how = ParseCode<Comparison>(comparison);
    // Codes past the last known one fail here, and codes below 1 fail in `Compare`. For a RANK
    // condition with comparison 5 and threshold 3, rank 2 passes as the first condition because 2
    // <= 3, but fails as the second.
    return how <= lastKnown &&
           Compare(Measure(measured, dynamic_cast<RaceRunner*>(mOwner.Get())), how, AtLevel(thresholds));
}

void BattleSkillData::DealCommonEffect(bool show) {
    Log::Debug("DealCommonEffect DealCommonEffect DealCommonEffect === {}", Row().Name);
    // Null when the owner's view isn't a horse's; the effect still applies then, only without its
    // display.
    const auto view = mOwner->mBattleBaseObjectUnit.As<BattleHorseObjectUnit>();

    const SkillEffectType effect = GetEffectType();
    if (effect == SkillEffectType::BUFF || effect == SkillEffectType::TIGER_GROWL) {
        mOwner->AddBuffDataByValue(GetCurAttributeType(), GetCurEffectNum(), GetCurDuration());
        if (view && GetCurAttributeType() == AttributeType::DashAdditionValue)
            view->ShowSpeedEffect();
    } else if (effect == SkillEffectType::RECOVER_POWER) {
        // Only racers can get stamina back. For another owner nothing is restored, yet the use is
        // still counted.
        if (auto* runner = dynamic_cast<RaceRunner*>(mOwner.Get()))
            runner->RecoverCurPowerByPercent(GetCurEffectNum());
    }
    // Counts for every kind of effect, including those left to the caller, so the limit on uses
    // covers them too.
    ++mAlreadyTriggerNum;

    if (show && view) {
        view->ShowTriggerSkill(Row().Name, Utils::IntParseByString(Row().SkillType), mLevel);
        AudioManager::PlaySound(kTalentSound);
    }
}

void BattleSkillData::CoolDown() {
    mCooldownTime = Utils::FloatParseByString(Row().CoolDown);
}

std::shared_ptr<BattleSkillExecution> BattleSkillData::CreateExecution() {
    const auto config = mSkillDataConfig ? mSkillDataConfig->SkillTemplateConfig : nullptr;
    if (!config)
        throw std::logic_error("the skill \"" + mSkillId + "\" has no template to cast");

    // The template's attribute supplies the execution object. The cast gives null for one of
    // another kind, which is refused here.
    auto execution = std::dynamic_pointer_cast<BattleSkillExecution>(SkillAttribute::Of(*config).ExcutionType());
    if (!execution)
        throw std::logic_error("the template of the skill \"" + mSkillId + "\" is not one for battles");

    // Written through the pointer into the asset's own template, not into a copy, so the name
    // stays there after this cast.
    config->Name = mSkillId;
    execution->mSkillConfig = config;
    execution->mSkillLevel = mLevel;
    // The config and the level are in place before `Init`, but the link back to this skill is set
    // only after it, so `Init` can't rely on that link.
    execution->Init();
    execution->mBattleSkillData = this;
    return execution;
}

SkillEffectType BattleSkillData::GetEffectType() const {
    return ParseCode<SkillEffectType>(Row().EffectType);
}

AttributeType BattleSkillData::GetCurAttributeType() const {
    return ParseCode<AttributeType>(Row().AttributeType);
}

float BattleSkillData::GetCurEffectNum() const {
    return AtLevel(Row().EffectNum);
}

float BattleSkillData::GetCurDuration() const {
    return AtLevel(Row().Duration);
}

// With a cooldown of 8 and 2 left this gives 1 - 2 / 8 = 0.75. A talent without a cooldown is
// always ready, which also avoids dividing by zero.
float BattleSkillData::GetCoolDownPct() const {
    const float coolDown = Utils::FloatParseByString(Row().CoolDown);
    return coolDown == 0 ? 1 : 1 - mCooldownTime / coolDown;
}

int BattleSkillData::CanTriggerNum() const {
    return Utils::IntParseByString(Row().CanTriggerNum);
}

bool BattleSkillData::IsNeedPaintCanUseNum() const {
    return CanTriggerNum() != kUnlimitedUses;
}

// An unlimited talent never runs out. With a limit of 3 this turns true after the third use, and
// with a limit of 0 it is true from the start.
bool BattleSkillData::IsNotHaveCanUseNum() const {
    return IsNeedPaintCanUseNum() && mAlreadyTriggerNum >= CanTriggerNum();
}

std::string BattleSkillData::GetCanUseNumString() const {
    // The uses left come first, then the limit. Ask `IsNeedPaintCanUseNum` beforehand, since the
    // numbers mean nothing for an unlimited talent.
    return fmt::format("{}/{}", CanTriggerNum() - mAlreadyTriggerNum, CanTriggerNum());
}

} // namespace paddock

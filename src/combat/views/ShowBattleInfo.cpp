/*
 * Routes static calls to the one live display, which Wake registers in sInstance; without a
 * display they do nothing. A damage area is a copy of a template, scaled to the range, shaped
 * through its material's numbers and destroyed by a scheduled call.
 */
#include "combat/views/ShowBattleInfo.h"

#include "combat/battle/BattleContext.h"
#include "combat/skills/DamageRangeConfig.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/helpers/MathHelper.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(MaterialParameters)
REGISTER_CLASS(ShowBattleInfo)

float MaterialParameters::GetFloat(const std::string& name) const {
    auto found = mFloats.find(name);
    return found == mFloats.end() ? 0 : found->second;
}

void ShowBattleInfo::OnDestroy() {
    // A display that woke later has already taken sInstance over, so an older one must not clear
    // it.
    if (sInstance == this)
        sInstance = nullptr;
}

void ShowBattleInfo::ShowDamage(UnitEntity* unit, int damage, bool crit) {
    if (sInstance)
        sInstance->_showDamage(unit, damage, crit);
}

void ShowBattleInfo::ShowMiss(UnitEntity* unit) {
    if (sInstance)
        sInstance->_showMiss(unit);
}

void ShowBattleInfo::ShowSkillName(UnitEntity* unit, const std::shared_ptr<const SkillDataObject>& skill) {
    if (sInstance && sInstance->mIsShowSkillName)
        sInstance->_showSkillName(unit, skill);
}

void ShowBattleInfo::ShowDamageRange(Vec3 position, float rotation, const DamageRangeConfig& config, float showTime) {
    if (sInstance && sInstance->mIsShowDamageRange)
        sInstance->_showDamageRange(position, rotation, config, showTime);
}

void ShowBattleInfo::_showDamageRange(Vec3 position, float rotation, const DamageRangeConfig& config, float showTime) {
    if (mShowTemplate.empty()) {
        Log::Warning("DamageRange 未设置预设体");
        return;
    }
    if (config.mDamageRangeType == DamageRangeType::Single)
        return;
    // If the default is not above 0 either, no removal is scheduled below and the area stays.
    if (showTime <= 0)
        showTime = mDefaultShowTime;
    Ref<Node> shown = Instantiate(mShowTemplate, BattleContext::Instance()->mBattleRoot);
    shown->SetPosition(position);
    shown->SetScale(config.mMaxRange);
    if (config.mDamageRangeType == DamageRangeType::Sector) {
        if (Ref<MaterialParameters> material = shown->GetBelow<MaterialParameters>()) {
            material->SetFloat("_Arc1", 360 - config.mAngel);
            // A 90 degree sector leaves 270 for _Arc1. Half of that less 90 is 45, and a rotation
            // of 30 brings it to 15 before FixAngle.
            material->SetFloat("_Angle", MathHelper::FixAngle((360 - config.mAngel) * 0.5f - 90 - rotation));
        }
    }
    if (showTime > 0)
        StartSchedulerOnce(
            [shown] {
                // The area hangs under the battle's root and may have gone with it before the time
                // is up.
                if (shown)
                    shown->Destroy();
            },
            showTime);
}

} // namespace paddock::inline Velmo::Combat

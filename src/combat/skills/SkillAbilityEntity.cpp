/*
 * Runs a skill between being added to a unit and being removed from it. Activation sets the
 * cooldown and attaches child buffs, updates count the cooldown down, and ending destroys those
 * buffs. CreateExecution hands this ability to the template, and the resulting cast later resets
 * mCooldownTime.
 */
#include "combat/skills/SkillAbilityEntity.h"

#include "combat/skills/SkillConfigBase.h"
#include "combat/skills/SkillDataObject.h"
#include "combat/skills/SkillExecution.h"
#include "combat/units/BattleHooks.h"
#include "combat/units/UnitEntity.h"
#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {

void SkillAbilityEntity::Awake(std::any initData) {
    AbilityEntity::Awake(std::move(initData));
    mSkillAsset = mSkillData().get();
}

void SkillAbilityEntity::ActivateAbility() {
    const auto data = mSkillData();
    Log::Info("添加技能:{}", data->Name);
    mCooldownTime = data->AwakeColdTime;
    UnitEntity* owner = mOwnerUnit();
    for (const auto& buff : data->ChildBuffs) {
        if (!buff || !owner)
            continue;
        AbilityEntity* made = owner->AttachBuffAbility(buff);
        if (!made)
            continue;
        BattleHooks::Instance().SetBuffCaster(*made, owner);
        mChildBuffList.push_back(made);
        made->ActivateAbility();
    }
}

void SkillAbilityEntity::Update(float dt) {
    Entity::Update(dt);
    if (mCooldownTime > 0)
        mCooldownTime -= dt;
}

void SkillAbilityEntity::EndAbility() {
    Log::Info("移除技能:{}", mSkillData() ? mSkillData()->Name : "");
    // The list is emptied before the first Destroy, so a repeated call has nothing left to
    // destroy.
    for (AbilityEntity* buff : std::exchange(mChildBuffList, {}))
        Destroy(buff);
}

SkillExecution* SkillAbilityEntity::CreateExecution() {
    const auto data = mSkillData();
    if (!data || !data->SkillTemplateConfig)
        throw std::logic_error("the skill " + (data ? data->Id : std::string()) + " has no template to cast");
    // SkillExecution::Awake reads this back as exactly a SkillAbilityEntity*; another pointer type
    // would not match.
    return data->SkillTemplateConfig->CreateExecution(mOwnerUnit(), this);
}

} // namespace paddock::inline Velmo::Combat

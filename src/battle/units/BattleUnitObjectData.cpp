/*
 * Steps a unit each frame and keeps its attribute values in line with its list of buffs. A buff
 * adds its amount when it joins the list and takes the same amount back when it leaves, both
 * through `ChangeByBuff`. Timers merely mark a buff as over; a separate sweep then undoes and
 * erases the marked ones. Talents and executions are held by shared pointers and stepped in the
 * order of their lists.
 */
#include "battle/units/BattleUnitObjectData.h"

#include "battle/units/BattleExecution.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/RaceRunner.h"
#include "engine/core/Log.h"

namespace paddock {

// Empties the talent and execution lists, so whatever belongs in them has to be added afterwards.
void BattleUnitObjectData::Init() {
    BattleBaseObjectData::Init();
    mCurBattleUnitState = BattleUnitState::IDLE;
    mAttributeComponent.Init();
    mEventComponent.Init(*this);
    mBattleSkillDataList.clear();
    mBattleExecutionList.clear();
    mUnitMod = kDefaultUnitId;
    mBattleBaseAI = std::make_unique<BattleBaseAI>();
    mBattleBaseAI->Init();
    mBattleBaseAI->mOwner = this;
}

void BattleUnitObjectData::BattleUpdate(float time) {
    UpdateAI(time);
    UpdateSkillList(time);
    UpdateExecutionList(time);
    UpdateBuffData(time);
}

void BattleUnitObjectData::UpdateAI(float time) {
    // Only the mind and the current action stop here; `BattleUpdate` still goes on to cooldowns,
    // executions and buffs.
    if (mIsStatic || mIsDead || mIsHide)
        return;
    if (mCampType == BattleObjectCampType::ENEMY)
        mBattleBaseAI->BattleUpdate(time);

    // The copy keeps an action alive if it has itself replaced.
    if (const std::shared_ptr<BattleExecution> action = mCurAction)
        action->BattleUpdate(time);
}

void BattleUnitObjectData::UpdateSkillList(float time) {
    for (const auto& skill : mBattleSkillDataList)
        skill->BattleUpdate(time);
}

void BattleUnitObjectData::UpdateExecutionList(float time) {
    // An execution may add another while it runs. The index outlives a reallocation of the vector,
    // and the size is read anew each time, so the newcomer is stepped in the same pass.
    for (size_t i = 0; i < mBattleExecutionList.size(); ++i)
        mBattleExecutionList[i]->BattleUpdate(time);
}

BattleHurtData BattleUnitObjectData::GetBattleHurtData(float damageRate, const Parameters&) {
    Log::Debug("GetBattleHurtData start");
    return {.mAttacker = this, .mDamage = damageRate};
}

void BattleUnitObjectData::AddBattleExecution(std::shared_ptr<BattleExecution> execution) {
    // Started before it joins the list, so one that adds another execution from its own start ends
    // up behind it.
    execution->StartExecution();
    mBattleExecutionList.push_back(std::move(execution));
}

bool BattleUnitObjectData::IsHaveExecuteAction() const {
    return mCurAction && !mCurAction->mIsFinish;
}

std::shared_ptr<BattleSkillData> BattleUnitObjectData::AddSkillById(std::string talentId, int level) {
    Log::Debug("AddSkillById === id == {}|{}", talentId, level);
    const auto skill = std::make_shared<BattleSkillData>();
    skill->Init(std::move(talentId), *this);
    // Set after `Init`, which therefore cannot see the level that was asked for.
    skill->mLevel = level;
    return mBattleSkillDataList.emplace_back(skill);
}

void BattleUnitObjectData::AddBuffDataByValue(AttributeType key, float value, float duration) {
    Log::Debug("AddBuffDataByValue === {}|{}|{}", EnumName(key), value, duration);
    // The timer starts full. With a value of 5 and a duration of 2, the attribute gains 5 now;
    // after four frames of 0.5 the timer is at 0 and the 5 is taken back.
    AddBuffData({.mAttributeType = key, .mAttributeValue = value, .mDuration = duration, .mBuffTimer = duration});
}

// Takes the timer as the caller filled it: a positive duration with a timer left at 0 ends on the
// next update.
void BattleUnitObjectData::AddBuffData(const BattleBuffData& buff) {
    mBuffDataList.push_back(buff);
    Log::Debug("updateAI AddEffect AddEffect AddEffect");
    ChangeByBuff(buff.mAttributeType, buff.mAttributeValue);
}

void BattleUnitObjectData::RemoveBuffData(const BattleBuffData& buff) {
    Log::Debug("updateAI RemoveEffect RemoveEffect RemoveEffect");
    ChangeByBuff(buff.mAttributeType, -buff.mAttributeValue);
}

void BattleUnitObjectData::ChangeByBuff(AttributeType key, float change) {
    mAttributeComponent.ChangeAbilityByType(key, change);
    // `RaceRunner` is no base of this class, so the cast looks across the actual object and gives
    // null for units that do not race. The change is signed, so the speed is corrected at a buff's
    // end as well as at its start.
    if (auto* runner = dynamic_cast<RaceRunner*>(this); runner && key == AttributeType::DashAdditionValue)
        runner->ChangeCurSpeedByDash(change);
}

void BattleUnitObjectData::UpdateBuffData(float time) {
    for (BattleBuffData& buff : mBuffDataList) {
        if (!buff.mIsOver && buff.mDuration > 0) {
            buff.mBuffTimer -= time;
            buff.mIsOver = buff.mBuffTimer <= 0;
        }
    }
    RemoveFinishedBuffs();
}

void BattleUnitObjectData::RomoveAllBuffData() {
    // Marks the endless buffs too, which the timers never do.
    for (BattleBuffData& buff : mBuffDataList)
        buff.mIsOver = true;
    RemoveFinishedBuffs();
}

void BattleUnitObjectData::RemoveFinishedBuffs() {
    // Runs backwards because erasing shifts only the elements already visited. The signed index
    // starts at -1 for an empty list, which skips the loop.
    for (auto i = std::ssize(mBuffDataList) - 1; i >= 0; --i) {
        if (mBuffDataList[i].mIsOver) {
            // Undone before the erase, while the reference still points at this buff.
            RemoveBuffData(mBuffDataList[i]);
            mBuffDataList.erase(mBuffDataList.begin() + i);
        }
    }
}

} // namespace paddock

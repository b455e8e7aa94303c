#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/objects/BattleBaseObjectData.h"
#include "battle/units/AttributeComponent.h"
#include "battle/units/EventComponent.h"
#include "model/horses/AttributeType.h"

namespace paddock {

class BattleExecution;
class BattleSkillData;
class BattleUnitObjectData;

enum class BattleUnitState { IDLE = 1, LINE_ATTACK, ONHURT, DEAD, MOVE };

/// One hit, as a bullet carries it from its attacker to its target.
struct BattleHurtData {
    void Clone(const BattleHurtData& other) { *this = other; }

    Ref<BattleUnitObjectData> mAttacker;
    float mDamage = 0;
    bool mIsCrit = false;
};

/// An amount added to one attribute for a time.
struct BattleBuffData {
    AttributeType mAttributeType = AttributeType::Accelerate;
    float mAttributeValue = 0;
    /// 0 or less never ends.
    float mDuration = 0;
    float mBuffTimer = 0;
    bool mIsOver = false;
};

/// The base of a unit's mind. It decides nothing: horses do that in their own `UpdateAI`.
class BattleBaseAI {
public:
    virtual ~BattleBaseAI() = default;

    virtual void Init() {}
    virtual void BattleUpdate(float /*time*/) {}
    std::shared_ptr<BattleSkillData> GetCanUseSkill() const { return nullptr; }

    Ref<BattleUnitObjectData> mOwner;
    std::vector<std::shared_ptr<BattleSkillData>> mAiSkillList;
};

/// The logic half of everything that acts. Each frame it advances its action, its talents' cooldowns, its executions
/// and its buffs, in that order.
class BattleUnitObjectData : public BattleBaseObjectData {
public:
    static constexpr char kDefaultUnitId[] = "role101";

    void Init() override;
    void BattleUpdate(float time) override;
    float GetMoveSpeed() override { return 0; }

    virtual void UpdateSkillList(float time);
    virtual void UpdateExecutionList(float time);
    virtual void UpdateAI(float time);
    virtual BattleHurtData GetBattleHurtData(float damageRate, const Parameters& parameters = {});
    virtual void UpdateMoveToTarget(float /*time*/, Vec3 /*target*/) {}
    virtual void Dead() {}
    virtual void Attack() {}

    /// Called after the talents have had the trigger.
    virtual void CheckTrigger(EventTriggerBaseType, const TriggerData&) {}
    virtual void Onhurt(const BattleHurtData&) {}

    /// Starts an execution that runs beside the current action.
    void AddBattleExecution(std::shared_ptr<BattleExecution> execution);
    void StartNewAction(std::shared_ptr<BattleExecution> execution) { mCurAction = std::move(execution); }
    bool IsHaveExecuteAction() const;

    std::shared_ptr<BattleSkillData> AddSkillById(std::string talentId, int level);
    void SetCurBattleUnitState(BattleUnitState state) { mCurBattleUnitState = state; }

    void AddBuffDataByValue(AttributeType key, float value, float duration);
    void AddBuffData(const BattleBuffData& buff);

    /// Undoes a buff, and leaves it to the caller to take it out of the list.
    void RemoveBuffData(const BattleBuffData& buff);
    void UpdateBuffData(float time);
    void RomoveAllBuffData();

    BattleUnitState mCurBattleUnitState = BattleUnitState::IDLE;
    battle::AttributeComponent mAttributeComponent;
    battle::EventComponent mEventComponent;
    std::unique_ptr<BattleBaseAI> mBattleBaseAI;
    std::shared_ptr<BattleExecution> mCurAction;
    bool mIsDead = false;
    bool mCanBulletHurt = true;
    std::string mUnitId;
    /// Names the unit's template.
    std::string mUnitMod;
    std::vector<std::shared_ptr<BattleSkillData>> mBattleSkillDataList;
    std::vector<std::shared_ptr<BattleExecution>> mBattleExecutionList;
    bool mIsPlayer = false;
    std::vector<BattleBuffData> mBuffDataList;

private:
    void ChangeByBuff(AttributeType key, float change);
    void RemoveFinishedBuffs();
};

} // namespace paddock

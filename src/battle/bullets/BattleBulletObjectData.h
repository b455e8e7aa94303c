#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/objects/BattleBaseObjectData.h"
#include "battle/units/BattleUnitObjectData.h"

namespace paddock {

class BattleManager;
class SkillConfig_Common;
struct CommonBulletConfig;
enum class TriggerBulletsType;

/// The logic half of a bullet. After its appear delay it flies straight (perhaps accelerating or coming back like a
/// boomerang), to a point, or round its creator; strikes the horses in reach as its record says; spawns its children;
/// and retires when its time is up, after its last hit, on reaching its point, or with its creator.
///
/// It also keeps the hit that it deals, which its view's `BattleHurtData` reaches: a race without a scene has bullets
/// but no views.
class BattleBulletObjectData final : public BattleBaseObjectData {
public:
    void Init() override;
    void BattleUpdate(float time) override;

    void UpdateAI(float time);
    void UpdateSurround(float time);
    void Onhurt() { Dead(); }
    void Dead() { Retire(); }
    bool IsEnableAttacked() const { return true; }

    void UpdateCollision();
    void AttackEnemy(BattleUnitObjectData& horse);
    void UpdateDelayDamage(float time);
    void UpdateIntervalDamage(float time);
    void CreateTriggerBullets();
    void FirstInit();

    bool IsNeedAttackEnemy(const BattleBaseObjectData& horse) const;
    bool IsAlreadyAttack(const BattleBaseObjectData& horse) const;
    void AddAttackUnit(const BattleBaseObjectData& horse) { mAlreadyAttackUnit.push_back(horse.mUniqueKey); }

    float MoveDir() const { return mMoveDir; }
    void MoveDir(float value) { mMoveDir = value; }
    float MoveSpeed() const { return mMoveSpeed; }
    void MoveSpeed(float value) { mMoveSpeed = value; }

    /// The bullet's own record, which may be one of its skill's, and the skill's template.
    const CommonBulletConfig& Config() const { return *mCommonBulletConfig; }
    const SkillConfig_Common& Skill() const { return *mSkillConfig_Common; }

    /// The horse that fired it; for children, their parent's.
    Ref<BattleBaseObjectData> mCreater;
    float mAppearDelayTimer = 0;
    float mAttackRange = 0;
    float mMoveSpeed = 0;
    float mMoveDir = 0;
    std::shared_ptr<CommonBulletConfig> mCommonBulletConfig;
    std::shared_ptr<SkillConfig_Common> mSkillConfig_Common;
    BattleHurtData mBattleHurtData;
    float mDelayDamageTimer = 0;
    float mIntervalDamageTimer = 0;
    bool mIsAlreadyDelayDamage = false;
    /// By their keys, which outlive the horses.
    std::vector<int> mAlreadyAttackUnit;
    int mAlreadyAttackEnemyNum = 0;
    /// The age, counted from the end of the appear delay.
    float mBattleBulletTimer = 0;
    bool mImmuneLineAttack = false;
    float mCurAccelerationX = 0;
    float mCurAccelerationY = 0;
    float mCurSurroundDir = 0;
    static constexpr float kUnset = -9999;
    float mCurSurroundRange = kUnset;
    float mCurChangeRangeSpeed = kUnset;
    float mSelfRotationDir = 0;
    float mCurSelfSurroundDir = 0;
    bool mIsAlreadyFirstInit = false;
    /// No one appoints a target, so a bullet that flies at one retires at once.
    Ref<BattleBaseObjectData> mTargetEnemy;
    Vec3 mLastTargetPos{};
    float mCurTriggerBulletsIntervalTime = 0;
    std::string mBelongSkill;
    /// Where its children and its strikes belong: the dodge game's manager, or the race's.
    BattleManager* mManager = nullptr;

private:
    /// Lands on the point (x, y), strikes there if it strikes late, and retires; or moves toward it.
    void FlyTo(Vec2 point, float time);
    void StraightFlight(float time);
    void SurroundRadius(float time);
    void Burst();
    bool StrikesOnContact() const;
    /// Spawns the children when they are born at such a moment.
    void SpawnChildrenAt(TriggerBulletsType moment);
    void SpawnChild(const CommonBulletConfig& record);

    /// Kept from frame to frame, so that a steady frame allocates nothing.
    std::vector<BattleUnitObjectData*> mCandidates;
};

} // namespace paddock

#pragma once

#include <string>
#include <vector>

#include "battle/objects/BattleBaseObjectData.h"
#include "combat/Range.h"
#include "engine/core/Math.h"

namespace paddock {

/// How a bullet strikes: on contact until its hits are spent (None alike), once at an age, or every so often.
enum class BulletDamageType { None = 0, CollisionAndDestroy = 1, Delay = 2, Interval = 3 };
DESCRIBE_ENUM(BulletDamageType, None, CollisionAndDestroy, Delay, Interval)

/// When a bullet's children are born. Delay is kept for the assets' sake and spawns nothing.
enum class TriggerBulletsType { None = 0, Immediately = 1, Delay = 2, Interval = 3, Hit = 4 };
DESCRIBE_ENUM(TriggerBulletsType, None, Immediately, Delay, Interval, Hit)

/// How one bullet of a skill behaves: where it heads, how it flies, how it strikes and what it spawns. A skill's
/// asset lists them, and a bullet that spawns more nests its children's. Objects are named by their template's
/// address. The fields that no behaviour reads stay, so that every asset keeps one layout.
struct CommonBulletConfig {
    /// Every field, the children too. No one edits a child list once it has been read, so a copy of one serves as
    /// well as the list itself.
    void Clone(const CommonBulletConfig& source) { *this = source; }

    float mAdditionalDamageRate = 1;
    float mDelayTime = 0;
    bool mIsRandomStartDir = false;
    Range mStartDirRange;
    float mStartDir = 0;
    bool mIsAutoAimTarget = false;
    bool mIsStartPosByAimTarget = false;
    float mStartSpeed = 15;
    bool mIsHaveAcceleration = false;
    float mAccelerationX = 0;
    float mAccelerationY = 0;
    /// 0 lives as long as `kDefaultDuration`.
    float mDurationTime = 4;
    float mDelayDamageTime = 0;
    float mIntervalDamageTime = 0;
    bool mIsTarget = false;
    float mMoveLen = 0;
    float mScale = 1;
    std::string mBulletRes;
    float mBulletScale = 1;
    std::string mBoomRes;
    float mBoomScale = 1;
    bool mBoomAngleByBullet = false;
    BulletDamageType mBulletDamageType = BulletDamageType::None;
    int mBulletTriggerProbability = 10000;
    int mBulletCanAttackEnemyNum = 1;
    bool mCanAttackRepeatEnemy = false;
    float mCollisionRange = 0.4f;
    bool mIsAppointTargetEnemy = false;
    bool mIsMoveToTargetPos = false;
    Vec2 mTargetPos{};
    bool mIsResRotate = true;
    bool mImmuneLineAttack = false;
    bool mIsDelayAim = false;
    float mDelayAimTimer = 0;
    bool mIsFixX = true;
    float mOffsetX = 0;
    Range mOffsetXRange;
    bool mIsFixY = true;
    float mOffsetY = 0;
    Range mOffsetYRange;
    bool mIsSurroundMode = false;
    float mSurroundStartDir = 0;
    float mSurroundSpeedDir = 0;
    float mSurroundRange = 0;
    bool mIsChangeRange = false;
    /// 0 on either side is no limit there.
    Range mChangeRangeLimit;
    float mChangeRangeSpeed = 0;
    bool mIsSurroundSelfRotation = false;
    float mSurroundSelfRotation = 0;
    bool mIsChangeRotationBySpeedDir = false;
    bool mIsSelfSurround = false;
    float mSelfSurroundSpeedDir = 0;
    float mSelfSurroundRange = 0;
    int mSelfSurroundNum = 2;
    float mSelfSurroundStartDir = 0;
    bool mIsUseYinYang = false;
    std::string mBulletYinRes;
    std::string mBulletYangRes;
    bool mIsBoomerangMode = false;
    /// Taken off once in every update, however long it is.
    float mBoomerangSpeed = 0;
    float mBoomerangSelfRotation = 0;
    bool mIsContagionMode = false;
    int mCanContagionMaxNum = 3;
    int mContagionTargetNum = 1;
    float mContagionProbability = 1;
    float mContagionRange = 1;
    int mCanContagionMinNum = 1;
    float mContagionDivisionProbability = 1;
    bool mIsChainMode = false;
    bool mIsDestroyWithCreater = false;
    bool mIsUseTriggerBullets = false;
    BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    bool mIsSpecialRes = false;
    std::string mSpecialBulletRes;
    std::string mSpecialBoomRes;
    TriggerBulletsType mTriggerBulletsType = TriggerBulletsType::None;
    float mTriggerBulletsIntervalTime = 0;
    /// 0 and 1 both always spawn.
    float mTriggerBulletsProbability = 0;
    std::vector<CommonBulletConfig> mBullets;

    static constexpr float kDefaultDuration = 5;

    DESCRIBE(CommonBulletConfig, void, mAdditionalDamageRate, mDelayTime, mIsRandomStartDir, mStartDirRange, mStartDir,
             mIsAutoAimTarget, mIsStartPosByAimTarget, mStartSpeed, mIsHaveAcceleration, mAccelerationX, mAccelerationY,
             mDurationTime, mDelayDamageTime, mIntervalDamageTime, mIsTarget, mMoveLen, mScale, mBulletRes,
             mBulletScale, mBoomRes, mBoomScale, mBoomAngleByBullet, mBulletDamageType, mBulletTriggerProbability,
             mBulletCanAttackEnemyNum, mCanAttackRepeatEnemy, mCollisionRange, mIsAppointTargetEnemy,
             mIsMoveToTargetPos, mTargetPos, mIsResRotate, mImmuneLineAttack, mIsDelayAim, mDelayAimTimer, mIsFixX,
             mOffsetX, mOffsetXRange, mIsFixY, mOffsetY, mOffsetYRange, mIsSurroundMode, mSurroundStartDir,
             mSurroundSpeedDir, mSurroundRange, mIsChangeRange, mChangeRangeLimit, mChangeRangeSpeed,
             mIsSurroundSelfRotation, mSurroundSelfRotation, mIsChangeRotationBySpeedDir, mIsSelfSurround,
             mSelfSurroundSpeedDir, mSelfSurroundRange, mSelfSurroundNum, mSelfSurroundStartDir, mIsUseYinYang,
             mBulletYinRes, mBulletYangRes, mIsBoomerangMode, mBoomerangSpeed, mBoomerangSelfRotation, mIsContagionMode,
             mCanContagionMaxNum, mContagionTargetNum, mContagionProbability, mContagionRange, mCanContagionMinNum,
             mContagionDivisionProbability, mIsChainMode, mIsDestroyWithCreater, mIsUseTriggerBullets,
             mBattleObjectHierarchyType, mIsSpecialRes, mSpecialBulletRes, mSpecialBoomRes, mTriggerBulletsType,
             mTriggerBulletsIntervalTime, mTriggerBulletsProbability, mBullets)
};

} // namespace paddock

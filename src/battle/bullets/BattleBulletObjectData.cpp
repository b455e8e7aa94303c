/*
 * Runs a bullet's frame in a fixed order: the appear delay, the children due at birth, the move,
 * the damage, the children due at intervals, and last the age. Its record picks one way to move
 * and one way to strike, and must be set before the first update. Dead does not leave
 * BattleUpdate, so the later steps of that frame still run.
 */
#include "battle/bullets/BattleBulletObjectData.h"

#include "battle/BattleManager.h"
#include "battle/objects/Heading.h"
#include "battle/skills/SkillConfig_Common.h"
#include "engine/core/Log.h"

namespace paddock {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kQuarterTurn = 90;
/// Long enough for a late strike to be due at once.
constexpr float kStrikeNow = 10000;

/// Into [0, 360], by one turn at most.
float OneTurnIntoRange(float angle) {
    // -30 becomes 330 and 400 becomes 40, while 360 stays. Only angles from -360 to 720 end up in
    // range.
    if (angle < 0)
        return angle + kFullTurn;
    return angle > kFullTurn ? angle - kFullTurn : angle;
}

// Negative angles pass unchanged, so a backward spin keeps falling below 0.
float SpinOnce(float angle) {
    return angle > kFullTurn ? angle - kFullTurn : angle;
}

Vec2 Around(float angle, float radius) {
    return StepAlong(angle, radius);
}

} // namespace

void BattleBulletObjectData::Init() {
    BattleBaseObjectData::Init();
    mBaseType = BattleBaseObjectType::BULLET;
    mAlreadyAttackUnit.clear();
}

void BattleBulletObjectData::BattleUpdate(float time) {
    if (mAppearDelayTimer > 0) {
        mAppearDelayTimer -= time;
        if (mAppearDelayTimer >= 0)
            return;
        // The part of the frame left after the delay is still played: a delay of 0.05 in a frame
        // of 0.08 leaves -0.03, so the bullet lives 0.03 now.
        time = -std::exchange(mAppearDelayTimer, 0.0f);
    }
    if (!mIsAlreadyFirstInit)
        FirstInit();

    UpdateAI(time);
    switch (Config().mBulletDamageType) {
    case BulletDamageType::Interval:
        UpdateIntervalDamage(time);
        break;
    case BulletDamageType::Delay:
        UpdateDelayDamage(time);
        break;
    default:
        UpdateCollision();
        break;
    }

    if (Config().mIsUseTriggerBullets && Config().mTriggerBulletsType == TriggerBulletsType::Interval) {
        mCurTriggerBulletsIntervalTime += time;
        if (mCurTriggerBulletsIntervalTime >= Config().mTriggerBulletsIntervalTime) {
            // The excess is carried over: with an interval of 0.5, a timer of 0.6 keeps 0.1. There
            // is one batch a frame at most, so a long frame's surplus is spent in the next ones.
            mCurTriggerBulletsIntervalTime -= Config().mTriggerBulletsIntervalTime;
            CreateTriggerBullets();
        }
    }

    mBattleBulletTimer += time;
    // A duration of 0 means the default lifetime, not an immediate end.
    const float lifetime = Config().mDurationTime == 0 ? CommonBulletConfig::kDefaultDuration : Config().mDurationTime;
    if (mBattleBulletTimer >= lifetime)
        Dead();
}

void BattleBulletObjectData::FirstInit() {
    mIsAlreadyFirstInit = true;
    Log::Debug("mSkillConfig_Common.mEffectTargetType == {}", EnumName(Skill().mEffectTargetType));
    SpawnChildrenAt(TriggerBulletsType::Immediately);
}

void BattleBulletObjectData::UpdateAI(float time) {
    const CommonBulletConfig& config = Config();
    if (mIsStatic) {
        // With time 0 the angle stands still, but the bullet is still placed anew beside its
        // creator, who may have moved.
        if (config.mIsSurroundMode)
            UpdateSurround(0);
        return;
    }
    if (config.mIsDelayAim && mBattleBulletTimer < config.mDelayAimTimer)
        return;
    // An empty mCreater does not count as a retired one.
    if (config.mIsDestroyWithCreater && mCreater && !mCreater->mIsActive)
        Dead();

    if (config.mIsAppointTargetEnemy) {
        // The zero vector stands for no known position, so without a target either there is
        // nowhere to fly.
        if (!mTargetEnemy && mLastTargetPos == Vec3{}) {
            Dead();
            return;
        }
        mMoveDir = HeadingTo(mPos, mLastTargetPos);
        FlyTo(mLastTargetPos, time);
    } else if (config.mIsMoveToTargetPos) {
        FlyTo(config.mTargetPos, time);
    } else if (config.mIsSurroundMode) {
        UpdateSurround(time);
    } else {
        StraightFlight(time);
    }
}

void BattleBulletObjectData::FlyTo(Vec2 point, float time) {
    const float step = mMoveSpeed * time;
    // A step that would reach or pass the point lands exactly on it: at speed 10 and time 0.1 the
    // bullet moves 1 from 3 away, but lands from 0.6.
    if (step < PlanarDistance(mPos, point)) {
        ChangePosWithOutZ(StepAlong(HeadingTo(mPos, point), step));
        return;
    }
    SetPosWithOutZ(point);
    if (Config().mBulletDamageType == BulletDamageType::Delay)
        UpdateDelayDamage(kStrikeNow);
    Dead();
}

void BattleBulletObjectData::StraightFlight(float time) {
    const CommonBulletConfig& config = Config();
    if (config.mIsBoomerangMode) {
        // The speed may pass below 0, which brings the bullet back along the same heading: 10 less
        // 4 an update gives 6, 2, -2.
        mMoveSpeed -= config.mBoomerangSpeed;
        mSelfRotationDir = SpinOnce(mSelfRotationDir + config.mBoomerangSelfRotation * time);
    }
    Vec2 velocity = StepAlong(mMoveDir, mMoveSpeed);
    if (config.mIsHaveAcceleration) {
        // These sums are velocities of their own, added to the flight along mMoveDir without
        // changing mMoveSpeed.
        mCurAccelerationX += config.mAccelerationX * time;
        mCurAccelerationY += config.mAccelerationY * time;
        velocity += Vec2{mCurAccelerationX, mCurAccelerationY};
    }
    ChangePosWithOutZ(velocity * time);
}

void BattleBulletObjectData::UpdateSurround(float time) {
    // Circling needs someone to circle.
    if (!mCreater)
        return;
    const CommonBulletConfig& config = Config();
    mCurSurroundDir = OneTurnIntoRange(mCurSurroundDir + config.mSurroundSpeedDir * time);
    // The bullet sits opposite its stored direction: at 30 it stands at 210 as seen from the
    // creator.
    const float around = OneTurnIntoRange(mCurSurroundDir + kHalfTurn);
    if (config.mIsSurroundSelfRotation)
        mSelfRotationDir = SpinOnce(mSelfRotationDir + config.mSurroundSelfRotation * time);

    // Must come before the point is worked out, since until the first call the radius is still
    // kUnset.
    SurroundRadius(time);
    // Replaces any spin made above with a heading square to the radius: at 210 it is 300 or 120.
    if (config.mIsChangeRotationBySpeedDir)
        mSelfRotationDir = config.mChangeRangeSpeed > 0 ? around + kQuarterTurn : around - kQuarterTurn;

    Vec2 point = Vec2(mCreater->mPos) + Around(around, mCurSurroundRange);
    // The second circle is centred on the point of the first, and its heading overrides the
    // earlier ones.
    if (config.mIsSelfSurround) {
        mCurSelfSurroundDir = OneTurnIntoRange(mCurSelfSurroundDir + config.mSelfSurroundSpeedDir * time);
        const float inner = OneTurnIntoRange(mCurSelfSurroundDir + kHalfTurn);
        mSelfRotationDir = inner - kQuarterTurn;
        point += Around(inner, config.mSelfSurroundRange);
    }
    SetPosWithOutZ(point);
}

void BattleBulletObjectData::SurroundRadius(float time) {
    const CommonBulletConfig& config = Config();
    if (!config.mIsChangeRange) {
        mCurSurroundRange = config.mSurroundRange;
        return;
    }
    // kUnset marks a radius that has not begun; later frames go on from the current value instead
    // of the record's.
    if (mCurSurroundRange == kUnset)
        mCurSurroundRange = config.mSurroundRange;
    if (mCurChangeRangeSpeed == kUnset)
        mCurChangeRangeSpeed = config.mChangeRangeSpeed;
    mCurSurroundRange += mCurChangeRangeSpeed * time;

    const Range limit = config.mChangeRangeLimit;
    if (limit.Start != 0 && mCurSurroundRange <= limit.Start) {
        mCurSurroundRange = limit.Start;
        mCurChangeRangeSpeed = std::abs(config.mChangeRangeSpeed);
    }
    // A limit of 0 is no limit. With an end of 100 and a speed of 50, a radius of 95 reaches 105
    // after 0.2, is cut to 100 and then shrinks to 90. The sign is set, not flipped, so touching a
    // limit twice cannot send it outward again.
    if (limit.End != 0 && mCurSurroundRange >= limit.End) {
        mCurSurroundRange = limit.End;
        mCurChangeRangeSpeed = -std::abs(config.mChangeRangeSpeed);
    }
}

} // namespace paddock

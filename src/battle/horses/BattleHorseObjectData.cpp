/*
 * Moves a horse along a straight line or a list of points and tells its view which pose to show. A
 * Start method records the goal and sets mHorseUnitState, UpdateMove advances that move each
 * frame, and the matching Finish method returns the horse to IDLE and runs the callback. Callbacks
 * may start the next move, so the state is settled before they run. Apart from SetMoveStatus, the
 * methods that touch the view expect it to be attached already.
 */
#include "battle/horses/BattleHorseObjectData.h"

#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/horses/BattleUnitConfig.h"
#include "battle/objects/Heading.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/RoadMap.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

constexpr float kLeavingSpeed = 5;

} // namespace

// The typed view is fetched here and again in SetBattleBaseObjectUnit, so it matches the base
// pointer whichever of them runs last.
void BattleHorseObjectData::Init() {
    BattleUnitObjectData::Init();
    mBattleHorseObjectUnit = mBattleBaseObjectUnit.As<BattleHorseObjectUnit>();
    mLineMoveMsg.clear();
    mAttributeComponent.SetAbilityByType(AttributeType::DashAdditionValue, 0);
}

void BattleHorseObjectData::SetBattleBaseObjectUnit(BattleBaseObjectUnit& unit) {
    BattleUnitObjectData::SetBattleBaseObjectUnit(unit);
    mBattleHorseObjectUnit = mBattleBaseObjectUnit.As<BattleHorseObjectUnit>();
}

// An appointed speed beats everything, then leaving, then the gait. Only exactly -1 means none is
// appointed, so appointing 0 holds the horse in place.
float BattleHorseObjectData::GetMoveSpeed() {
    if (mCurAppointMoveSpeed != kNotAppointed)
        return mCurAppointMoveSpeed;
    if (mHorseActionType == HorseActionType::Exit)
        return kLeavingSpeed;
    return mHorseMoveState == HorseMoveState::WALK ? GetWalkSpeed() : GetRunSpeed();
}

// RUN and IN_BUILDING have no branch, so nothing moves in those states. IDLE switches walking off
// each frame, which is how the pose ends after a straight move.
void BattleHorseObjectData::UpdateMove(float time) {
    if (mHorseUnitState == HorseUnitState::LINE_MOVE)
        UpdateMoveByLineMsg(time);
    else if (mHorseUnitState == HorseUnitState::WALK)
        UpdateMoveToTarget(time, mMoveTargetPos);
    else if (mHorseUnitState == HorseUnitState::IDLE)
        mBattleHorseObjectUnit->SetWalkingStatus(false);
}

// Replaces any move under way without finishing it, so that move's callback does not run now.
void BattleHorseObjectData::StartWalkToTarget(Vec3 target) {
    mMoveTargetPos = target;
    mHorseUnitState = HorseUnitState::WALK;
}

// The jump is only an animation trigger; the travel itself is an ordinary straight move.
void BattleHorseObjectData::StartJumpToTarget(Vec3 target) {
    StartWalkToTarget(target);
    mBattleHorseObjectUnit->SetJumpTrigger();
}

void BattleHorseObjectData::StartSwimToTarget(Vec3 target) {
    StartWalkToTarget(target);
    mIsSwimming = true;
}

// Lands exactly on the target once a step would reach it. At speed 2 and a frame of 0.1 the step
// is 0.2: from 0.5 away the horse advances, from 0.15 it is placed on the target and the move
// finishes.
void BattleHorseObjectData::UpdateMoveToTarget(float time, Vec3 target) {
    const float step = GetMoveSpeed() * time;
    const float distance = PlanarDistance(mPos, target);
    // At zero distance there is no heading to take, so the horse keeps facing as it was.
    if (distance > 0)
        mCurFaceAngle = HeadingTo(mPos, target);
    if (distance <= step) {
        SetPosWithOutZ(target);
        FinishMoveToTarget();
        return;
    }

    ChangePosWithOutZ(StepAlong(mCurFaceAngle, step));
    // Swimming excludes the land poses, and below it pulling takes the place of walking.
    if (mIsSwimming) {
        mBattleHorseObjectUnit->SetSwimmingStatus(true);
        return;
    }
    mBattleHorseObjectUnit->SetWalkingStatus(!mIsPulling);
    if (mIsPulling)
        mBattleHorseObjectUnit->SetPullingStatus(true);
}

// IDLE is set first so that a callback starting another move is not overwritten.
void BattleHorseObjectData::FinishMoveToTarget() {
    mHorseUnitState = HorseUnitState::IDLE;
    EndSwimming();
    if (std::exchange(mIsPulling, false))
        mBattleHorseObjectUnit->SetPullingStatus(false);
    if (mFinishMoveToTargetCallBack)
        RunMoveCallback(mFinishMoveToTargetCallBack, false);
}

void BattleHorseObjectData::StartMoveByLineMsg(std::vector<Vec3> points) {
    // An empty list is ignored even during a line move, which then simply continues.
    if (points.empty())
        return;
    if (mHorseUnitState == HorseUnitState::LINE_MOVE) {
        FinishMoveByLineMsg();
        return;
    }
    // The index must restart together with the list, since it points into it.
    mLineMoveMsg = std::move(points);
    mCurLinePointPos = 0;
    mHorseUnitState = HorseUnitState::LINE_MOVE;
}

void BattleHorseObjectData::StartNavigationToTarget(Vec3 target) {
    std::vector<Vec3> points;
    for (const Vec2 corner : mBattleHorseObjectUnit->mBattleUnitConfig->mNavAgent2D->FindPath(mPos, target))
        points.emplace_back(corner, 0);

    // A horse that never set off would stay busy, and keep its run from ever ending.
    if (points.empty())
        points.emplace_back(Vec2(target), 0);
    StartMoveByLineMsg(std::move(points));
}

void BattleHorseObjectData::UpdateMoveByLineMsg(float time) {
    const auto isComplete = [this] { return mCurLinePointPos >= std::ssize(mLineMoveMsg); };
    if (isComplete())
        return;

    // Spends one frame's step across as many points as it covers. With a step of 0.5 and points
    // 0.2 and 1.0 ahead on a line, the horse passes the first and goes 0.3 towards the second. The
    // break skips the increment, so an unreached point stays the goal; a step that ends exactly on
    // a point still counts it as passed.
    for (float step = GetMoveSpeed() * time; step > 0 && !isComplete(); ++mCurLinePointPos) {
        const Vec2 point = mLineMoveMsg[mCurLinePointPos];
        const float distance = PlanarDistance(mPos, point);
        if (distance > 0)
            mCurFaceAngle = HeadingTo(mPos, point);
        if (step < distance) {
            ChangePosWithOutZ(StepAlong(mCurFaceAngle, step));
            break;
        }
        SetPosWithOutZ(point);
        step -= distance;
    }

    if (mIsSwimming) {
        mBattleHorseObjectUnit->SetSwimmingStatus(true);
    } else {
        if (mIsPulling)
            mBattleHorseObjectUnit->SetPullingStatus(true);
        SetMoveStatus(!mIsPulling);
    }

    // Comes after the poses are set, so that finishing has the last word and can switch the gait
    // off.
    if (isComplete())
        FinishMoveByLineMsg();
}

void BattleHorseObjectData::FinishMoveByLineMsg() {
    EndSwimming();
    // Both gaits are cleared because mHorseMoveState may have changed during the move.
    mBattleHorseObjectUnit->SetWalkingStatus(false);
    mBattleHorseObjectUnit->SetRunningStatus(false);
    mHorseUnitState = HorseUnitState::IDLE;
    // The skip flag is consumed only if a callback is installed; otherwise it stays set for a
    // later finish.
    if (mFinishMoveLineCallBack)
        RunMoveCallback(mFinishMoveLineCallBack, std::exchange(mIsNotDealMoveToTargetCallBack, false));
}

void BattleHorseObjectData::EndSwimming() {
    if (std::exchange(mIsSwimming, false))
        mBattleHorseObjectUnit->SetSwimmingStatus(false);
}

// Runs a copy, because assigning to a std::function while it executes would destroy the code being
// run. A skipped callback is still cleared.
void BattleHorseObjectData::RunMoveCallback(std::function<void()>& callback, bool skip) {
    // It may install its successor while it runs.
    if (const std::function<void()> running = callback; !skip)
        running();
    // Read after the call, since the callback itself sets the flag. Without it, a successor
    // installed during the run would be wiped here.
    if (!std::exchange(mIsNotResetMoveToTargetCallBack, false))
        callback = nullptr;
}

void BattleHorseObjectData::SetCurAnimSpeed(float speed) {
    mCurAppointAnimSpeed = speed;
    mBattleHorseObjectUnit->SetAnimSpeed(speed);
}

// Touches only the present gait's pose; the other keeps whatever it had.
void BattleHorseObjectData::SetMoveStatus(bool on) {
    if (!mBattleHorseObjectUnit)
        return;
    if (mHorseMoveState == HorseMoveState::WALK)
        mBattleHorseObjectUnit->SetWalkingStatus(on);
    else
        mBattleHorseObjectUnit->SetRunningStatus(on);
}

void BattleHorseObjectData::StartHenshin() {
    for (const Ref<Skeleton>& body : mBattleHorseObjectUnit->mHorseSkeletonAnimList)
        body->GetNode().SetScale(0);
    mIsHenshin = true;
    // Called directly because ChangeDirection ignores an unchanged direction. The flag must
    // already be set, or the ordinary body would be shown again.
    mBattleHorseObjectUnit->ChangeAnimByDirection(mCurDirection);
}

} // namespace paddock

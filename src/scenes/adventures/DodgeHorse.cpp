/*
 * Simulates one horse of the dodge game: its movement, burst, shield, hearts and elimination.
 * StartMove and EndMove only store what the joystick wants, and UpdateAI turns that, or a random
 * target for the other horses, into a step. The burst keeps its time and bonus in the attribute
 * component, the shield and both cooldowns use member timers, and in all of them exactly 0 means
 * idle or ready. Onhurt takes a heart, and the next CheckDead, at the end of BattleUpdate, removes
 * a horse with none left. The view may be absent, so each call to it is guarded.
 */
#include "scenes/adventures/DodgeHorse.h"

#include <cmath>

#include "StaticData/StaticDataInterface.h"
#include "battle/horses/BattleUnitConfig.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/objects/Heading.h"
#include "battle/scene/BattleScene.h"
#include "engine/core/Random.h"
#include "engine/physics/RoadMap.h"
#include "engine/physics/TriggerBox.h"
#include "framework/audio/AudioManager.h"
#include "model/Geometry.h"
#include "model/horses/AttributeType.h"
#include "scenes/adventures/SmallGameManager.h"

namespace paddock {

namespace {

using enum AttributeType;

constexpr float kFirstFacing = 315;
constexpr float kBurstSeconds = 2;
// Added to DashAdditionValue during a burst, which lifts the speed from (0 + 1) * 2 = 2 to (0.5 +
// 1) * 2 = 3.
constexpr float kBurstBonus = 0.5f;
constexpr float kBaseSpeed = 2;
constexpr float kStunScale = 0.5f;

// Brings a heading from -360 up to 0 into the range of one turn, so -45 becomes 315. Values of 360
// and above pass unchanged.
float Normalised(float heading) {
    return heading < 0 ? heading + 360 : heading;
}

} // namespace

// Until this has set mManager, UpdateAI and CheckPosBoundary do nothing, as they need the bounds
// of the field. It also resets the timers, so both abilities start ready.
void BattleSmallGameHorseObjectData::InitDodge(SmallGameManager& manager) {
    mManager = &manager;
    mCurFaceAngle = kFirstFacing;
    const Static_PartyHp_t* band = StaticDataInterface::PartyHp.GetDataByAccountLv();
    // Without a table row for the account level the horse gets a single heart.
    const float hearts = band ? static_cast<float>(band->hp) : 1;
    mAttributeComponent.SetAbilityByType(MaxHp, hearts);
    mAttributeComponent.SetAbilityByType(CurHp, hearts);
    mAttributeComponent.SetAbilityByType(DashAdditionValue, 0);
    mAttributeComponent.SetAbilityByType(CurCheerTimer, 0);
    mAttributeComponent.SetAbilityByType(MaxCheerTimer, kBurstSeconds);
    mAttributeComponent.SetAbilityByType(CheerDashAdditionValue, kBurstBonus);
    mAccelerateCoolDown = kBurstCoolDown;
    mInvincibleCoolDown = kShieldCoolDown;
    mAccelerateCdTimer = 0;
    mInvincibleCdTimer = 0;
    mInvincibleTimer = 0;
}

void BattleSmallGameHorseObjectData::BattleUpdate(float time) {
    // Names BattleUnitObjectData and not the direct base BattleHorseObjectData, so an override in
    // the latter would be passed over.
    BattleUnitObjectData::BattleUpdate(time);
    UpdateAccelerate(time);
    UpdateInvincible(time);
    CheckDead();
}

// Rounds up, so any remaining fraction counts as a whole heart: 0.2 reads as 1, and CheckDead
// leaves the horse alive.
float BattleSmallGameHorseObjectData::GetCurHp() const {
    return std::ceil(mAttributeComponent.GetAbilityByType(CurHp));
}

float BattleSmallGameHorseObjectData::GetMaxHp() const {
    return std::ceil(mAttributeComponent.GetAbilityByType(MaxHp));
}

float BattleSmallGameHorseObjectData::GetMoveSpeed() {
    return (mAttributeComponent.GetAbilityByType(DashAdditionValue) + 1) * kBaseSpeed;
}

// std::clamp requires that the left and lower bounds do not exceed the right and upper ones.
void BattleSmallGameHorseObjectData::CheckPosBoundary() {
    if (mIsDead || !mManager)
        return;
    mPos.x = std::clamp(mPos.x, mManager->mLeftBound, mManager->mRightBound);
    mPos.y = std::clamp(mPos.y, mManager->mDownBound, mManager->mUpBound);
}

void BattleSmallGameHorseObjectData::UpdateAI(float time) {
    if (mIsDead || !mManager)
        return;
    // A wanderer that reached its target in the last call was set to IDLE without a target. It
    // gets a new one here, before the state is tested, so it sets off again without a pause.
    if (!mIsPlayer && !mIsHaveTragetPos) {
        mCurBattleUnitState = BattleUnitState::MOVE;
        mCurTargetPos = {Random::Get().Range(mManager->mLeftBound, mManager->mRightBound),
                         Random::Get().Range(mManager->mDownBound, mManager->mUpBound), 0};
        mIsHaveTragetPos = true;
    }
    if (mCurBattleUnitState == BattleUnitState::IDLE) {
        if (mBattleHorseObjectUnit)
            mBattleHorseObjectUnit->SetWalkingStatus(false);
    } else if (mCurBattleUnitState == BattleUnitState::MOVE) {
        if (mIsPlayer)
            UpdateMoveByDir(time);
        else
            WanderToTarget(time);
    }
}

void BattleSmallGameHorseObjectData::UpdateMoveByDir(float time) {
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->SetWalkingStatus(true);
    // The stored angle runs from the joystick's offset back to its origin, opposite to the way the
    // player points, so half a turn is added. An angle of -200 gives -20, which becomes 340.
    const float heading = Normalised(mCurTargetAngle + 180);
    mCurFaceAngle = heading;
    ChangePosWithOutZ(StepAlong(heading, GetMoveSpeed() * time));
}

void BattleSmallGameHorseObjectData::WanderToTarget(float time) {
    const float heading = Normalised(GameFunction::GetAngleByPoint(mPos, mCurTargetPos) + 180);
    mCurFaceAngle = heading;
    const float step = GetMoveSpeed() * time;
    // When the rest of the way is no longer than one step, the horse is put on the target, as a
    // full step would carry it past and it could swing to and fro. At speed 2 and 0.1 seconds the
    // step is 0.2, so a distance of 0.15 ends the walk.
    if (PlanarDistance(mPos, mCurTargetPos) <= step) {
        SetPosWithOutZ(Vec2(mCurTargetPos));
        mIsHaveTragetPos = false;
        mCurBattleUnitState = BattleUnitState::IDLE;
        return;
    }
    ChangePosWithOutZ(StepAlong(heading, step));
    SetMoveStatus(true);
}

// Stores the direction only; the horse keeps running that way on later updates until EndMove.
void BattleSmallGameHorseObjectData::StartMove(float dir) {
    mCurBattleUnitState = BattleUnitState::MOVE;
    mCurTargetAngle = dir;
}

void BattleSmallGameHorseObjectData::EndMove() {
    mCurBattleUnitState = BattleUnitState::IDLE;
}

// The cooldown of 10 seconds starts together with the burst of 2, so one burst has ended before
// the next can begin and the bonus is never added twice.
void BattleSmallGameHorseObjectData::Accelerate() {
    if (mAccelerateCdTimer != 0)
        return;
    mAccelerateCdTimer = mAccelerateCoolDown;
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->ShowSpeedEffect();
    mAttributeComponent.SetAbilityByType(CurCheerTimer, mAttributeComponent.GetAbilityByType(MaxCheerTimer));
    mAttributeComponent.ChangeAbilityByType(DashAdditionValue,
                                            mAttributeComponent.GetAbilityByType(CheerDashAdditionValue));
}

// The shield lasts 1 second of its 60-second cooldown, since both timers start here.
void BattleSmallGameHorseObjectData::Invincible() {
    if (mInvincibleCdTimer != 0)
        return;
    mInvincibleTimer = kShieldSeconds;
    mInvincibleCdTimer = mInvincibleCoolDown;
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->ShowInvincibleEffect();
}

void BattleSmallGameHorseObjectData::UpdateAccelerate(float time) {
    // Stopping at exactly 0 matters, because Accelerate tests for equality; a negative rest would
    // block the burst.
    if (mAccelerateCdTimer != 0)
        mAccelerateCdTimer = std::max(0.0f, mAccelerateCdTimer - time);
    if (mAttributeComponent.GetAbilityByType(CurCheerTimer) == 0)
        return;
    mAttributeComponent.ChangeAbilityByType(CurCheerTimer, -time);
    if (mAttributeComponent.GetAbilityByType(CurCheerTimer) > 0)
        return;
    // The timer is set to exactly 0 so that the early return above catches the next update and the
    // bonus comes off once. With 0.01 left and a step of 0.016 it would otherwise stay below zero.
    mAttributeComponent.SetAbilityByType(CurCheerTimer, 0);
    // Takes off the value that Accelerate added, so CheerDashAdditionValue must not change during
    // a burst.
    mAttributeComponent.ChangeAbilityByType(DashAdditionValue,
                                            -mAttributeComponent.GetAbilityByType(CheerDashAdditionValue));
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->HideSpeedEffect();
}

void BattleSmallGameHorseObjectData::UpdateInvincible(float time) {
    if (mInvincibleCdTimer != 0)
        mInvincibleCdTimer = std::max(0.0f, mInvincibleCdTimer - time);
    if (mInvincibleTimer == 0)
        return;
    mInvincibleTimer -= time;
    if (mInvincibleTimer <= 0) {
        // Onhurt and IsShielded test for anything other than 0, so a negative rest would leave the
        // horse shielded.
        mInvincibleTimer = 0;
        if (mBattleHorseObjectUnit)
            mBattleHorseObjectUnit->HideInvincibleEffect();
    }
}

// The hurt data is ignored: a strike costs one heart whatever its strength. A shielded or dead
// horse takes none and plays no sound.
void BattleSmallGameHorseObjectData::Onhurt(const BattleHurtData&) {
    if (mInvincibleTimer != 0 || mIsDead)
        return;
    AudioManager::PlaySound("Sound/paty_beiji.mp3");
    ConsumeHp(1);
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->ShowCommonStatusBubble(HorseStatusType::STUN, kStunSeconds, kStunScale);
}

void BattleSmallGameHorseObjectData::ConsumeHp(int n) {
    mAttributeComponent.ChangeBaseAbilityByType(CurHp, static_cast<float>(-n));
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->ShowHurtNum("-" + std::to_string(n));
    if (GetCurHp() < 0)
        mAttributeComponent.SetAbilityByType(CurHp, 0);
}

// The view goes in this frame; the elimination effect stays where the horse fell, however late it loads.
void BattleSmallGameHorseObjectData::CheckDead() {
    if (GetCurHp() > 0 || mIsDead)
        return;
    // Set at the first pass, so that the horse retires and the effect plays only once.
    mIsDead = true;
    // The lambda holds its own copy of the position, so it needs nothing from the retired horse
    // when the effect is ready.
    const Vec3 fall = mPos;
    Retire();
    if (mManager && mManager->mScene)
        mManager->mScene->PlayEffect("TaoTai", [fall](BattleEffectObjectData& effect) { effect.SetPos(fall); });
}

// The third argument is ignored and the base gets 0. The base Init has to come first, as
// mBattleUnitConfig is used right after it.
void BattleSmallGameHorseObjectUnit::Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float) {
    BattleHorseObjectUnit::Init(std::move(data), obj, 0);
    // With the agent off, the position comes from the steps that the data object computes.
    if (mBattleUnitConfig->mNavAgent2D)
        mBattleUnitConfig->mNavAgent2D->SetEnabled(false);
    if (mBattleUnitConfig->mBoxCollider2D)
        mBattleUnitConfig->mBoxCollider2D->SetEnabled(false);
}

void BattleSmallGameHorseObjectUnit::BattleUpdate(float time) {
    BattleHorseObjectUnit::BattleUpdate(time);
    UpdateSpeedEffect(time);
}

} // namespace paddock

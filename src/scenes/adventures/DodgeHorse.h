#pragma once

#include <memory>

#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"

namespace paddock {

class SmallGameManager;

/// One of the four horses of a dodge game. The player's runs where the joystick points and has a burst and a
/// shield; the other three wander between random points of the field. Each strike costs a heart, and a horse with
/// none left leaves the field.
class BattleSmallGameHorseObjectData final : public BattleHorseObjectData {
public:
    static constexpr float kBurstCoolDown = 10;
    static constexpr float kShieldCoolDown = 60;
    static constexpr float kShieldSeconds = 1;
    static constexpr float kStunSeconds = 1.5f;

    /// Sets the hearts by the account level and the abilities; after the base `Init`, with the game's manager.
    void InitDodge(SmallGameManager& manager);

    void BattleUpdate(float time) override;
    void UpdateAI(float time) override;
    float GetMoveSpeed() override;
    void CheckPosBoundary() override;
    void Onhurt(const BattleHurtData& hurt) override;

    /// The joystick's angle, from its offset to the origin, in degrees.
    void StartMove(float dir);
    void EndMove();
    void Accelerate();
    void Invincible();

    float GetAccelerateCdPct() const { return mAccelerateCdTimer / mAccelerateCoolDown; }
    float GetInvincibleCdPct() const { return mInvincibleCdTimer / mInvincibleCoolDown; }
    float GetCurHp() const;
    float GetMaxHp() const;
    bool IsShielded() const { return mInvincibleTimer != 0; }

    Vec3 mCurTargetPos{};
    bool mIsPlayer = false;
    float mCurTargetAngle = 0;
    float mAccelerateCoolDown = kBurstCoolDown;
    float mAccelerateCdTimer = 0;
    float mInvincibleCoolDown = kShieldCoolDown;
    float mInvincibleCdTimer = 0;
    float mInvincibleTimer = 0;
    bool mIsHaveTragetPos = false;

private:
    void UpdateMoveByDir(float time);
    void WanderToTarget(float time);
    void UpdateAccelerate(float time);
    void UpdateInvincible(float time);
    void ConsumeHp(int n);
    void CheckDead();

    SmallGameManager* mManager = nullptr;
};

/// The view of a dodge horse, which turns to its heading and shows its burst.
class BattleSmallGameHorseObjectUnit final : public BattleHorseObjectUnit {
public:
    void Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float needAppear = 0) override;
    void BattleUpdate(float time) override;
};

} // namespace paddock

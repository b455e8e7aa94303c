#pragma once

#include <memory>

#include "battle/units/BattleExecution.h"
#include "engine/core/Math.h"

namespace paddock {

class BattleBulletObjectUnit;
class BattleManager;
class BattleScene;
class BattleSkillData;
class SkillConfigBase;
class SkillConfig_Common;
struct CommonBulletConfig;

enum class BattleBaseSkillState { BEHIND_SHAKE = 1, EXECUTE, AFTER_SHAKE };

/// One cast of a race skill from its template: a wind-up, the bullets fired in the first step of the execute phase
/// (with an effect at each, a line for the caster and its animation), and a wind-down.
class BattleSkillExecution : public BattleExecution {
public:
    void StartExecution() override;
    void FinishExecution() override;
    void BreakExecution() override { mIsFinish = true; }
    void BattleUpdate(float time) override;

    virtual void ExecuteUpdate(float time);
    void UpdateTalk();
    float GetDamageRate() const;

    /// The template as the class that both kinds of cast read.
    SkillConfig_Common& Config() const;

    std::shared_ptr<SkillConfigBase> mSkillConfig;
    BattleBaseSkillState mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
    float mStateTimer = 0;
    bool isAlreadySetAnim = false;
    bool isAlreadyCreateBullet = false;
    bool isAlreadyAttackWarningAnim = false;
    float mSkillTimer = 0;
    bool mIsAlreadyTalk = false;
    /// Read by nothing: a skill is as strong at every level.
    int mSkillLevel = 1;
    Ref<BattleSkillData> mBattleSkillData;
    /// Whose bullets these are: the dodge game's manager sets itself here as it starts the cast; a race's leave it.
    BattleManager* mBattleManager = nullptr;

protected:
    /// The steps of the execute phase that both kinds share: the clock, the animation, the line and the end.
    void BeginExecuteStep(float time);
    void EndExecuteStep();

    BattleManager& Manager() const;
    /// The template, shared, as the bullets keep it.
    std::shared_ptr<SkillConfig_Common> SharedConfig() const;
    /// Its `i`th bullet, which keeps the template alive.
    std::shared_ptr<CommonBulletConfig> Bullet(size_t i) const;

    /// Where a bullet starts before its offsets: at the caster, at the enemy named, on the track, or where the
    /// template says. On the track a race aims ahead of a random rival in its own lane, a dodge game at the third
    /// lane ahead of its caster.
    Vec2 StartPoint(bool isDodge) const;

    /// An effect from the template's `mOtherRes` at the bullet, on the floor, once it has loaded.
    static void PlayOtherRes(BattleScene& scene, const SkillConfig_Common& config, Vec2 where, float lifetime,
                             float appearDelay);

private:
    void FireBullets();
};

/// One volley of a dodge game. It has no caster: the game passes where each bullet starts, when it appears and how
/// fast it flies, and a warning mark shows the spot until then.
class BattleSmallGameExecution final : public BattleSkillExecution {
public:
    void ExecuteUpdate(float time) override;

private:
    void FireBullets();
    /// The game's values written into the shared records, where they stay for later volleys of the template.
    float Prepare(CommonBulletConfig& config);
};

} // namespace paddock

/*
 * Runs one cast of a skill as a small state machine, advanced by BattleUpdate through wind-up,
 * execute and wind-down. mStateTimer times the two shakes and mSkillTimer the execute phase, whose
 * first step fires the bullets. Settings come from the shared template in mSkillConfig, while
 * values that belong to one cast, such as MoveDir or TargetEnemy, come from its parameters. The
 * dodge-game cast reuses the same phases and replaces only the execute step.
 */
#include "battle/skills/BattleSkillExecution.h"

#include "battle/BattleManager.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/scene/BattleScene.h"
#include "battle/skills/SkillConfig_Common.h"
#include "battle/units/RaceRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

constexpr float kSmallScreenSeconds = 10;
constexpr int kDodgeTrackRow = 3;

// Registration happens while this variable is initialised, and nothing reads the variable itself.
// The && means that the second pair is registered only if the first call returned true.
[[maybe_unused]] const bool kRegistered =
    SkillAttribute::Register<SkillConfig_Common, BattleSkillExecution>("通用赛马技能配置", 2) &&
    SkillAttribute::Register<SkillConfig_SmallGame, BattleSmallGameExecution>("小游戏的技能配置", 2);

} // namespace

void BattleSkillExecution::StartExecution() {
    BattleExecution::StartExecution();
    mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
    mStateTimer = 0;
}

void BattleSkillExecution::FinishExecution() {
    BattleExecution::FinishExecution();
}

// The reference outlives the temporary pointer because mSkillConfig still owns the template. It is
// not const although the method is, and the dodge-game cast writes through it.
SkillConfig_Common& BattleSkillExecution::Config() const {
    return *SharedConfig();
}

std::shared_ptr<SkillConfig_Common> BattleSkillExecution::SharedConfig() const {
    auto config = std::dynamic_pointer_cast<SkillConfig_Common>(mSkillConfig);
    // Reached with a null template as well as with one of another class. SkillConfig_SmallGame
    // passes because it derives from SkillConfig_Common.
    if (!config)
        throw std::logic_error("a skill's cast needs a race or dodge-game template");
    return config;
}

std::shared_ptr<CommonBulletConfig> BattleSkillExecution::Bullet(size_t i) const {
    const std::shared_ptr<SkillConfig_Common> config = SharedConfig();
    // The aliasing constructor points at the element but shares ownership of the whole template.
    // Adding or removing entries in mBullets while such a pointer is held could leave it dangling.
    return {config, &config->mBullets.at(i)};
}

BattleManager& BattleSkillExecution::Manager() const {
    return mBattleManager ? *mBattleManager : BattleManager::Race();
}

float BattleSkillExecution::GetDamageRate() const {
    return Config().mDefaultDamageRate;
}

void BattleSkillExecution::BattleUpdate(float time) {
    // BreakExecution does nothing but set this flag, so this check is what keeps a broken cast
    // from going on to fire.
    if (mIsFinish)
        return;
    const SkillConfig_Common& config = Config();
    // At most one phase advances per update. With the default times and updates of 0.25, the first
    // ends the wind-up (0.2), the second fires and ends the execute phase (0), and the fourth
    // finishes the cast, as 0.5 passes 0.3.
    switch (mBattleBaseSkillState) {
    case BattleBaseSkillState::BEHIND_SHAKE:
        // Even with no wind-up the bullets wait for the next update, since this case only changes
        // the state.
        if (config.mBehindShakeTime == 0) {
            mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
            break;
        }
        mStateTimer += time;
        if (mStateTimer >= config.mBehindShakeTime) {
            mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
            // The wind-down counts on the same timer. Time beyond the wind-up is dropped, not
            // carried into the execute phase.
            mStateTimer = 0;
        }
        break;
    case BattleBaseSkillState::EXECUTE:
        ExecuteUpdate(time);
        break;
    case BattleBaseSkillState::AFTER_SHAKE:
        if (config.mAfterShakeTime != 0)
            mStateTimer += time;
        if (config.mAfterShakeTime == 0 || mStateTimer >= config.mAfterShakeTime)
            FinishExecution();
        break;
    }
}

void BattleSkillExecution::BeginExecuteStep(float time) {
    mSkillTimer += time;
    // The flag is set before the caster is checked, so a caster without a view in the first step
    // gets no animation later in the cast.
    if (!isAlreadySetAnim) {
        isAlreadySetAnim = true;
        if (Config().mIsChangeAnim && mCreater && mCreater->mBattleBaseObjectUnit)
            mCreater->mBattleBaseObjectUnit->SetCommonTrigger(Config().mActionName);
    }
}

void BattleSkillExecution::EndExecuteStep() {
    // The line is checked before the phase can end, so one that falls due in the last step is
    // still spoken. With mNeedTime 1, mTalkDelayTime 2 and updates of 0.5, the phase ends at 1 and
    // the line is never reached.
    UpdateTalk();
    if (mSkillTimer >= Config().mNeedTime) {
        mBattleBaseSkillState = BattleBaseSkillState::AFTER_SHAKE;
        mStateTimer = 0;
    }
}

void BattleSkillExecution::ExecuteUpdate(float time) {
    BeginExecuteStep(time);
    // The exchange raises the flag before firing and returns its old value, so later steps of a
    // long execute phase fire nothing more.
    if (!std::exchange(isAlreadyCreateBullet, true))
        FireBullets();
    EndExecuteStep();
}

void BattleSkillExecution::UpdateTalk() {
    const SkillConfig_Common& config = Config();
    if (mIsAlreadyTalk || !config.mIsTalk || config.mTalkString.empty() || mSkillTimer < config.mTalkDelayTime)
        return;
    mIsAlreadyTalk = true;
    if (mCreater && mCreater->mBattleBaseObjectUnit)
        mCreater->mBattleBaseObjectUnit->Talk(config.mTalkString, 0);
}

// The first flag that applies decides, in the order caster, enemy, track. As mIsStartWithCreater
// is true by default, a template must clear it for the other two to count.
Vec2 BattleSkillExecution::StartPoint(bool isDodge) const {
    const SkillConfig_Common& config = Config();
    if (config.mIsStartWithCreater && mCreater)
        return Vec2(mCreater->mPos) + config.mDefaultBulletStartPos;
    // Without a caster the default position is used as a point on the field instead of an offset.
    if (config.mIsStartWithCreater)
        return config.mDefaultBulletStartPos;
    if (config.mIsBulletPosWithEnemy) {
        const auto enemy = GetParameter("TargetEnemy").As<Ref<BattleBaseObjectData>>();
        return (enemy ? Vec2(enemy->mPos) : Vec2{}) + config.mDefaultBulletStartPos;
    }
    if (config.mIsBulletPosWithTrack) {
        Log::Debug("mIsBulletPosWithTrack config.mRelativePos == {}", config.mRelativePos);
        if (isDodge) {
            const auto* owner = dynamic_cast<const RaceRunner*>(mCreater.Get());
            return owner ? owner->GetTrackPosByDis(config.mRelativePos, kDodgeTrackRow) : config.mDefaultBulletStartPos;
        }
        // The rival is drawn anew on each call, so the bullets of one cast can aim at different
        // runners. With no runner to aim at, the default position serves.
        const auto* rival = dynamic_cast<const RaceRunner*>(Manager().GetRandomUnitExcept(mCreater.Get()));
        return rival ? rival->GetTrackPosByDis(config.mRelativePos, rival->RaceRowId()) : config.mDefaultBulletStartPos;
    }
    return config.mDefaultBulletStartPos;
}

void BattleSkillExecution::FireBullets() {
    const SkillConfig_Common& config = Config();
    // The cast yields null for no caster or for one that is not a battle unit; the bullet then
    // flies without camp, caster or hurt data.
    auto* owner = dynamic_cast<BattleUnitObjectData*>(mCreater.Get());
    const Ref<BattleScene> scene = Manager().mScene;
    for (size_t i = 0; i < config.mBullets.size(); ++i) {
        const float direction =
            config.mIsBulletMoveDirWithCreater ? GetParameter("MoveDir").As<float>() : config.mDefaultBulletMoveDir;
        const auto view = BattleBulletObjectUnit::InitByConfig(Bullet(i), SharedConfig(), direction, nullptr, nullptr);
        BattleBulletObjectData& bullet = view->Data();
        // Each bullet adds its own offsets to the common start, which is how one cast can spread
        // several bullets.
        bullet.SetPosWithOutZ(StartPoint(false) + Vec2{bullet.Config().mOffsetX, bullet.Config().mOffsetY});
        if (owner) {
            bullet.mCampType = owner->mCampType;
            if (config.mIsShowSmallScreen && owner->mIsPlayer && scene)
                scene->ShowSmallScreen(view->mBaseObjectData, kSmallScreenSeconds);
            bullet.mCreater = owner;
            bullet.mBattleHurtData = owner->GetBattleHurtData(GetDamageRate());
        }
        if (scene) {
            // Added only after camp, caster and hurt data are set, so the scene receives a
            // complete bullet.
            scene->AddBattleUnit(view);
            if (config.mIsOtherRes)
                PlayOtherRes(*scene, config, bullet.mPos, config.mOtherResTime, 0);
        }
    }
}

void BattleSkillExecution::PlayOtherRes(BattleScene& scene, const SkillConfig_Common& config, Vec2 where,
                                        float lifetime, float appearDelay) {
    // Read out here so that the callback copies one float. Using config inside it would make [=]
    // copy the whole template, and capturing by reference could dangle, since the effect may load
    // after the cast is gone.
    const float scale = config.mOtherResScale;
    scene.PlayEffect(config.mOtherRes, [=](BattleEffectObjectData& effect) {
        effect.SetPosWithOutZ(where);
        effect.mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
        effect.mNeedDisappearTime = lifetime;
        effect.mAppearDelayTimer = appearDelay;
        if (const auto view = effect.mBattleBaseObjectUnit; view && view->mObj)
            view->mObj->SetScale(scale);
    });
}

} // namespace paddock

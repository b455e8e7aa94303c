// The dodge games' volleys.

#include "battle/BattleManager.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/scene/BattleScene.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/skills/SkillConfig_Common.h"

namespace paddock {

// Repeats the base class's step because FireBullets is private and not virtual in both classes:
// the inherited version would fire the race's bullets.
void BattleSmallGameExecution::ExecuteUpdate(float time) {
    BeginExecuteStep(time);
    if (!std::exchange(isAlreadyCreateBullet, true))
        FireBullets();
    EndExecuteStep();
}

float BattleSmallGameExecution::Prepare(CommonBulletConfig& config) {
    SkillConfig_Common& skill = Config();
    float direction = 0;
    if (skill.mIsBulletMoveDirWithCreater)
        direction = GetParameter("MoveDir").Or(0.0f);
    else
        direction = skill.mDefaultBulletMoveDir;

    // Written for every bullet, so a delay from an earlier volley does not linger. BulletWaitTimer
    // wins if given: with WarningTimer 1 and BulletWaitTimer 2 the bullet's delay is 2, while the
    // warning mark still gets 1.
    config.mDelayTime = parameters.As<float>("WarningTimer");
    if (const Value& wait = GetParameter("BulletWaitTimer"); wait.HasValue())
        config.mDelayTime = wait.As<float>();
    // StartMoveDir overrides both sources above. It also switches the shared template to MoveDir,
    // so a later bullet without StartMoveDir reads that parameter, or 0, instead of
    // mDefaultBulletMoveDir.
    if (const Value& start = GetParameter("StartMoveDir"); start.HasValue()) {
        direction = start.As<float>();
        skill.mIsBulletMoveDirWithCreater = true;
    }
    if (const Value& speed = GetParameter("MoveSpeed"); speed.HasValue())
        config.mStartSpeed = speed.As<float>();
    return direction;
}

void BattleSmallGameExecution::FireBullets() {
    BattleManager& manager = Manager();
    const Ref<BattleScene> scene = manager.mScene;
    const Vec2 change = parameters.As<Vec2>("ChangePos");
    for (size_t i = 0; i < Config().mBullets.size(); ++i) {
        const std::shared_ptr<CommonBulletConfig> record = Bullet(i);
        // Must come before InitByConfig, which is handed this same record and should find the
        // game's delay and speed in it.
        const float direction = Prepare(*record);
        const auto view = BattleBulletObjectUnit::InitByConfig(record, SharedConfig(), direction, nullptr, &manager);
        BattleBulletObjectData& bullet = view->Data();
        // ChangePos shifts the whole volley alike and takes the place of the per-bullet offsets
        // that a race adds.
        bullet.SetPosWithOutZ(StartPoint(true) + change);
        bullet.mCreater = mCreater;
        if (!scene)
            continue;
        scene->AddBattleUnit(view);
        if (Config().mIsOtherRes) {
            const float warning = parameters.As<float>("WarningTimer");
            PlayOtherRes(*scene, Config(), bullet.mPos, warning, GetParameter("AppearDelayTimer").Or(0.0f));
        }
    }
}

} // namespace paddock

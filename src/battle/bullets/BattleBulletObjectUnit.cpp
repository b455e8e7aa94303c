/*
 * Builds bullets from skill records and keeps each one's picture in step with its logic data.
 * InitByConfig fills the record's gaps from the skill, makes the art if there is a scene, then
 * creates and registers the data and ties the two halves together. From then on BattleUpdate reads
 * the shared data each frame to show and turn the art. The record is changed during creation, so a
 * caller who needs it untouched must pass a copy.
 */
#include "battle/bullets/BattleBulletObjectUnit.h"

#include <cmath>

#include "battle/BattleManager.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/scene/BattleScene.h"
#include "battle/skills/SkillConfig_Common.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

// A skill scale of exactly -1 leaves the record's own scale alone; any other value, 0 included,
// replaces it.
constexpr float kKeepOwnScale = -1;

/// Fills what the record leaves to its skill.
void Complete(CommonBulletConfig& config, const SkillConfig_Common& skill) {
    if (config.mBoomRes.empty())
        config.mBoomRes = skill.mDefaultBoomRes;
    if (skill.mDefaultBulletScale != kKeepOwnScale)
        config.mBulletScale = skill.mDefaultBulletScale;
    if (skill.mDefaultBoomScale != kKeepOwnScale)
        config.mBoomScale = skill.mDefaultBoomScale;
    // Unlike the fields above, this one has no "unset" value, so the skill's setting overwrites
    // the record's.
    config.mBoomAngleByBullet = skill.mDefaultBoomAngleByBullet;
}

// Picks what is added to the record's mStartDir, first match winning: the caster's direction, a
// random roll, or the skill's default. With mStartDir 10 and a caster heading of 90 the bullet
// leaves at 110 - 10 = 100, and the random range is then not consulted.
float StartDirection(const CommonBulletConfig& config, const SkillConfig_Common& skill, float direction,
                     RandomSource& dice) {
    if (skill.mIsBulletMoveDirWithCreater)
        return config.mStartDir + direction;
    if (config.mIsRandomStartDir)
        return config.mStartDir + dice.Range(config.mStartDirRange.Start, config.mStartDirRange.End);
    return config.mStartDir + skill.mDefaultBulletMoveDir;
}

/// A copy of its own, not one of the pool's, since a bullet may be stretched or spun.
std::shared_ptr<ObjectPoolData> MakeObject(const std::string& name, BattleScene& scene) {
    auto record = std::make_shared<ObjectPoolData>();
    record->mKey = kEffectFolder + name;
    record->mIsUse = true;
    record->mObject = Instantiate(record->mKey, scene.mBattleRootObject);
    return record;
}

} // namespace

std::shared_ptr<BattleBulletObjectUnit> BattleBulletObjectUnit::InitByConfig(std::shared_ptr<CommonBulletConfig> config,
                                                                             std::shared_ptr<SkillConfig_Common> skill,
                                                                             float direction,
                                                                             const Parameters* parameters,
                                                                             BattleManager* manager) {
    const auto view = std::make_shared<BattleBulletObjectUnit>();
    if (manager)
        view->mBattleManager = manager;
    BattleManager& owner = manager ? *manager : BattleManager::Race();

    // Completion does not fill in the bullet art, so the fallback to the skill's default is made
    // here. If both names are empty the bullet has no node.
    const std::string& res = config->mBulletRes.empty() ? skill->mDefaultBulletRes : config->mBulletRes;
    if (owner.mScene && !res.empty())
        view->mObjectPoolData = MakeObject(res, *owner.mScene);
    // Must come before the scaling below, which reads the completed mBulletScale.
    Complete(*config, *skill);
    if (view->mObjectPoolData)
        view->mObjectPoolData->mObject->SetScale(config->mBulletScale);

    auto data = std::make_shared<BattleBulletObjectData>();
    data->Init();
    data->mMoveDir = StartDirection(*config, *skill, direction, owner.Dice());
    // The target is written into the record itself, and the record's own value stands when the
    // parameter is absent.
    if (skill->mIsBulletMoveTargetPosWithCreater && parameters)
        config->mTargetPos = (*parameters)["MoveTargetPos"].Or(config->mTargetPos);
    if (config->mIsSurroundMode) {
        data->mCurSurroundDir = config->mSurroundStartDir;
        if (config->mIsSelfSurround)
            data->mCurSelfSurroundDir = config->mSelfSurroundStartDir;
    }
    data->mAppearDelayTimer = config->mDelayTime;
    data->mMoveSpeed = config->mStartSpeed;
    data->mImmuneLineAttack = config->mImmuneLineAttack;
    data->mBelongSkill = skill->Name;
    data->mManager = &owner;
    owner.AddBattleObjectData(data);
    // DEFAULT means the record asks for no layer, so the one the data already has is kept.
    if (config->mBattleObjectHierarchyType != BattleObjectHierarchyType::DEFAULT)
        data->mBattleObjectHierarchyType = config->mBattleObjectHierarchyType;

    // Both pointers share one object: mData gives typed access, mBaseObjectData serves the base
    // class. They are set here because a bullet without art skips Init but still needs its data.
    view->mData = data;
    view->mBaseObjectData = data;
    if (view->mObjectPoolData) {
        view->Init(data, *view->mObjectPoolData->mObject);
        if (view->mSkeletonAnimation && !view->mSkeletonAnimation->ClipName().empty())
            view->mSkeletonAnimation->Restart();
    }
    // Moved last because the lines above still read both pointers. The view's Init has therefore
    // already run, and must not count on the data holding its record or skill.
    data->mCommonBulletConfig = std::move(config);
    data->mSkillConfig_Common = std::move(skill);
    return view;
}

void BattleBulletObjectUnit::Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float) {
    BattleBaseObjectUnit::Init(std::move(data), obj);
}

// Does nothing for a bullet without art. The node is hidden while the appear delay runs; the test
// is for exactly 0, so the countdown has to end on 0 and not pass below it.
void BattleBulletObjectUnit::BattleUpdate(float time) {
    if (!mObj)
        return;
    BattleBaseObjectUnit::BattleUpdate(time);
    const bool isDue = mData->mAppearDelayTimer == 0;
    if (mObj->IsActive() != isDue)
        mObj->SetActive(isDue);
    Turn();
}

void BattleBulletObjectUnit::Turn() {
    const BattleBulletObjectData& data = *mData;
    // A heading that is not a number has no angle to show, so the art keeps its last rotation.
    if (std::isnan(data.mMoveDir))
        return;
    const CommonBulletConfig& config = data.Config();
    // Any of these modes takes its angle from mSelfRotationDir and outranks mIsResRotate, which is
    // on by default. Art that neither spins nor follows the heading is reset to 0 each frame.
    const bool spins = config.mIsBoomerangMode || config.mIsSurroundSelfRotation ||
                       config.mIsChangeRotationBySpeedDir || config.mIsSelfSurround;
    if (spins)
        SetRotation(data.mSelfRotationDir);
    else if (config.mIsResRotate || config.mIsChainMode)
        SetRotation(data.mMoveDir);
    else
        SetRotation(0);
}

} // namespace paddock

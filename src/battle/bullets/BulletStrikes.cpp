// How a bullet strikes the horses in reach, and spawns its children.

#include "battle/BattleManager.h"
#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/objects/Heading.h"
#include "battle/scene/BattleScene.h"
#include "battle/skills/SkillConfig_Common.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"

namespace paddock {
namespace {

// Turns a probability into a whole-number threshold for the dice: 0.25 becomes 2500.
constexpr int kChanceScale = 10000;
/// A chain's art is this long at scale 1.
constexpr float kChainLinkLength = 10;

bool ChangesLayer(BattleObjectHierarchyType layer) {
    return layer != BattleObjectHierarchyType::DEFAULT;
}

} // namespace

// Separates the types that burst and use up their hit limit in AttackEnemy from Delay and
// Interval, which strike through the same method but are not ended by it.
bool BattleBulletObjectData::StrikesOnContact() const {
    const BulletDamageType type = Config().mBulletDamageType;
    return type == BulletDamageType::None || type == BulletDamageType::CollisionAndDestroy;
}

// Compares unique keys and not addresses, so the list needs no live pointers to the horses struck.
bool BattleBulletObjectData::IsAlreadyAttack(const BattleBaseObjectData& horse) const {
    return std::ranges::find(mAlreadyAttackUnit, horse.mUniqueKey) != mAlreadyAttackUnit.end();
}

bool BattleBulletObjectData::IsNeedAttackEnemy(const BattleBaseObjectData& horse) const {
    return Config().mCanAttackRepeatEnemy || !IsAlreadyAttack(horse);
}

// One pass of striking, shared by the delayed and interval types. An appointed bullet tries its
// target alone: if that is gone or is not a unit, the cast gives null and nobody is struck in its
// place.
void BattleBulletObjectData::UpdateCollision() {
    if (Config().mIsAppointTargetEnemy) {
        if (auto* target = dynamic_cast<BattleUnitObjectData*>(mTargetEnemy.Get()))
            AttackEnemy(*target);
        return;
    }
    // Bullets of a race strike every runner but the caster unless the skill says all; the dodge game's have no
    // caster, so its horses are all struck.
    const bool all = Skill().mEffectTargetType == EffectTargetType::SmallGameAll ||
                     Skill().mEffectTargetType == EffectTargetType::RaceAll;
    mManager->GetUnitsExcept(all ? nullptr : mCreater.Get(), mCandidates);
    // Nothing called from this loop may refill mCandidates, because the loop is still walking it.
    for (BattleUnitObjectData* horse : mCandidates)
        AttackEnemy(*horse);
}

void BattleBulletObjectData::AttackEnemy(BattleUnitObjectData& horse) {
    if (!horse.mCanBulletHurt || !IsNeedAttackEnemy(horse))
        return;
    // The edge is outside: with a range of 0.4, a horse exactly 0.4 away is missed, and a range of
    // 0 hits nobody.
    if (PlanarDistance(mPos, horse.mPos) >= Config().mCollisionRange)
        return;

    // Contact bullets burst once per horse struck. A delayed bullet bursts once for the whole
    // strike in UpdateDelayDamage, so it must not do so here too.
    const bool onContact = StrikesOnContact();
    if (onContact)
        Burst();
    horse.Onhurt(mBattleHurtData);
    // Counts hits, not horses: with repeats allowed, one horse struck twice uses up two.
    ++mAlreadyAttackEnemyNum;
    AddAttackUnit(horse);

    // Every horse in reach in this frame is struck, even past the limit, which is looked at after each.
    if (onContact && mAlreadyAttackEnemyNum >= Config().mBulletCanAttackEnemyNum) {
        SpawnChildrenAt(TriggerBulletsType::Hit);
        Dead();
    }
}

// Strikes once when the timer reaches mDelayDamageTime. The timer runs on afterwards, so
// mIsAlreadyDelayDamage is what prevents a second strike.
void BattleBulletObjectData::UpdateDelayDamage(float time) {
    mDelayDamageTimer += time;
    if (mDelayDamageTimer < Config().mDelayDamageTime || mIsAlreadyDelayDamage)
        return;

    // AttackEnemy spawns children for contact types only, so the delayed type does it here,
    // whether or not a horse is in reach.
    SpawnChildrenAt(TriggerBulletsType::Hit);
    UpdateCollision();
    if (const std::string& sound = Skill().mSound; !sound.empty()) {
        AudioManager::StopSound(sound);
        AudioManager::PlaySound(sound, true, 1);
    }
    Burst();
    mIsAlreadyDelayDamage = true;
}

// Strikes at most once per update and carries the remainder over. With an interval of 0.5, a timer
// at 0.6 strikes and keeps 0.1; at 1.2 it strikes, keeps 0.7, and strikes again on the next
// update. An interval of 0 strikes on every update.
void BattleBulletObjectData::UpdateIntervalDamage(float time) {
    mIntervalDamageTimer += time;
    if (mIntervalDamageTimer >= Config().mIntervalDamageTime) {
        mIntervalDamageTimer -= Config().mIntervalDamageTime;
        UpdateCollision();
    }
}

void BattleBulletObjectData::Burst() {
    const CommonBulletConfig& config = Config();
    const Ref<BattleScene> scene = mManager->mScene;
    if (config.mBoomRes.empty() || !scene)
        return;
    // Position and scale are copied into the callback, so it does not depend on the bullet still
    // existing when it runs.
    const Vec2 where = mPos;
    const float scale = config.mBoomScale;
    scene->PlayEffect(config.mBoomRes, [where, scale](BattleEffectObjectData& effect) {
        effect.SetPosWithOutZ(where);
        if (const auto view = effect.mBattleBaseObjectUnit; view && view->mObj)
            view->mObj->SetScale(scale);
    });
}

void BattleBulletObjectData::SpawnChildrenAt(TriggerBulletsType moment) {
    if (Config().mIsUseTriggerBullets && Config().mTriggerBulletsType == moment)
        CreateTriggerBullets();
}

void BattleBulletObjectData::CreateTriggerBullets() {
    const float chance = Config().mTriggerBulletsProbability;
    // 0 and 1 skip the roll. Otherwise the threshold must be strictly above it: for 0.25, a roll
    // of 2499 spawns and 2500 does not. One roll decides for all the children together.
    if (chance != 0 && chance != 1 &&
        !(chance * kChanceScale > static_cast<float>(mManager->Dice().Range(1, kChanceScale))))
        return;
    for (const CommonBulletConfig& record : Config().mBullets)
        SpawnChild(record);
}

void BattleBulletObjectData::SpawnChild(const CommonBulletConfig& record) {
    // InitByConfig and the lines below write into the record, so each child gets its own copy and
    // the parent's list stays as it was read.
    const auto copy = std::make_shared<CommonBulletConfig>();
    copy->Clone(record);

    // The child gets a bare skill, not the parent's, so the parent's default art and scales do not
    // spill over. The -1 scales keep the record's own, while the name and target type are passed
    // on so that the child belongs to the same skill and picks targets by the same rule.
    const auto skill = std::make_shared<SkillConfig_Common>();
    skill->mDefaultBulletScale = -1;
    skill->mDefaultBoomScale = -1;
    skill->Name = mBelongSkill;
    skill->mEffectTargetType = Skill().mEffectTargetType;
    const bool isDodge = skill->mEffectTargetType == EffectTargetType::SmallGameAll;

    // A null manager means the race's, so only children of the dodge game stay with their parent's
    // manager.
    const auto view = BattleBulletObjectUnit::InitByConfig(copy, skill, 0, nullptr, isDodge ? mManager : nullptr);
    BattleBulletObjectData& child = view->Data();
    child.SetPosWithOutZ(Vec2(mPos) + Vec2{copy->mOffsetX, copy->mOffsetY});
    child.mCampType = mCampType;
    child.mCreater = mCreater;

    // A rate of 0 counts as unset and becomes 1, or the child would deal nothing. With a parent
    // damage of 20, a rate of 0.5 gives 10 and a rate of 0 gives 20. Rates compound, since a
    // grandchild starts from its parent's reduced damage.
    if (copy->mAdditionalDamageRate == 0)
        copy->mAdditionalDamageRate = 1;
    child.mBattleHurtData = mBattleHurtData;
    child.mBattleHurtData.mDamage *= copy->mAdditionalDamageRate;

    // Needs the child's position and creator, both set above. The art is stretched along x to
    // reach the creator: a distance of 25 over a link of 10 gives an x scale of 2.5, replacing the
    // scale InitByConfig set.
    if (copy->mIsChainMode && mCreater) {
        child.mMoveDir = HeadingTo(child.mPos, mCreater->mPos);
        if (view->mObj)
            view->mObj->SetScale({PlanarDistance(child.mPos, mCreater->mPos) / kChainLinkLength, 1, 1});
    }
    if (ChangesLayer(copy->mBattleObjectHierarchyType))
        child.mBattleObjectHierarchyType = copy->mBattleObjectHierarchyType;
    // Asks the child's manager, which may differ from the parent's. Without a scene the child
    // still lives, as InitByConfig has already registered it.
    if (const Ref<BattleScene> scene = child.mManager->mScene)
        scene->AddBattleUnit(view);
}

} // namespace paddock

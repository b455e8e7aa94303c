/*
 * Ties a bullet's scene object to an entity, so that either side can end the flight. InitBullet
 * makes the object, starts its behaviour and puts its own callbacks between the behaviour and the
 * callers; Emit then launches it. Those callbacks pass each report on before they destroy the
 * entity, and OnDestroy cuts the links and removes the object.
 */
#include "combat/bullets/BulletEntity.h"

#include <limits>
#include <stdexcept>

#include "combat/battle/BattleContext.h"
#include "combat/bullets/BulletBase.h"
#include "combat/bullets/BulletConfig.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"

namespace paddock::inline Velmo::Combat {

void BulletEntity::InitBullet(std::shared_ptr<const BulletConfig> config, Vec3 startPosition, UnitEntity* creatorUnit,
                              UnitEntity* targetUnit, Vec3 targetPosition, GroupType affectGroupType,
                              int maxDamageCount) {
    mObject = Instantiate(config->mBulletRes, BattleContext::Instance()->mBattleRoot);
    mObject->SetScale(config->mScale > 0 ? config->mScale : 1);
    mObject->SetPosition(startPosition);
    // The template must carry a BulletBase on its object, as a bullet without one could neither
    // fly nor report.
    mBulletObj = mObject->TryGet<BulletBase>();
    if (!mBulletObj)
        throw std::runtime_error(config->mBulletRes + " carries no bullet behaviour");
    mBulletObj->InitBullet(config, startPosition, creatorUnit, targetUnit, targetPosition, affectGroupType);
    mMaxDamageCount = maxDamageCount < 1 ? std::numeric_limits<int>::max() : maxDamageCount;
    mBulletObj->OnCompleted = [this](UnitEntity* unit, Vec3 point) {
        if (OnCompleted)
            OnCompleted(unit, point);
        Entity::Destroy(this);
    };
    mBulletObj->OnCollisionUnit = [this](UnitEntity* unit, Vec3 point) {
        if (OnCollisionUnit)
            OnCollisionUnit(unit, point);
        // The hit is counted after it is reported, so the last permitted one is still heard: with
        // a limit of 3, the third report brings the count to 3 and ends the bullet.
        if (++mCurDamageCount >= mMaxDamageCount)
            Entity::Destroy(this);
    };
}

void BulletEntity::Emit() {
    if (mBulletObj)
        mBulletObj->Emit();
}

void BulletEntity::OnDestroy() {
    if (!mObject)
        return;
    // The object goes at the frame's end; until then it must not call back into an entity that has gone.
    mBulletObj->OnCompleted = nullptr;
    mBulletObj->OnCollisionUnit = nullptr;
    mBulletObj->mIsEmited = false;
    mObject->Destroy();
}

} // namespace paddock::inline Velmo::Combat

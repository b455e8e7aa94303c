/*
 * Shows a battle effect through two cooperating parts: an entity that owns the effect's lifetime,
 * and a behaviour on the instantiated object that sets its look. The entity places the object
 * first, because the behaviour it then initialises is looked up on that object. A standard
 * exception from either step is logged, and timed removal is still scheduled if the config asks
 * for it. Destroying the entity also destroys the object.
 */
#include "combat/effects/EffectEntity.h"

#include "combat/assets/EffectConfig.h"
#include "combat/battle/BattleContext.h"
#include "combat/helpers/GameFunction.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/helpers/MathHelper.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(EffectBase)
REGISTER_CLASS(EffectNormal)

void EffectBase::InitEffect(std::shared_ptr<const EffectConfig> config, UnitEntity* creator, UnitEntity* target,
                            Vec3 targetPosition) {
    mEffectConfig = std::move(config);
    mCreatorUnit = creator;
    mTargetUnit = target;
    mTargetPosition = targetPosition;
    Node& object = GetNode();
    // A scale of zero or less leaves the template's own scale in place.
    if (mEffectConfig->Scale > 0)
        object.SetScale(mEffectConfig->Scale);
    if (mIs2D)
        MathHelper::Fix2DRotation(object);
    // An effect without a creator counts as the other side, so Froward mirrors it and Backward
    // does not.
    const bool selfSide = creator && creator->mGroupType == GroupType::SelfTeam;
    const EffectDirectionType direction = mEffectConfig->EffectDirection;
    if ((direction == EffectDirectionType::Backward && selfSide) ||
        (direction == EffectDirectionType::Froward && !selfSide)) {
        // Mirroring follows the configured scaling, which would otherwise overwrite the sign: an x
        // of 2 becomes -2.
        Vec3 scale = object.Scale();
        scale.x = -scale.x;
        object.SetScale(scale);
    }
    MatchTimeScale();
}

void EffectBase::MatchTimeScale() {
    const BattleContext* context = BattleContext::Instance();
    const float timeScale = context ? context->mTimeScale : 1;
    // The first kind of animation found wins: a state machine, else a skeleton.
    if (Animator* animator = GetNode().TryGet<Animator>();
        animator || (animator = GetNode().GetBelow<Animator>().Get())) {
        animator->SetSpeed(timeScale);
        return;
    }
    if (Ref<Skeleton> skeleton = GetNode().GetBelow<Skeleton>())
        skeleton->SetTimeScale(timeScale);
}

void EffectBase::Remove() {
    GetNode().Destroy();
}

void EffectEntity::InitEffect(std::shared_ptr<const EffectConfig> config, UnitEntity* creator, UnitEntity* target,
                              Vec3 position) {
    try {
        Place(*config, target, position);
        mEffectObj->InitEffect(config, creator, target, position);
    } catch (const std::exception& error) {
        Log::Error("特效配置错误，检查特效配置 {}", error.what());
    }
    // The timer belongs to this entity and is dropped with it, so the captured pointer cannot
    // outlive its target.
    if (config->IsAutoDestory)
        StartSchedulerOnce([this] { Remove(); }, config->AutoDestoryTime);
}

void EffectEntity::Place(const EffectConfig& config, UnitEntity* target, Vec3 position) {
    Node* parent = config.IsAttachUnit ? target->mUnitViewComponent->GetPointObject(config.ViewPointType)
                                       : BattleContext::Instance()->mBattleRoot;
    mObject = Instantiate(config.EffectRes, parent);
    if (config.IsAttachUnit)
        mObject->SetLocalPosition({0, 0, -1});
    else
        mObject->SetPosition(GameFunction::ConvertLogicToViewPosition(position));
    mEffectObj = mObject->TryGet<EffectBase>();
    // InitEffect catches this; mObject is already set, so OnDestroy still clears the object away.
    if (!mEffectObj)
        throw std::runtime_error(config.EffectRes + " carries no effect behaviour");
}

void EffectEntity::OnDestroy() {
    if (mObject)
        mObject->Destroy();
}

} // namespace paddock::inline Velmo::Combat

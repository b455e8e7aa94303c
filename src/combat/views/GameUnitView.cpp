/*
 * Drives a unit's model through two components found on it, an Animator and an AnimationConfig.
 * FindModelParts caches plain pointers to both and must run again whenever the model is replaced,
 * or they would still point into the old one. Without an AnimationConfig the getters fall back to
 * fixed values, and without an Animator playing does nothing.
 */
#include "combat/views/GameUnitView.h"

#include "combat/assets/UnitDataObject.h"
#include "combat/battle/BattleContext.h"
#include "combat/units/UnitEntity.h"
#include "combat/views/AnimationConfig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/Node.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(GameUnitView)

void GameUnitView::FindModelParts() {
    Node& model = ModelRoot();
    mAnimator = model.TryGet<Animator>();
    if (!mAnimator)
        mAnimator = model.GetBelow<Animator>().Get();
    mAnimationConfig = GetNode().TryGet<AnimationConfig>();
    if (!mAnimationConfig)
        mAnimationConfig = GetNode().GetBelow<AnimationConfig>().Get();
    // The radius depends on mAnimationConfig, so a newly found one makes the unit's copy of its
    // size out of date.
    SizeChanged();
}

void GameUnitView::InitUnit() {
    // The base makes mUnitEntity, whose data GetRaduis needs for the scale, so it goes before the
    // agent and capsule are sized.
    UnitViewBase::InitUnit();
    FindModelParts();
    if (NavMeshAgent* agent = GetNavMeshAgent())
        agent->radius = GetRaduis();
    if (CapsuleCollider* capsule = GetNode().TryGet<CapsuleCollider>())
        capsule->radius = GetRaduis();
}

void GameUnitView::UpdateMode(std::string_view modelTemplate, float scale) {
    UnitViewBase::UpdateMode(modelTemplate, scale);
    FindModelParts();
}

float GameUnitView::GetRaduis() const {
    if (!mAnimationConfig)
        return 1;
    const float scale = mUnitEntity && mUnitEntity->mUnitDataObject ? mUnitEntity->mUnitDataObject->UnitModeScale : 1;
    // A model radius of 0.5 at scale 2 gives 1.
    return mAnimationConfig->mModeRadius * scale;
}

Node* GameUnitView::GetPointObject(ViewPointType point) {
    return mAnimationConfig ? mAnimationConfig->GetModelPoint(point) : &GetNode();
}

void GameUnitView::PlayAnimation(AnimationType type, float speed) {
    if (type == AnimationType::DefaultRelease)
        type = mAnimationConfig ? mAnimationConfig->mDefaultRelease : AnimationType::Release;
    else if (type == AnimationType::DefaultAttack)
        type = mAnimationConfig ? mAnimationConfig->mDefaultAttack : AnimationType::Attack;
    if (!mAnimator)
        return;
    SetAnimationSpeed(speed);
    // The animator's states must bear the names of the enumerators. A state that is already
    // current is not restarted; only its speed changes.
    mAnimator->Play(EnumName(type));
}

void GameUnitView::SetAnimationSpeed(float speed) {
    const BattleContext* context = BattleContext::Instance();
    // The battle's time scale is read at this call: scale 2 with speed 1.5 plays at 3, until the
    // next call sets it again.
    if (mAnimator)
        mAnimator->SetSpeed((context ? context->mTimeScale : 1) * speed);
}

float GameUnitView::GetAnimTotalTime(AnimationType type) const {
    // Without a config this is 0, whereas a config that does not list the animation answers 1.
    return mAnimationConfig ? mAnimationConfig->GetAnimTotalTime(type) : 0;
}

float GameUnitView::GetAnimKeyPointTime(AnimationType type) const {
    return mAnimationConfig ? mAnimationConfig->GetAnimKeyPointTime(type) : 0;
}

float GameUnitView::GetAnimKeyPointLeftTime(AnimationType type) const {
    return mAnimationConfig ? mAnimationConfig->GetAnimKeyPointLeftTime(type) : 0;
}

void GameUnitView::OnDead() {
    PlayAnimation(AnimationType::Dead, 1);
    OnDelete();
}

void GameUnitView::OnDelete() {
    if (NavMeshAgent* agent = GetNavMeshAgent())
        agent->SetEnabled(false);
    if (CapsuleCollider* capsule = GetNode().TryGet<CapsuleCollider>())
        capsule->SetEnabled(false);
}

void GameUnitView::SetVisiable(bool show) {
    ModelRoot().SetActive(show);
}

} // namespace paddock::inline Velmo::Combat

/*
 * Makes a unit for a scene object, enters it into the battle and keeps the two in step through
 * marks. The unit's attributes set mMirrorStale, which the next FrameTick answers by copying them;
 * the node's moves and a new model set mPlaceMark for the unit. Either side may go first:
 * DestroyViewObject serves a unit that goes before its view, OnDestroy a view that goes before its
 * unit. Both call Unwatch, so that neither side writes to a mark that has been freed.
 */
#include "combat/views/UnitViewBase.h"

#include "combat/assets/UnitDataObject.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/battle/BattleContext.h"
#include "combat/entities/MasterEntity.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"
#include "engine/assets/Template.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/Node.h"
#include "framework/helpers/MathHelper.h"

namespace paddock::inline Velmo::Combat {

REGISTER_CLASS(UnitViewBase)

UnitViewBase* UnitViewBase::Of(const UnitEntity* unit) {
    if (!unit || !unit->mUnitViewComponent)
        return nullptr;
    // Null as well for a view of another kind, or one that has been detached.
    return dynamic_cast<UnitViewBase*>(unit->mUnitViewComponent->mUnitView());
}

void UnitViewBase::InitUnit() {
    mUnitEntity =
        Entity::CreateWithParent<UnitEntity>(Entity::Root(), std::shared_ptr<const UnitDataObject>(mUnitData));
    // The component takes its argument as a std::any, which gives a pointer back only as the exact
    // type stored, hence the cast to UnitView*.
    mUnitEntity->mUnitViewComponent = mUnitEntity->AddComponent<UnitViewComponent>(static_cast<UnitView*>(this));
    mUnitEntity->mGroupType = mGroupType;
    mUnitEntity->mLevel = mLevel;
    mUnitEntity->mParentUnit = mParentUnit;
    mUnitEntity->mLeftTime = mLeftTime;
    for (const AttributeValue& modify : mAttributeModifyList)
        mUnitEntity->mAttributeComponent->Set(modify.AttributeType, modify.Value);
    if (AttributeComponent* attributes = mUnitEntity->mAttributeComponent)
        attributes->mChangeMark = &mMirrorStale;
    // The settings above were applied before the mark was connected, so the first copy is asked
    // for by hand.
    mMirrorStale = true;
    BattleContext* context = BattleContext::Instance();
    // A BattleContext must exist before a view starts.
    context->AddUnitEntity(mUnitEntity);
    if (mIsSelf)
        context->mPlayerUnit = mUnitEntity;
    OnInitAfter();
    // A unit that joins a battle already running gets its start at once.
    if (context->mIsRunning())
        OnGameStart();
    if (context->OnUnitInitAfter)
        context->OnUnitInitAfter(mUnitEntity);
}

void UnitViewBase::FrameTick() {
    CustomBehaviour::FrameTick();
    if (mMirrorStale)
        UpdateProperty();
}

void UnitViewBase::OnDestroy() {
    // Once mUnitGone is set the unit may be freed, so nothing here may touch it.
    if (mUnitEntity && !mUnitGone) {
        Unwatch();
        if (mUnitEntity->mUnitViewComponent)
            mUnitEntity->mUnitViewComponent->Detach();
    }
    CustomBehaviour::OnDestroy();
}

void UnitViewBase::Unwatch() {
    // Cleared only while it is this view's own mark; another watcher's stays.
    if (AttributeComponent* attributes = mUnitEntity->mAttributeComponent;
        attributes && attributes->mChangeMark == &mMirrorStale)
        attributes->mChangeMark = nullptr;
    WatchPlace(nullptr);
}

bool UnitViewBase::WatchPlace(bool* stale) {
    mPlaceMark = stale;
    GetNode().WatchMoves(stale);
    return true;
}

void UnitViewBase::UpdateProperty() {
    if (!mUnitEntity || mUnitGone || !mUnitEntity->mAttributeComponent)
        return;
    mMirrorStale = false;
    const AttributeComponent& attributes = *mUnitEntity->mAttributeComponent;
    mHp = attributes[AttributeType::Hp];
    mMaxHp = attributes[AttributeType::MaxHP];
    mAttack = attributes[AttributeType::AttackPower];
    mMoveSpeed = static_cast<float>(attributes[AttributeType::MoveSpeed]);
    // An attribute of 25 becomes a rate of 0.25.
    mCritRate = static_cast<float>(attributes[AttributeType::CritProbability]) / 100;
    // An attribute of 50 becomes 150, the bonus on top of the full 100 percent.
    mCritMulti = attributes[AttributeType::CritMultiplier] + 100;
    mAttackInterval = attributes.mAttackInterval;
}

Node& UnitViewBase::ModelRoot() const {
    return mModelRoot ? *mModelRoot : GetNode();
}

void UnitViewBase::UpdateMode(std::string_view modelTemplate, float scale) {
    Node& holder = ModelRoot();
    if (holder.ChildCount() > 0) {
        // A destroyed node stands until the end of the frame, so the children are also detached;
        // otherwise a search below the holder could still find the old model's parts.
        holder.Child(0).Destroy();
        for (const Ref<Node>& child : holder.ChildRefs())
            child->SetParent(nullptr);
    }
    Ref<Node> model = Instantiate(modelTemplate, &holder);
    model->SetLocalPosition({0, 0, 0});
    model->SetRotation({0, 0, 0});
    model->SetScale(scale);
    SizeChanged();
}

void UnitViewBase::SetPosition(Vec3 position) {
    GetNode().SetPosition(position);
}

Vec3 UnitViewBase::GetPosition() const {
    Vec3 position = GetNode().Position();
    position.z = 0;
    return position;
}

Node* UnitViewBase::GetPointObject(ViewPointType) {
    return &GetNode();
}

NavMeshAgent* UnitViewBase::GetNavMeshAgent() {
    return GetNode().TryGet<NavMeshAgent>();
}

void UnitViewBase::DestroyViewObject() {
    // The unit is still there at this point, so the marks are disconnected first; mUnitGone then
    // keeps the later OnDestroy away from it.
    if (mUnitEntity && !mUnitGone)
        Unwatch();
    mUnitGone = true;
    GetNode().Destroy();
}

void UnitViewBase::SetRotation(float degrees) {
    if (mUnitEntity && mUnitEntity->mIsLockAnimation())
        return;
    MathHelper::SetRotation(GetNode(), degrees);
}

float UnitViewBase::GetRotation() const {
    return MathHelper::GetRotation(GetNode());
}

} // namespace paddock::inline Velmo::Combat

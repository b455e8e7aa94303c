/*
 * Keeps a scene node in step with the logic object that it shows. `Init` ties the two together,
 * and `Adopt` looks up the node's animation parts, again whenever `UpdateMode` swaps the node.
 * After that `BattleUpdate` copies place, animation speed and facing from the logic half to the
 * node, once any appearance delay has run out.
 */
#include "battle/objects/BattleBaseObjectUnit.h"

#include "battle/BattleManager.h"
#include "battle/horses/BattleUnitConfig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Node.h"

namespace paddock {
namespace {

constexpr Vec2 kParkingPlace{-10000, -10000};

} // namespace

// The node is adopted before the logic half learns of its view and before `InitUnitData` runs, so
// both find `mObj` and its parts set.
void BattleBaseObjectUnit::Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float needAppear) {
    mBaseObjectData = std::move(data);
    Adopt(obj);
    mBaseObjectData->SetBattleBaseObjectUnit(*this);
    InitUnitData();

    mNeedAppearTimer = needAppear;
    if (needAppear != 0)
        Hide();
}

void BattleBaseObjectUnit::Adopt(Node& obj) {
    mObj = &obj;
    mAnimator = obj.GetBelow<Animator>();
    mBattleUnitConfig = obj.GetBelow<BattleUnitConfig>();
    mSkeletonAnimation = mAnimator ? nullptr : obj.GetBelow<Skeleton>();
    if (mAnimator)
        mAnimator->SetSpeed(mCurAnimSpeed);
}

// The parent and place are read from the old node, so it is destroyed only afterwards. Its scale
// and rotation are not carried over.
void BattleBaseObjectUnit::UpdateMode(Node& unitMode) {
    unitMode.SetParent(mObj->Parent());
    unitMode.SetLocalPosition(mObj->LocalPosition());
    mObj->Destroy();
    Adopt(unitMode);
}

void BattleBaseObjectUnit::BattleUpdate(float time) {
    if (mNeedAppearTimer > 0) {
        // Clamped so that the test for 0 is met: with 0.1 left and a step of 0.25 the timer
        // becomes 0, not -0.15.
        mNeedAppearTimer = std::max(mNeedAppearTimer - time, 0.0f);
        if (mNeedAppearTimer == 0)
            Display();
        return;
    }
    UpdatePos();
    UpdateAnim(time);
    UpdateDirection(time);
}

void BattleBaseObjectUnit::UpdatePos() {
    // Most views are scenery that never moves, and a node that is left alone keeps its matrices.
    const Vec3 position = mBaseObjectData->mPos;
    if (mIsUseLocation)
        mObj->SetLocalPosition(position);
    else if (mObj->Position() != position)
        mObj->SetPosition(position);
}

void BattleBaseObjectUnit::UpdateAnim(float) {
    const float factor = mBattleManager ? 1 : BattleManager::Instance().TimeScale();
    // On the training ground a time scale of 2 and a speed of 1.5 give 3; with a manager set the
    // result is 1.5.
    const float speed = mBaseObjectData->mIsStatic ? 0 : factor * mCurAnimSpeed;
    if (mAnimator)
        mAnimator->SetSpeed(speed);
    else if (mSkeletonAnimation)
        mSkeletonAnimation->SetTimeScale(speed);
}

void BattleBaseObjectUnit::UpdateDirection(float) {
    const Vec3 scale = mObj->Scale();
    const bool facesLeft = mBaseObjectData->mCurDirection == BattleObjectDirectionType::LEFT;
    // Only the sign changes, so the size survives: a width of 2 stays 2 for LEFT and becomes -2
    // for UP.
    const float x = facesLeft ? std::abs(scale.x) : -std::abs(scale.x);
    if (x != scale.x)
        mObj->SetScale({x, scale.y, scale.z});
}

void BattleBaseObjectUnit::Hide() {
    // A second call must stop here, or it would save the zero scale over the real one.
    if (mBaseObjectData->mIsHide)
        return;
    mBeforeHideScale = mObj->Scale();
    mObj->SetScale(0);
    mBaseObjectData->mIsHide = true;
}

void BattleBaseObjectUnit::SetCommonTrigger(std::string_view name) {
    if (mAnimator)
        mAnimator->SetTrigger(name);
}

void BattleBaseObjectUnit::SetRotation(float angle) {
    mObj->SetRotation({0, 0, angle});
}

void BattleBaseObjectUnit::SelfDestroy() {
    mBaseObjectData->SetPosWithOutZ(kParkingPlace);
    if (mObj)
        mObj->Destroy();
}

} // namespace paddock

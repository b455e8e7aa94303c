/*
 * Shows a horse through five bodies, one per drawn direction, with the left-hand directions
 * mirrored from the right. Init gathers the parts into parallel lists, and each BattleUpdate turns
 * the data's face angle into a direction, swaps bodies when it changes, and then updates the tap
 * object and reward pop-ups. Poses and worn items go to all the bodies, so a turn never reveals
 * one that is out of date. The horse's data must be attached before the first update, which reads
 * it unchecked.
 */
#include "battle/horses/BattleHorseObjectUnit.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleUnitConfig.h"
#include "battle/horses/HorseComponents.h"
#include "battle/scene/BattleConfigData.h"
#include "battle/scene/BattleScene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"

namespace paddock {
namespace {

using enum BattleObjectDirectionType;

// Below this a dash bonus counts as none, which absorbs rounding left by adding and removing
// bonuses.
constexpr float kLeastDashBonus = 0.01f;

/// Which of the five bodies shows a direction, and whether it is mirrored for it.
struct BodyChoice {
    // Indexes the lists built in Init, whose order is up, down, right, right-up, right-down.
    // Changing one order means changing the other.
    size_t index;
    bool isMirrored;

    Vec3 Scale() const { return {isMirrored ? -1 : 1, 1, 1}; }
};

BodyChoice BodyFor(BattleObjectDirectionType direction) {
    switch (direction) {
    case UP:
        return {0, false};
    case DOWN:
        return {1, false};
    case LEFT_UP:
    case RIGHT_UP:
        return {3, direction == LEFT_UP};
    case LEFT_DOWN:
    case RIGHT_DOWN:
        return {4, direction == LEFT_DOWN};
    // Takes RIGHT and LEFT, and also NONE, for which ChangeAnimByDirection then shows no body.
    default:
        return {2, direction == LEFT};
    }
}

void Present(Node& node, bool isShown, Vec3 scale) {
    node.SetActive(isShown);
    node.SetScale(scale);
}

} // namespace

void BattleHorseObjectUnit::Init(std::shared_ptr<BattleBaseObjectData> data, Node& obj, float) {
    BattleBaseObjectUnit::Init(data, obj);
    // DirectionOf never returns NONE, so the first ChangeDirection is bound to see a change and
    // show a body.
    data->mCurDirection = NONE;

    BattleUnitConfig& parts = *mBattleUnitConfig;
    // The lists below share one order, so a single index picks the body, its bones and its speed
    // effect alike.
    mAnimatorBodyList = {parts.AnimatorBodyU, parts.AnimatorBodyD, parts.AnimatorBodyR, parts.AnimatorBodyRU,
                         parts.AnimatorBodyRD};
    mHorseBoneComponentList = {parts.HorseBoneComponentU, parts.HorseBoneComponentD, parts.HorseBoneComponentR,
                               parts.HorseBoneComponentRU, parts.HorseBoneComponentRD};
    mHorseSkeletonAnimList = {parts.SkeletonAnimU, parts.SkeletonAnimD, parts.SkeletonAnimR, parts.SkeletonAnimRU,
                              parts.SkeletonAnimRD};
    mSpeedObjectList = {parts.HorseSpeedEffectComponentU, parts.HorseSpeedEffectComponentD,
                        parts.HorseSpeedEffectComponentR, parts.HorseSpeedEffectComponentRU,
                        parts.HorseSpeedEffectComponentRD};
    for (const auto& effect : mSpeedObjectList)
        effect->Init();

    // Must be set before ChangeDirection, which reaches the data through this pointer when it
    // swaps bodies.
    mBattleHorseObjectData = std::dynamic_pointer_cast<BattleHorseObjectData>(data);
    if (mBattleHorseObjectData)
        ChangeDirection(mBattleHorseObjectData->mCurFaceAngle);
    // A plain pointer that does not keep the data alive; this view's shared pointer does.
    parts.mBattleHorseObjectData = mBattleHorseObjectData.get();
    parts.mCanvasGroupRankGroupObject->GetNode().SetActive(false);
}

void BattleHorseObjectUnit::BattleUpdate(float time) {
    BattleBaseObjectUnit::BattleUpdate(time);
    ChangeDirection(mBattleHorseObjectData->mCurFaceAngle);
    UpdateHorseClickObject();
    UpdateExpEffect(time);
    UpdateGoldEffect(time);
    if (mBattleHorseObjectData->mIsRcoket)
        ShowRocket();
    if (mBattleHorseObjectData->mIsRadish)
        ShowRadish();
}

void BattleHorseObjectUnit::SelfDestroy() {
    // The tap object hangs from the battle's root, not from the horse, so it has to be destroyed
    // separately.
    BattleBaseObjectUnit::SelfDestroy();
    if (mHorseClickObject)
        mHorseClickObject->Destroy();
}

// Splits the circle into eight sectors of 45 degrees centred on the directions, so -90 becomes 270
// and gives DOWN. Only one turn is added or removed, so callers should stay within -360 to 720.
// The edges are not all alike: 67.5 is already UP, while 112.5 is still UP.
BattleObjectDirectionType BattleHorseObjectUnit::DirectionOf(float angle) {
    if (angle < 0)
        angle += 360;
    if (angle > 360)
        angle -= 360;

    if (angle < 22.5f || angle >= 337.5f)
        return RIGHT;
    if (angle < 67.5f)
        return RIGHT_UP;
    if (angle <= 112.5f)
        return UP;
    if (angle <= 157.5f)
        return LEFT_UP;
    if (angle <= 202.5f)
        return LEFT;
    if (angle <= 247.5f)
        return LEFT_DOWN;
    return angle <= 292.5f ? DOWN : RIGHT_DOWN;
}

// Bodies are touched only when the sector changes, so small swings of the angle within one cost
// nothing.
void BattleHorseObjectUnit::ChangeDirection(float angle) {
    const BattleObjectDirectionType direction = DirectionOf(angle);
    if (std::exchange(mBaseObjectData->mCurDirection, direction) != direction)
        ChangeAnimByDirection(direction);
}

// Shows one body and resets the rest to scale 1. LEFT_UP, for example, picks index 3 with scale
// (-1, 1, 1). A transformed horse hides all its bodies, but only if every transformation object
// exists; otherwise the ordinary body is shown. Speed effects follow the direction in both cases.
void BattleHorseObjectUnit::ChangeAnimByDirection(BattleObjectDirectionType direction) {
    const BodyChoice body = BodyFor(direction);
    const bool isTransformed =
        mBattleHorseObjectData->mIsHenshin && std::ranges::all_of(mHenshinObjectList, &Ref<Node>::operator bool);

    for (size_t i = 0; i < mHorseSkeletonAnimList.size(); ++i) {
        const bool isChosen = direction != NONE && i == body.index;
        const Vec3 scale = isChosen ? body.Scale() : Vec3(1);
        Present(mHorseSkeletonAnimList[i]->GetNode(), isChosen && !isTransformed, scale);
        Present(mSpeedObjectList[i]->GetNode(), isChosen, scale);
        // The transformation objects all stay active, and those not chosen are hidden by a scale
        // of 0.
        if (isTransformed)
            Present(*mHenshinObjectList[i], true, isChosen ? scale : Vec3(0));
    }
}

// Bodies may share an animator, which must then hear each order only once.
template <class Action>
void BattleHorseObjectUnit::ForEachAnimator(Action action) {
    // Only neighbours are compared, so bodies sharing an animator must be adjacent in the list.
    // For A, A, B the action runs twice; for A, B, A it would reach A twice.
    const Animator* previous = nullptr;
    for (const Ref<Animator>& animator : mAnimatorBodyList) {
        if (std::exchange(previous, animator.Get()) != animator.Get())
            action(*animator);
    }
}

void BattleHorseObjectUnit::SetBool(std::string_view name, bool on) {
    ForEachAnimator([=](Animator& animator) { animator.SetBool(name, on); });
}

void BattleHorseObjectUnit::SetJumpTrigger() {
    ForEachAnimator([](Animator& animator) { animator.SetTrigger("Jump"); });
}

void BattleHorseObjectUnit::SetAnimSpeed(float speed) {
    ForEachAnimator([=](Animator& animator) { animator.SetSpeed(speed); });
}

// Dresses the hidden bodies too, so the item is still there after a turn.
void BattleHorseObjectUnit::Wear(std::string_view slot, std::string_view attachment) {
    for (const Ref<Skeleton>& body : mHorseSkeletonAnimList)
        body->SetAttachment(slot, attachment);
}

// Attachment names are the slot name followed by the type number: slot `s` with type 3 wears `s3`.
// The first list of slots follows the hair type, the second the tail type.
void BattleHorseObjectUnit::ChangeHorseHair() {
    const BattleConfigData& config = *BattleConfigData::Instance();
    for (const std::string& slot : config.mHorseBoneKeyList1)
        Wear(slot, slot + std::to_string(mBattleHorseObjectData->mHorseHairType));
    for (const std::string& slot : config.mHorseBoneKeyList2)
        Wear(slot, slot + std::to_string(mBattleHorseObjectData->mHorseTailType));
}

// BattleUpdate repeats this, and ShowRadish, on each frame while its flag is set. Clearing the
// flag only stops the repeats; neither method takes the attachment off.
void BattleHorseObjectUnit::ShowRocket() {
    for (const char* slot : {"huojian1", "huojian2", "huojian3", "huo1", "huo2"})
        Wear(slot, "huojian");
}

void BattleHorseObjectUnit::ShowRadish() {
    for (const char* slot : {"luobo1", "luobo2"})
        Wear(slot, "luobo");
}

float BattleHorseObjectUnit::DashBonus() const {
    return mBattleHorseObjectData->mAttributeComponent.GetAbilityByType(AttributeType::DashAdditionValue);
}

void BattleHorseObjectUnit::ShowSpeedEffect(int level) {
    for (const auto& effect : mSpeedObjectList)
        effect->Show(level);
}

// Refuses while a dash bonus above the threshold is active, so an effect that ends early cannot
// hide the lines another bonus still needs.
void BattleHorseObjectUnit::HideSpeedEffect(int level) {
    if (DashBonus() > kLeastDashBonus)
        return;
    for (const auto& effect : mSpeedObjectList)
        effect->Hide(level);
}

// Hides the effect once the bonus has gone: at 0.2 it stays, at 0 it is hidden on each call.
void BattleHorseObjectUnit::UpdateSpeedEffect(float) {
    if (DashBonus() < kLeastDashBonus)
        HideSpeedEffect();
}

// Needs Init to have run and a scene to exist. The copy starts hidden and takes the horse's scale
// explicitly, because under the battle's root it inherits nothing from the horse.
void BattleHorseObjectUnit::InitHorseClickObject() {
    mHorseClickObject =
        Instantiate(*mBattleUnitConfig->mHorseClickObject, BattleManager::Instance().mScene->mBattleRootObject);
    mHorseClickObject->GetBelow<HorseClickComponent>()->mBattleHorseObjectData = mBattleHorseObjectData.get();
    Present(*mHorseClickObject, false, mObj->Scale());
}

// Not being the horse's child, the tap object must be moved along by hand each frame.
void BattleHorseObjectUnit::UpdateHorseClickObject() {
    if (mHorseClickObject)
        mHorseClickObject->SetLocalPosition(mBaseObjectData->mPos);
}

// Starting again replaces a batch under way instead of adding to it: a start of 3 with 2 left
// gives 3, not 5. The same holds for experience.
void BattleHorseObjectUnit::StartGoldEffect(int count) {
    mBattleHorseObjectData->mGoldEffects.Start(count);
}

void BattleHorseObjectUnit::StartExpEffect(int count) {
    mBattleHorseObjectData->mExpEffects.Start(count);
}

// The batch's progress lives in the data and its pace in the battle config. At most one pop-up
// appears per frame, however long the frame was.
void BattleHorseObjectUnit::UpdateGoldEffect(float time) {
    if (mBattleHorseObjectData->mGoldEffects.Advance(time, BattleConfigData::Instance()->mGoldEffectInterval))
        mBattleHorseObjectData->AddGoldEffect();
}

void BattleHorseObjectUnit::UpdateExpEffect(float time) {
    if (mBattleHorseObjectData->mExpEffects.Advance(time, BattleConfigData::Instance()->mExpEffectInterval))
        mBattleHorseObjectData->AddExpEffect();
}

} // namespace paddock

/*
 * Builds a unit from its asset, ticks it until it dies or expires, and answers for its skills,
 * buffs, statuses and place. Waking adds the components first and then attaches and activates the
 * abilities. Death and expiry both end in `Leave`, which stops the unit and schedules its
 * destruction. Place and size are served from a copy that is refreshed from the view when marked
 * stale.
 */
#include "combat/units/UnitEntity.h"

#include <algorithm>

#include "combat/actions/EventData.h"
#include "combat/assets/BuffDataObject.h"
#include "combat/assets/UnitDataObject.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/events/EventComponent.h"
#include "combat/skills/SkillAbilityEntity.h"
#include "combat/skills/SkillDataObject.h"
#include "combat/units/AttackComponent.h"
#include "combat/units/BattleHooks.h"
#include "combat/units/MotionComponent.h"
#include "combat/units/UnitViewComponent.h"

namespace paddock::inline Velmo::Combat {

void UnitEntity::Awake(std::any initData) {
    // The base is not called: a unit keeps no creation argument beyond its asset.
    const auto* asset = std::any_cast<std::shared_ptr<const UnitDataObject>>(&initData);
    // A wrong argument type and a null asset both end here, so the rest of the unit can use
    // `mUnitDataObject` without a check.
    if (!asset || !*asset)
        throw std::invalid_argument("a unit is made from its unit asset");
    mUnitDataObject = *asset;

    mAttributeComponent = AddComponent<AttributeComponent>();
    mAttributeComponent->SetStartingValues(mUnitDataObject->mUnitAttributeList, mUnitDataObject->Id);
    mEventComponent = AddComponent<EventComponent>();
    mAttackComponent = AddComponent<AttackComponent>();
    mMotionComponent = AddComponent<MotionComponent>();
    // Called once the four components above are in place, so the hook can rely on them, and before
    // any ability is activated.
    BattleHooks::Instance().AddUnitComponents(*this);

    if (mUnitDataObject->DefaultNormalAttack) {
        // Attached first, so it heads `mSkillList` and is the one `GetSkillAbility` finds if the
        // skill list repeats its id.
        mNormalAttackSKill = AttachSkillAbility(mUnitDataObject->DefaultNormalAttack);
        mNormalAttackSKill->ActivateAbility();
    }
    for (const auto& skill : mUnitDataObject->SkillList)
        AttachSkillAbility(skill)->ActivateAbility();
    for (const auto& buff : mUnitDataObject->BuffList) {
        if (AbilityEntity* made = AttachBuffAbility(buff))
            made->ActivateAbility();
    }
}

void UnitEntity::Update(float dt) {
    Entity::Update(dt);
    // `mIsDead` stays true after death, so this flag, set by `Leave`, is what keeps later updates
    // from starting the sequence again.
    if (mIsDestorying)
        return;
    if (mIsDead)
        return OnDead();
    // With 0.05 left, a step of 0.1 gives -0.05 and the unit expires in that update; a unit that
    // starts at 0 or -1 has no time limit.
    if (mLeftTime > 0) {
        mLeftTime -= dt;
        if (mLeftTime <= 0)
            OnDelete();
    }
}

void UnitEntity::Leave(bool expired) {
    mIsDestorying = true;
    mMotionComponent->StopMove();
    BattleHooks::Instance().StopBehavior(*this);
    // The view component is added separately from `Awake`, so a unit may leave without one.
    if (mUnitViewComponent)
        expired ? mUnitViewComponent->OnDelete() : mUnitViewComponent->OnDead();
    BattleHooks::Instance().RemoveUnitEntity(*this);
    // The unit's own timer, so it goes after four seconds of battle time, with its abilities and components.
    StartSchedulerOnce([this] { Destroy(this); }, 4);
}

SkillAbilityEntity* UnitEntity::AttachSkillAbility(std::shared_ptr<const SkillDataObject> config) {
    auto* skill = AttachAbility<SkillAbilityEntity>(std::move(config));
    // Listed before the caller activates it, so a lookup made during activation already finds it.
    mSkillList.push_back(skill);
    return skill;
}

void UnitEntity::UnAttachSkillAbility(SkillAbilityEntity* skill) {
    std::erase(mSkillList, skill);
}

AbilityEntity* UnitEntity::AttachBuffAbility(std::shared_ptr<const BuffDataObject> config) {
    AbilityEntity* buff = BattleHooks::Instance().MakeBuffAbility(*this, std::move(config));
    if (buff)
        mBuffList.push_back(buff);
    return buff;
}

void UnitEntity::UnAttackBuffAbility(AbilityEntity* buff) {
    std::erase(mBuffList, buff);
}

SkillAbilityEntity* UnitEntity::GetSkillAbility(std::string_view skillId) const {
    for (SkillAbilityEntity* skill : mSkillList) {
        // Skills without an asset are passed over, and the first match in attachment order wins.
        if (const SkillDataObject* data = skill->SkillAsset(); data && data->Id == skillId)
            return skill;
    }
    return nullptr;
}

AbilityEntity* UnitEntity::GetBuffAbility(std::string_view buffId) const {
    for (AbilityEntity* buff : mBuffList) {
        if (const auto data = buff->Config<BuffDataObject>(); data && data->Id == buffId)
            return buff;
    }
    return nullptr;
}

void UnitEntity::TriggerEvent(const std::string& eventType, TriggerDataBase* triggerData) {
    mEventComponent->TriggerEvent(eventType, triggerData);
}

void UnitEntity::TriggerEvent(EventTriggerType eventType, TriggerDataBase* triggerData) {
    // Events raised by enumerator and by text share one path, keyed by the enumerator's name.
    TriggerEvent(EnumName(eventType), triggerData);
}

int UnitEntity::StatusCount(StatusType status) const {
    // Only single flags are counted; a set of several reads as none.
    return std::has_single_bit(static_cast<uint32_t>(status)) ? mBuffStatusCounts[StatusIndex(status)] : 0;
}

void UnitEntity::AddStatusCounts(StatusType set, int by) {
    for (const EnumEntry& entry : EnumEntries(StatusType{})) {
        // `MoveForbid | Stun` is 2 + 512, so `by` is added to slots 1 and 9. Removing an effect
        // takes the same set with the opposite sign, or the counts drift.
        const auto status = static_cast<StatusType>(entry.value);
        if (status != StatusType::None && HasAny(set, status))
            mBuffStatusCounts[StatusIndex(status)] += by;
    }
}

void UnitEntity::ReadPlace() const {
    if (!mView) {
        mPlace = {};
        mRadius = 1;
    } else {
        mPlace = mView->GetPosition();
        mRadius = mView->GetRaduis();
    }
    // A view that reports its changes leaves the copy valid until it sets the flag; for one that
    // cannot, the flag stays set and each read goes back to the view.
    mPlaceStale = !mPlaceWatched;
}

Vec3 UnitEntity::mPosition() const {
    if (mPlaceStale)
        ReadPlace();
    return mPlace;
}

float UnitEntity::Radius() const {
    if (mPlaceStale)
        ReadPlace();
    return mRadius;
}

void UnitEntity::SetPosition(Vec3 position) {
    // Without a view the position is dropped, not stored for a view that comes later.
    if (!mView)
        return;
    mView->SetPosition(position);
    // Read back at once, from what was just written: the view may round the place, and the next reader is spared
    // the walk to it.
    ReadPlace();
}

float UnitEntity::mRotation() const {
    return mView ? mView->GetRotation() : 0;
}

void UnitEntity::SetRotation(float degrees) {
    if (!mView)
        return;
    mView->SetRotation(degrees);
    // The view need not report changes made through its own setters, so the copy is refreshed here
    // in case turning altered the place or size.
    ReadPlace();
}

} // namespace paddock::inline Velmo::Combat

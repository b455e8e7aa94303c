/*
 * Runs a buff from activation to its end. ActivateAbility applies the statuses and attribute
 * changes, starts child buffs and expand abilities, and starts the action lists that need no
 * event; EventHandler runs the lists that wait for one. Update counts the lifetime down, and
 * EndAbility takes back once what activation applied. Activation records the children and
 * abilities it made in two lists, which EndAbility empties.
 */
#include "combat/buffs/BuffAbilityEntity.h"

#include "combat/actions/EventData.h"
#include "combat/actions/EventExecution.h"
#include "combat/assets/BuffDataObject.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/buffs/BuffExpandAbility.h"
#include "combat/units/UnitEntity.h"
#include "engine/core/Log.h"

namespace paddock::inline Velmo::Combat {
void BuffAbilityEntity::Awake(std::any initData) {
    AbilityEntity::Awake(std::move(initData));
    mBuffData = Config<BuffDataObject>();
    if (mBuffData)
        mLifeTime = mBuffData->DefaultContinueTime;
}

void BuffAbilityEntity::ActivateAbility() {
    Log::Info("添加buff:{}", mBuffData->Name);
    UnitEntity* owner = mOwnerUnit();
    owner->AddStatusCounts(mBuffData->StatusType, +1);
    ShiftAttributes(+1);
    for (const auto& child : mBuffData->ChildBuffList) {
        if (!child)
            continue;
        auto* buff = static_cast<BuffAbilityEntity*>(owner->AttachBuffAbility(child));
        // The caster must be set before the child is activated, because the child's immediate
        // action lists read it in ExecEvent.
        buff->mCasterUnit = mCasterUnit;
        mChildBuffs.push_back(buff);
        buff->ActivateAbility();
    }
    for (const auto& config : mBuffData->BuffExpandAbilityList) {
        BuffExpandAbilityEntity* ability = BuffExpandAbilityEntity::CreateExecution(*config, owner, this);
        ability->ActivateAbility();
        mBuffExpandAbilityList.push_back(ability);
    }
    for (const auto& list : mBuffData->EventDataList) {
        // Immediate lists run once and interval lists go to the scheduler. Lists of the Event type
        // are left alone here and matched by EventHandler.
        if (list->EventExecType == EventExecType::Now)
            ExecEvent(*list);
        else if (list->EventExecType == EventExecType::Interval)
            StartScheduler([this, list] { ExecEvent(*list); }, list->ExecInterval, -1);
    }
}

// The sign lets one routine both apply and undo. A Reduce of 5 gives a change of -5: activation
// adds -5, and ending multiplies it by -1 and adds 5 back.
void BuffAbilityEntity::ShiftAttributes(int sign) {
    AttributeComponent& attributes = *mOwnerUnit()->mAttributeComponent;
    for (const AttributeModify& modify : mBuffData->AttributeModifyList) {
        int change = 0;
        if (modify.OperatorType == OperatorType::Increase)
            change = modify.Value;
        else if (modify.OperatorType == OperatorType::Reduce)
            change = -modify.Value;
        else {
            Log::Warning("属性修改只支持加减: buff={}", mBuffData->Name);
            continue;
        }
        // 32-bit integers wrap, as every attribute's arithmetic does.
        const auto sum =
            static_cast<uint32_t>(attributes.GetByKey(modify.NumericType)) + static_cast<uint32_t>(sign * change);
        attributes.Set(modify.NumericType, static_cast<int32_t>(sum));
    }
}

void BuffAbilityEntity::ExecEvent(const EventData& eventData) {
    ExecData context;
    context.mBuffAbilityEntity = this;
    context.mBuffBindUnit = mOwnerUnit();
    context.mBuffTriggerUnit = mCasterUnit;
    auto* execution = CreateChild<EventExecution>(ExecutionIncomingData{eventData.SharedOrSelf(), context});
    execution->BeginExecute();
}

void BuffAbilityEntity::Update(float dt) {
    Entity::Update(dt);
    // A lifetime that is already zero or less means no time limit. With 0.05 left and a dt of 0.1,
    // the value falls to -0.05 and the buff is destroyed in the same tick.
    if (mLifeTime <= 0)
        return;
    mLifeTime -= dt;
    if (mLifeTime <= 0)
        Entity::Destroy(this);
}

void BuffAbilityEntity::EventHandler(std::string_view eventType, TriggerDataBase*) {
    // An action may end this buff while the loop runs, so the loop walks its own copy and stops
    // once the buff is disposed.
    const auto lists = mBuffData->EventDataList;
    for (const auto& list : lists) {
        if (IsDisposed)
            return;
        if (list->EventExecType == EventExecType::Event && EnumName(list->EventTriggerType) == eventType)
            ExecEvent(*list);
    }
}

void BuffAbilityEntity::EndAbility() {
    if (IsDisposed || mEnded)
        return;
    // Set before anything is torn down, so that a second call arriving from the steps below
    // returns at once and does not take the statuses and attributes off twice.
    mEnded = true;
    // The exchange empties the member first, so nothing that runs during the destruction can alter
    // the list being walked.
    for (BuffAbilityEntity* child : std::exchange(mChildBuffs, {}))
        Entity::Destroy(child);
    UnitEntity* owner = mOwnerUnit();
    owner->AddStatusCounts(mBuffData->StatusType, -1);
    ShiftAttributes(-1);
    for (BuffExpandAbilityEntity* ability : std::exchange(mBuffExpandAbilityList, {}))
        Entity::Destroy(ability);
    owner->mEventComponent->RemoveAllListener(this);
    owner->UnAttackBuffAbility(this);
    Log::Info("移除buff:{}", mBuffData->Name);
}

} // namespace paddock::inline Velmo::Combat

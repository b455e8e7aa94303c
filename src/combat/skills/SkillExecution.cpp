/*
 * Runs one cast of a skill. Executing starts Cast, which schedules the sound, plays the effect if
 * enabled, starts the cooldown, waits out the phase before the skill and then calls
 * SkillExecuting. In the action list version that step builds an execution from the template's
 * event data, awaits it and ends the cast. FinishedAction answers the cast's flag with true; a
 * begun cast destroyed without it answers false.
 */
#include "combat/skills/SkillExecution.h"

#include "combat/actions/ActionExecutionEntity.h"
#include "combat/actions/EventData.h"
#include "combat/assets/EffectConfig.h"
#include "combat/skills/SkillAbilityEntity.h"
#include "combat/skills/SkillConfig_ActionList.h"
#include "combat/skills/SkillDataObject.h"
#include "combat/units/BattleHooks.h"
#include "combat/units/UnitEntity.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioManager.h"

namespace paddock::inline Velmo::Combat {
namespace {

std::string_view NameOf(const std::shared_ptr<const SkillDataObject>& data) {
    return data ? std::string_view(data->Name) : std::string_view();
}

} // namespace

// Initialising this static registers the template; an asset selects it by storing the same label
// in SkillTypeName.
[[maybe_unused]] static const bool kTemplates =
    SkillAttribute::RegisterCast<SkillConfig_ActionList, SkillExecution_ActionList>("自定义通用技能", 2);
REGISTER_CLASS(SkillConfig_ActionList)

void SkillExecution::Awake(std::any initData) {
    if (auto* const* ability = std::any_cast<SkillAbilityEntity*>(&initData))
        mAbility = *ability;
    ExecutionEntity::Awake(std::move(initData));
    Log::Info("创建技能执行器:{}", NameOf(mSkillData()));
}

void SkillExecution::OnDestroy() {
    ExecutionEntity::OnDestroy();
    Log::Info("销毁技能执行器:{}", NameOf(mSkillData()));
}

std::shared_ptr<const SkillDataObject> SkillExecution::mSkillData() const {
    return mAbility ? mAbility->mSkillData() : nullptr;
}

void SkillExecution::Executing() {
    StartRoutine(Cast());
}

Async SkillExecution::Cast() {
    const auto data = mSkillData();
    if (!data->mSkillAudioClip.empty()) {
        // A timer of this execution, so a cast that ends first plays no sound.
        StartSchedulerOnce([clip = data->mSkillAudioClip] { AudioManager::PlaySound(clip, true, 1); },
                           data->mAudioDelay);
    }
    if (data->mSkillReleaseEffect && data->mSkillReleaseEffect->Enable) {
        Entity& parent = data->mSkillReleaseEffect->IsAttachUnit ? static_cast<Entity&>(*mExecutor) : *Root();
        BattleHooks::Instance().PlayEffect(data->mSkillReleaseEffect, parent, mExecutor, mExecutor,
                                           mExecutor->mPosition());
    }
    // The cooldown starts before the wait, so a cast cut short during it still costs the full
    // time.
    mAbility->mCooldownTime = data->ColdTime;
    PlayAnimation();
    co_await WaitSkillBefore();
    if (!IsDisposed)
        SkillExecuting();
}

void SkillExecution::EndExecuteWithSkillAfter() {
    // Repeated calls, and calls before the start or after the end, do nothing.
    if (mIsInSkillAfter || !mIsInited)
        return;
    mIsInSkillAfter = true;
    StartRoutine(AfterPhase());
}

Async SkillExecution::AfterPhase() {
    co_await WaitSkillAfter();
    EndExecute();
}

void SkillExecution::FinishedAction() {
    if (mCompletionTask)
        mCompletionTask->TrySetResult(true);
    // With the source gone, OnDestroy has nothing left to answer with false.
    mCompletionTask.reset();
}

ExecutionEntity* SkillExecution::CreateEventExecution(const EventData& eventData, UnitEntity* executor,
                                                      UnitEntity* targetUnit, Vec3 targetPosition) {
    ExecData context;
    context.mSkillReleaseUnit = executor;
    context.mSkillAttackedUnit = targetUnit;
    context.mInputPoint = targetPosition;
    context.mSkillAbilityEntity = mAbility;
    // A single action makes its own execution directly; two or more go through the hook as a list.
    if (eventData.ActionList.size() == 1)
        return eventData.ActionList.front()->CreateExecution(context);
    if (eventData.ActionList.empty()) {
        Log::Warning("执行行为：未设置动作");
        return nullptr;
    }
    // The action list template holds its event data as a member, so SharedOrSelf only points at
    // it; mSkillConfig keeps that template alive meanwhile.
    return BattleHooks::Instance().CreateEventExecution(*executor, {eventData.SharedOrSelf(), context});
}

void SkillExecution_ActionList::Awake(std::any initData) {
    SkillExecution::Awake(std::move(initData));
    if (const auto data = mSkillData())
        mSkillConfig = std::dynamic_pointer_cast<const SkillConfig_ActionList>(data->SkillTemplateConfig);
}

void SkillExecution_ActionList::SkillExecuting() {
    StartRoutine(RunList());
}

Async SkillExecution_ActionList::RunList() {
    if (mSkillConfig)
        mCurExecutionEntity = CreateEventExecution(mSkillConfig->mEventData, mExecutor, mInputTarget, mInputPoint);
    if (mCurExecutionEntity)
        co_await mCurExecutionEntity->BeginExecute();
    // The awaited execution destroys itself when it ends, so the pointer is dropped before
    // OnDestroy could end it again.
    mCurExecutionEntity = nullptr;
    EndExecute();
}

void SkillExecution_ActionList::OnDestroy() {
    // A cast destroyed early takes its running list with it; the pointer is cleared first, so
    // nothing resumed by that ending finds it.
    if (ExecutionEntity* running = std::exchange(mCurExecutionEntity, nullptr))
        running->EndExecute();
    SkillExecution::OnDestroy();
}

} // namespace paddock::inline Velmo::Combat

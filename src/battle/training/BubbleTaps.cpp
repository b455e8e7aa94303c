// The horse's side of a bubble: waiting for the tap, passing it on, and paying for it.

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/scene/BattleScene.h"
#include "battle/units/BattleExecution.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/RandomHelper.h"
#include "framework/overlays/ShowRewardComponent.h"
#include "model/tasks/Tasks.h"
#include "model/training/Bubbles.h"
#include "model/training/Training.h"

namespace paddock {
namespace {

constexpr float kAutoClickDelay = 1;
constexpr Vec2 kAboveHorse{0, 1};
constexpr float kTapEffectTime = 3;
constexpr char kExpEffect[] = "Experience";
constexpr float kExpEffectTime = 1.5f;

void ShowTapTarget(const Ref<BattleHorseObjectUnit>& view, bool isShown) {
    if (view && view->mHorseClickObject)
        view->mHorseClickObject->SetActive(isShown);
}

} // namespace

void BattleHorseObjectData::IsNeedClick() {
    mIsNeedClickBubble = true;
    // Restarted with each bubble, so the automatic tap comes a full kAutoClickDelay after it
    // appears.
    mIsNeedClickTimer = 0;
    // The setting acts as a probability: at 0.3 about three bubbles in ten tap themselves, at 0
    // none do.
    if (GameFunction::GetAutioClickTrainBehavior() > RandomHelper::RandomRange(0.0f, 1.0f))
        mIsNeedAutoClickBubble = true;
    ShowTapTarget(mBattleHorseObjectUnit, true);
    AudioManager::PlaySound("Sound/XunLian_ChuXianQiPao.wav");
}

void BattleHorseObjectData::CannotNeedClick() {
    mIsNeedClickBubble = false;
    ShowTapTarget(mBattleHorseObjectUnit, false);
}

void BattleHorseObjectData::ClickHorse(std::string_view) {
    // DeliverClick uses mCurAction unchecked, so both of its callers ask IsHaveExecuteAction
    // first.
    if (mIsNeedClickBubble && IsHaveExecuteAction())
        DeliverClick();
}

void BattleHorseObjectData::UpdateAutoClickHorse(float time) {
    // Time counts only while a bubble is up and either this bubble's draw or the general setting
    // allows automatic taps.
    if (!mIsNeedClickBubble || !(mIsNeedAutoClickBubble || BattleManager::IsAutoClickHorse()))
        return;

    mIsNeedClickTimer += time;
    // If the horse has no action once the second is over, the timer keeps its value and the tap
    // goes out on the first update that finds one.
    if (mIsNeedClickTimer >= kAutoClickDelay && IsHaveExecuteAction()) {
        DeliverClick();
        mIsNeedClickTimer = 0;
        mIsNeedAutoClickBubble = false;
    }
}

// Hand and automatic taps both pass through here, so both count towards the task and reach the
// action as the key "Click".
void BattleHorseObjectData::DeliverClick() {
    GameFunction::ExecTaskEvent(TaskType::TrainInteractionOnce);
    mCurAction->ChangeKey("Click");
    PlayEffectAbove("Synthesis", kTapEffectTime);
}

void BattleHorseObjectData::InteractEffect() {
    const auto& record = mTrainHorseInfo.second;
    // A horse without a record is paid for under the id 0.
    GameFunction::PayTrainBubble(record ? record->horseUID : 0);
    AddGoldEffect();
    PlayEffectAbove(kExpEffect, kExpEffectTime);
}

void BattleHorseObjectData::AddExpEffect() {
    PlayEffectAbove(kExpEffect, kExpEffectTime);
    AudioManager::PlaySound("Sound/XunLian_JingYanHuoDe.wav");
}

void BattleHorseObjectData::AddGoldEffect() {
    ShowRewardComponent::ShowGetGoldTrain(mPos);
}

void BattleHorseObjectData::PlayEffectAbove(std::string_view name, float lifetime) {
    BattleManager::Instance().mScene->PlayEffect(name, Vec2(mPos) + kAboveHorse, lifetime);
}

// Returns true on each call where one effect of the batch is due. With mNum 2, mTimer 0, interval
// 0.5 and calls of 0.25, the first and third return true, and the third also ends the batch.
bool BattleHorseObjectData::EffectBatch::Advance(float time, float interval) {
    if (!mIsStart)
        return false;

    mTimer -= time;
    const bool isDue = mTimer <= 0;
    if (isDue) {
        --mNum;
        // Restarts from the full interval, so a long frame yields one effect and its extra time is
        // dropped.
        mTimer = interval;
    }
    mIsStart = mNum > 0;
    return isDue;
}

} // namespace paddock

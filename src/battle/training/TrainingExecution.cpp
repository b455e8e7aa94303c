/*
 * Drives a horse's activity frame by frame, together with the one bubble it may raise.
 * BattleUpdate runs Begin on the first frame, then Tick and the bubble's state machine. A tapped
 * bubble goes from Waiting through Tapped, Reacting and Answering to Down, and an ignored one
 * straight to Down; both end in AfterBubble, where the derived class goes on.
 */
#include "battle/training/TrainingExecution.h"

#include "StaticData/StaticDataInterface.h"
#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/horses/BattleHorseObjectUnit.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/scene/BattleConfigData.h"
#include "battle/training/TrainingGround.h"
#include "engine/core/Log.h"

namespace paddock {
namespace {

constexpr float kAnswerShowTime = 1.5f;

/// Whether the time is up.
bool CountDown(float& timer, float time) {
    // Clamped so that the comparison with zero is exact: 0.5 less a frame of 0.75 gives 0, not
    // -0.25. A timer that starts at zero is up at once.
    timer = std::max(timer - time, 0.0f);
    return timer == 0;
}

} // namespace

float BubbleCoefficient() {
    return StaticDataInterface::Configs.GetFloatDataById("TrainBubblesProbabilityCoefficient");
}

void TrainingExecution::Init() {
    // The creator must be set before Init, as StartAction does, because Horse() and View() rest on
    // this pointer.
    mBattleHorseObjectData = mCreater.As<BattleHorseObjectData>();
    mWaitClickTimer = static_cast<float>(BattleConfigData::Instance()->mCommonHorseStatusCountDown);
}

void TrainingExecution::BattleUpdate(float time) {
    if (mIsFinish)
        return;
    // The flag is set before Begin runs, and the first frame's time is not counted.
    if (!std::exchange(mHasBegun, true)) {
        Begin();
        return;
    }
    Tick(time);
    UpdateBubble(time);
}

void TrainingExecution::RaiseBubble(HorseStatusType status) {
    Horse().IsNeedClick();
    View().ShowStatusBubble(status);
    mBubble = Bubble::Waiting;
}

void TrainingExecution::ClickBubble() {
    if (!IsBubbleWaiting())
        return;
    Log::Debug("ChangeKey ClickBubble ClickBubble");
    // Only notes the tap; the reaction starts at the next UpdateBubble. Further taps fail the test
    // above, so a bubble pays once.
    mBubble = Bubble::Tapped;
    Horse().CannotNeedClick();
}

void TrainingExecution::TimeOver() {
    if (!IsBubbleWaiting())
        return;
    // Lowered before AfterBubble, so that whatever it starts finds the bubble down.
    mBubble = Bubble::Down;
    Horse().CannotNeedClick();
    View().HideStatusBubble();
    AfterBubble(false);
}

void TrainingExecution::UpdateBubble(float time) {
    switch (mBubble) {
    case Bubble::Down:
        break;
    case Bubble::Waiting:
        if (IsCountingDown() && CountDown(mWaitClickTimer, time))
            TimeOver();
        break;
    case Bubble::Tapped:
        mReaction = StartReaction();
        mHorseStatusClickAnimTimer = mReaction.seconds;
        mBubble = Bubble::Reacting;
        break;
    case Bubble::Reacting:
        if (CountDown(mHorseStatusClickAnimTimer, time))
            Answer();
        break;
    case Bubble::Answering:
        if (CountDown(mHorseStatusClickAnimTimer, time))
            Pay();
        break;
    }
}

void TrainingExecution::Answer() {
    OnAnswer();
    View().ShowCommonStatusBubble(mReaction.answer, kAnswerShowTime);
    mBubble = Bubble::Answering;
    mHorseStatusClickAnimTimer = mReaction.pause;
    // Without a pause the horse is paid in the same frame instead of waiting for the next
    // countdown.
    if (mReaction.pause == 0)
        Pay();
}

void TrainingExecution::Pay() {
    mBubble = Bubble::Down;
    Horse().InteractEffect();
    AfterBubble(true);
}

void TrainingExecution::ReleaseHorse() {
    Horse().mHorseActionType = HorseActionType::Nothing;
    FinishExecution();
}

void TrainingExecution::PlayBeside(std::string_view effect, Vec2 offset, float lifetime,
                                   BattleObjectDirectionType facing) const {
    PlayAt(effect, Vec2(Horse().mPos) + offset, lifetime, facing);
}

void TrainingExecution::PlayAt(std::string_view effect, Vec2 position, float lifetime,
                               BattleObjectDirectionType facing) {
    // Captured by value, so the settings hold even if the effect is set up after this call has
    // returned.
    Ground().PlayEffect(effect, [=](BattleEffectObjectData& data) {
        data.SetPosWithOutZ(position);
        data.mNeedDisappearTime = lifetime;
        data.mCurDirection = facing;
    });
}

BattleHorseObjectData& TrainingExecution::Horse() const {
    return *mBattleHorseObjectData;
}

BattleHorseObjectUnit& TrainingExecution::View() const {
    return *Horse().mBattleHorseObjectUnit;
}

TrainingGround& TrainingExecution::Ground() {
    return BattleManager::Instance().Ground();
}

} // namespace paddock

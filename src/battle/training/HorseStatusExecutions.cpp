/*
 * Defines how a horse's statuses react when their bubble is tapped. StartReaction plays a tool
 * beside the horse and returns how long the reaction takes and, for some, the status that answers
 * it. Most tools are turned or placed by the side of the ground's centre on which the horse
 * stands. The sleep status also delays a sound and takes part in the tutorial, and one status
 * keeps an effect on the floor until it is answered.
 */
#include "battle/training/HorseStatusExecutions.h"

#include "battle/BattleManager.h"
#include "battle/horses/BattleHorseObjectData.h"
#include "battle/objects/BattleEffectObject.h"
#include "battle/training/TrainingGround.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "model/player/Guide.h"

namespace paddock {
namespace {

using enum BattleObjectDirectionType;

/// Tools stand this far from the horse, on the side that faces the middle of the ground.
constexpr float kToolDistance = 1.5f;
// Delay from the tool's appearance to its sound; it lies within the 1.3 seconds of the reaction.
constexpr float kGongSwingTime = 0.7f;
constexpr float kPuddleTime = 10;

} // namespace

bool HorseStatusExecution_Common::IsLeftOfCentre() const {
    // A horse exactly on the centre line counts as right of it.
    return Horse().mPos.x < Ground().mCentreObject->Position().x;
}

bool HorseStatusExecution_Sleep::IsCountingDown() const {
    // In the tutorial the bubble does not run out, since a step there waits for the tap.
    return !BattleManager::Instance().mIsGuideTrain;
}

void HorseStatusExecution_Sleep::ClickBubble() {
    BattleManager& manager = BattleManager::Instance();
    const bool isGuided = manager.mIsGuideTrain;
    // The exchange uses up the tutorial's request, so one request admits one tap and others are
    // ignored. Outside the tutorial the flag is neither read nor changed.
    if (isGuided && !std::exchange(manager.mIsGuideNeedClickBubble, false))
        return;

    // The tutorial ends its step by tapping every horse, so this bubble must be down before it is told.
    HorseStatusExecution_Common::ClickBubble();
    if (isGuided)
        Guide::Instance().FinishedCommand(GuideCommand::WaitClickBubble);
}

TrainingExecution::Reaction HorseStatusExecution_Sleep::StartReaction() {
    const bool isLeft = IsLeftOfCentre();
    // The sign points the offset at the middle: with the centre at x 5, a horse at 2 gets +1.5 and
    // one at 8 gets -1.5.
    PlayBeside("QiaoLuo", {isLeft ? kToolDistance : -kToolDistance, 1}, 1.5f, isLeft ? LEFT : RIGHT);
    mSoundTimer = kGongSwingTime;
    return {.seconds = 1.3f, .answer = HorseStatusType::FUCK};
}

void HorseStatusExecution_Sleep::Tick(float time) {
    // The timer is empty until a reaction starts and is emptied again on sounding, so the sound
    // plays once. With updates of 0.25 it goes 0.45, 0.2, -0.05 and sounds on the third.
    if (mSoundTimer && (*mSoundTimer -= time) <= 0) {
        mSoundTimer.reset();
        AudioManager::PlaySound("Sound/QiPao_QiaoLuo.mp3");
    }
}

TrainingExecution::Reaction HorseStatusExecution_Hungry::StartReaction() {
    AudioManager::PlaySound("Sound/QiPao_WeiShi.mp3");
    PlayBeside("Feed", {0.5f, 1}, 1.2f);
    // Leaves answer at its default, unlike the reactions that name a status.
    return {.seconds = 1};
}

TrainingExecution::Reaction HorseStatusExecution_Love::StartReaction() {
    // The directions are the reverse of those for the gong: a horse on the left gets RIGHT here.
    PlayBeside("ShootArrow", {0, 1.5f}, 1, IsLeftOfCentre() ? RIGHT : LEFT);
    return {.seconds = 0.7f, .answer = HorseStatusType::FUCK};
}

TrainingExecution::Reaction HorseStatusExecution_Roast::StartReaction() {
    PlayBeside("Barbecue", {0.2f, 1}, 1.2f, IsLeftOfCentre() ? LEFT : RIGHT);
    return {.seconds = 1};
}

void HorseStatusExecution_FangShui::Init() {
    HorseStatusExecution_Common::Init();
    // The position is copied now because the horse may have moved by the time the callback runs.
    // The execution may be gone by then too, hence the check on self; the puddle still gets its
    // place and its 10 seconds.
    Ground().PlayEffect("FangShui", [self = Ref(this), place = Horse().mPos](BattleEffectObjectData& puddle) {
        puddle.SetPos(place);
        puddle.mNeedDisappearTime = kPuddleTime;
        puddle.mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
        if (self)
            self->mEffectWater = &puddle;
    });
}

TrainingExecution::Reaction HorseStatusExecution_FangShui::StartReaction() {
    const bool isLeft = IsLeftOfCentre();
    PlayBeside("Horn", {isLeft ? kToolDistance : -kToolDistance, 0}, 1.6f, isLeft ? RIGHT : LEFT);
    return {.seconds = 2, .answer = HorseStatusType::SORRY};
}

void HorseStatusExecution_FangShui::OnAnswer() {
    // Cuts the puddle's time short when the answer comes. The pointer is empty until the callback
    // from Init has run.
    if (mEffectWater)
        mEffectWater->mNeedDisappearTime = 0;
}

} // namespace paddock

// What spurs a runner on: its talents, its changes of place and its cheers.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <numeric>

#include "battle/horses/BattleHorseObjectUnit.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioManager.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"

namespace paddock {

using enum AttributeType;

// The talents must be added before `DealRaceStartSkill`, or those that act at the start would not
// be there to fire.
void BattleRaceHorseObjectData::InitTalents() {
    Log::Debug("InitByRaceHorseInfo rInfo.talentInfos.Count === {}", mRaceHorseInfo->talentInfos.size());
    for (const TalentPtr& talent : mRaceHorseInfo->talentInfos)
        AddSkillById(talent->talentID, talent->talentLevel);
    DealRaceStartSkill();
}

void BattleRaceHorseObjectData::DealRaceStartSkill() {
    mEventComponent.CheckTriggerSkillList(EventTriggerBaseType::RaceInit, false);
}

void BattleRaceHorseObjectData::UpdateAlwaysSkill() {
    if (mIsDead || mIsHide)
        return;
    mEventComponent.CheckTriggerSkillList(EventTriggerBaseType::AnyTime);
    if (GetCurTrackComponent().mTrackType == TrackType::Line)
        mEventComponent.CheckTriggerSkillList(EventTriggerBaseType::InLineTrack);
}

// A smaller number is a better place: going from 3 to 2 fires `RankUp`, from 2 to 4 `RankDown`. A
// jump over several places fires one such event, followed by `RankChange`.
void BattleRaceHorseObjectData::UpdateRank(int rank) {
    if (rank == mCurRank)
        return;
    // The talents that these fire still see the old place.
    mEventComponent.TriggerEvent(mCurRank < rank ? EventTriggerBaseType::RankDown : EventTriggerBaseType::RankUp);
    mEventComponent.TriggerEvent(EventTriggerBaseType::RankChange);
    mCurRank = rank;
}

// Shuffles all the points and keeps the first few, so none is drawn twice. The race's own dice are
// used, so a meeting's bet gives the same cheers each time.
void BattleRaceHorseObjectData::DrawCheerPoints() {
    mZhuWeiPoint.resize(kTenths);
    std::iota(mZhuWeiPoint.begin(), mZhuWeiPoint.end(), 0);
    RaceManager::Instance().Dice().Shuffle(mZhuWeiPoint);
    // The clamp guards `resize`: a negative count would turn into a huge size, and one above
    // `kTenths` would append extra zeros.
    mZhuWeiPoint.resize(std::clamp(ToInt(Ability(MaxCheerNum)), 0, kTenths));
    Log::Debug("pString ==== {}", fmt::join(mZhuWeiPoint, "|"));
}

// Starts the cheers of runners that the player does not steer. The comparison is strict, so point
// 0 waits until the runner has made some progress. A point is spent once passed, even if
// `StartCheer` declines because a cheer is still running.
void BattleRaceHorseObjectData::UpdateTriggerCheer() {
    if (mIsPlayer || mZhuWeiPoint.empty())
        return;
    const float percent = GetCurRaceProgress() * 100;
    for (const int point : mZhuWeiPoint) {
        if (percent > static_cast<float>(point * kTenths) && !std::exchange(mZhuWeiTrigger.at(point), true))
            StartCheer();
    }
}

// Scene and view are both optional, so a race run unseen cheers with the same effect on speed. The
// event comes last, when the timer, the count and the dash already show the new cheer.
void BattleRaceHorseObjectData::StartCheer() {
    if (IsCheering() || !IsHaveCheerNum())
        return;

    if (const Ref<RaceScene> scene = RaceManager::Instance().Scene(); scene && mIsPlayer) {
        scene->StartBeginZhuWeiAnim();
        scene->FinishCheerLesson();
        AudioManager::PlaySound("Sound/BiSai_ZhuWei.mp3");
    }
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->ShowSpeedEffect();
    SetAbility(CurCheerTimer, Ability(MaxCheerTimer));
    ChangeAbility(CurCheerNum, -1);
    ChangeDash(Ability(CheerDashAdditionValue));
    mEventComponent.TriggerEvent(EventTriggerBaseType::Cheer);
}

void BattleRaceHorseObjectData::UpdateCheer(float time) {
    if (!IsCheering())
        return;
    ChangeAbility(CurCheerTimer, -time);
    if (Ability(CurCheerTimer) <= 0)
        EndCheer();
}

void BattleRaceHorseObjectData::EndCheer() {
    if (const Ref<RaceScene> scene = RaceManager::Instance().Scene(); scene && mIsPlayer)
        scene->StartEndZhuWeiAnim();
    // The last step may have taken the timer below zero: 0.01 left less a step of 0.02 gives
    // -0.01.
    SetAbility(CurCheerTimer, 0);
    // Takes back what `StartCheer` added; the two cancel out as long as the value is the same at
    // both ends of the cheer.
    ChangeDash(-Ability(CheerDashAdditionValue));
    if (mBattleHorseObjectUnit)
        mBattleHorseObjectUnit->HideSpeedEffect();
}

std::string BattleRaceHorseObjectData::GetCheerNumString() const {
    return fmt::format("{}/{}", Ability(CurCheerNum), Ability(MaxCheerNum));
}

float BattleRaceHorseObjectData::GetCurCheerTimerPercentage() const {
    return Share(Ability(CurCheerTimer), Ability(MaxCheerTimer));
}

} // namespace paddock

// The displays that lie over a race: gauges, the position bar, the buttons' states and the results.

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "battle/units/BattleSkillData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/TimeHelper.h"
#include "model/player/Guide.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/BattleRaceHorseObjectUnit.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/RaceScene.h"
#include "scenes/race/Trackside.h"
#include "widgets/HorseDisplay.h"
#include "widgets/Pictures.h"
#include "widgets/PlayRanking.h"

namespace paddock {
namespace {

/// The tutorial stops waiting for a cheer once so much of the race is run.
constexpr float kCheerLessonEnd = 0.9f;
constexpr float kCheerPanelSeconds = 0.5f;

constexpr float kBannerSeconds = 2;
constexpr float kBannerFadeSeconds = 0.2f;

// Changes x alone: y is kept, and z goes to 0.
void SetLocalX(Node& node, float x) {
    node.SetLocalPosition({x, node.LocalPosition().y, 0});
}

// Swells to 1.2 and settles at 1, in 0.3 seconds together. The sequence is returned so that a
// caller can lay further tweens over it.
Sequence Pop(Node& node) {
    return Sequence(node).Append(TweenScale(node, 1.2f, 0.1f)).Append(TweenScale(node, 1.0f, 0.2f));
}

std::string TestLine(const BattleRaceHorseObjectData& runner) {
    using enum AttributeType;
    const auto whole = [&](AttributeType key) { return ToInt(runner.Ability(key)); };
    return fmt::format("道:{}|名:{}|速:{}|加:{}|耐:{}|灵:{}|时:{}|体:{}/{}|", runner.mRaceRowId,
                       HorseRowOf(runner.mRaceHorseInfo->ID)->Name, whole(Speed), whole(Accelerate), whole(Endurance),
                       whole(Dexterous), runner.GetCurMoveSpeed(), whole(CurPower), whole(MaxPower));
}

} // namespace

void RaceScene::UpdatePlayerData(float time) {
    // Comes before the early return, because the signs follow the whole field even when no runner
    // is controlled.
    UpdatePositionSigns();
    BattleRaceHorseObjectData* runner = ControlledRunner();
    if (!runner)
        return;

    const float progress = runner->GetCurRaceProgress();
    mTextPlayerSpeed->SetText(runner->GetCurSpeedPaintString());
    mImagePlayerSpeedValue->SetFillAmount(runner->GetCurSpeedPercentage());
    mImagePlayerPowerValue->SetFillAmount(runner->GetCurPowerPercentage());
    mImagePlayerRaceLengthValue->SetFillAmount(progress);
    if (progress > kCheerLessonEnd)
        FinishCheerLesson();
    HoldForCheerLesson(*runner);

    UpdateUniqueSkillButton(*runner, time);
    UpdateCheerPanel(*runner);
    UpdateCrowd(*runner);
}

void RaceScene::UpdatePositionSigns() {
    const auto& runners = RaceManager::Instance().GetAllUnitList();
    // Signs and runners are paired by index. Spare signs are hidden, and a runner beyond the last
    // sign gets none. A progress of 0.25 puts a sign a quarter of `mRoadLength` along.
    for (size_t lane = 0; lane < mImagePositionSignList.size(); ++lane) {
        Node& sign = mImagePositionSignList[lane]->GetNode();
        sign.SetActive(lane < runners.size());
        if (lane < runners.size())
            SetLocalX(sign, runners[lane]->GetCurRaceProgress() * mRoadLength);
    }
}

void RaceScene::UpdateUniqueSkillButton(const BattleRaceHorseObjectData& runner, float time) {
    mUniqueSkillObject->SetActive(runner.IsHaveUniqueSkill());
    if (!runner.IsHaveUniqueSkill())
        return;

    const BattleSkillData& skill = *runner.mUniqueSkillData;
    // How much of the icon is covered: all of it when no uses are left, otherwise what remains of
    // the cooldown. A cooldown at 0.75 leaves a cover of 0.25, and a finished one leaves 0, which
    // the next step reads as ready.
    const float cover = skill.IsNotHaveCanUseNum() ? 1 : 1 - skill.GetCoolDownPct();
    mUniqueSkillCdValue->SetFillAmount(cover);
    // The pulse advances only while the skill is ready, so the glow later resumes from the value
    // at which it stopped.
    mCanvasGroupUniqueSkillCanUse->SetAlpha(cover == 0 ? PulseUniqueSkillGlow(time) : 0);
    mUniqueSkillCanUseNumObject->SetActive(skill.IsNeedPaintCanUseNum());
    mTextUniqueSkillCanUseNum->SetText(skill.GetCanUseNumString());
    // The icon is loaded once, on the first update with a unique skill. Showing another skill's
    // icon needs `mIsAlreadySetIcon` cleared first.
    if (!std::exchange(mIsAlreadySetIcon, true))
        ShowRaceSkillIcon(mUniqueSkillIcon, skill.mSkillId);
}

// Rises and falls between 0 and 1 at one unit a second. The direction turns only after a step has
// gone past an end, so the value may stand at 1.05 for a moment, which is why the result is
// clamped. One assignment serves both ends: above 1 it sets falling, at 0 or below it clears it.
float RaceScene::PulseUniqueSkillGlow(float time) {
    mUniqueSkillCanUseValue += mIsUniqueSkillGlowFalling ? -time : time;
    if (mUniqueSkillCanUseValue > 1 || mUniqueSkillCanUseValue <= 0)
        mIsUniqueSkillGlowFalling = mUniqueSkillCanUseValue > 1;
    return Clamp01(mUniqueSkillCanUseValue);
}

void RaceScene::HoldForCheerLesson(const BattleRaceHorseObjectData& runner) {
    const RaceManager& race = RaceManager::Instance();
    const bool asks = race.mIsNeedClickCheer && Guide::Instance().IsGuiding() &&
                      race.mCurRaceState == RaceState::RACING && runner.IsHaveCheerNum() && !runner.IsCheering();
    // The hold is replaced only when the answer changes, so a pause is taken once and not again on
    // every update. Assigning an empty `Hold` gives it up.
    if (asks != mCheerLessonHold.IsTaken())
        mCheerLessonHold = asks ? ScenePause::Take() : ScenePause::Hold();
}

void RaceScene::UpdateCheerPanel(const BattleRaceHorseObjectData& runner) {
    const bool isCheering = runner.IsCheering();
    // Exactly one of the three states is on: cheering, able to cheer, or out of cheers.
    mCanStartStateObject->SetActive(!isCheering && runner.IsHaveCheerNum());
    mCannotStartStateObject->SetActive(!isCheering && !runner.IsHaveCheerNum());
    mIsStartStateObject->SetActive(isCheering);
    mZhuWeiSkeletonGraphicObject->SetActive(isCheering);

    const std::string left = runner.GetCheerNumString();
    mTextZhuWeiNum1->SetText(left);
    mTextZhuWeiNum2->SetText(left);
    if (!isCheering)
        return;

    // The timer pops when its whole second changes, not on every update. The exchange stores the
    // new second while comparing it with the old one. StartBeginZhuWeiAnim sets the stored second
    // to 0, so the first number of the next cheer pops too.
    if (const int seconds = runner.GetCurCheerIntegerTimer(); std::exchange(mCurCheerIntegerTimer, seconds) != seconds)
        Pop(*mZhuWeiTimerObject);
    mTextZhuWeiTimer->SetNumber(mCurCheerIntegerTimer);
    mImageZhuWeiTimer->SetFillAmount(runner.GetCurCheerTimerPercentage());
}

void RaceScene::UpdateCrowd(const BattleRaceHorseObjectData& runner) {
    // Roused by the player's own cheer, or for as long as the camera is fixed on the finish.
    // Another runner's cheer does not count.
    if (mTrackside)
        mTrackside->SetRoused((runner.mIsPlayer && runner.IsCheering()) || mIsFixCameraToEndPoint);
}

void RaceScene::StartBeginZhuWeiAnim() {
    mCurCheerIntegerTimer = 0;
    // Stops a slide still under way, or the upward and downward tweens would both write the
    // panel's height.
    KillTweens(*mZhuWeiObject);
    TweenLocalMoveY(*mZhuWeiObject, mCheerPanelRise, kCheerPanelSeconds);
}

void RaceScene::StartEndZhuWeiAnim() {
    KillTweens(*mZhuWeiObject);
    TweenLocalMoveY(*mZhuWeiObject, 0, kCheerPanelSeconds);
}

void RaceScene::UpdateHorseRank(float time) {
    RaceManager& race = RaceManager::Instance();
    // Must come before the badges, which paint the `mCurRank` that this renews.
    race.RankRunners();
    for (const RunnerView& view : race.mRaceHorseList)
        view->ShowRank(view->mBattleRaceHorseObjectData->mCurRank, time);
}

void RaceScene::ShowRaceRanking(const BattleRaceHorseObjectData& runner, int rank) {
    const RaceManager& race = RaceManager::Instance();
    // Records stand in order of arrival, so rank 1 is at index 0. The runner's record has to be
    // added before this call, as `at` throws for a rank that has none.
    const RecordData& record = race.mRecordDataList.at(rank - 1);
    RaceHorseInfo& horse = *runner.mRaceHorseInfo;
    // Time and place are written into the horse's own info before the row is given that horse to
    // show.
    horse.useTime = record.mUseTime;
    horse.rankIndex = record.mRank;

    PlayRanking& row = *mPlayRankingList.at(rank - 1);
    Node& node = row.GetNode();
    node.SetActive(true);
    row.Init(horse, rank, race.mRaceModeType);
    // Slides to the overshoot in one second and back to rest in 0.3. ResetRaceRanking returns the
    // row to x 0, ready to slide in again.
    Sequence(node)
        .Append(TweenLocalMoveX(node, mRankingOvershootX, 1))
        .Append(TweenLocalMoveX(node, mRankingRestX, 0.3f));
}

void RaceScene::ResetRaceRanking() {
    for (const Ref<PlayRanking>& row : mPlayRankingList) {
        SetLocalX(row->GetNode(), 0);
        row->GetNode().SetActive(false);
    }
}

void RaceScene::ShowPlayerFinishRaceEffect(int rank) {
    Group& group = *mCanvasGroupPlayerFinishRaceObject;
    Node& banner = group.GetNode();
    banner.SetActive(true);
    banner.SetScale(0);
    group.SetAlpha(0);

    mTextFinishRank->SetNumber(rank);
    mImageFinishRank1->SetActive(rank == 1);
    mImageFinishRank2->SetActive(rank == 2);
    mImageFinishRank3->SetActive(rank == 3);
    // Every place outside 1 to 3 shares the fourth picture, so exactly one of the four is shown.
    mImageFinishRank4->SetActive(rank < 1 || rank > 3);
    // `Insert` counts from the start of the sequence. The fade-in therefore runs along with the
    // pop, while shrinking and fading out begin together at 2 seconds and end at 2.2.
    Pop(banner)
        .Insert(0, TweenFade(group, 1, kBannerFadeSeconds))
        .Insert(kBannerSeconds, TweenScale(banner, 0.0f, kBannerFadeSeconds))
        .Insert(kBannerSeconds, TweenFade(group, 0, kBannerFadeSeconds));
}

void RaceScene::ShowRaceResult() {
    const RecordData* record = RaceManager::Instance().GetPlayerRecordData();
    // A player who has not come home has no record, and the panel stays closed.
    if (!record)
        return;
    mRaceOverObject->SetActive(true);
    mTextRank->SetText(fmt::format("第{}名", record->mRank));
    mTextUseTime->SetText("用时:" + TimeHelper::ToTimeFormat(record->mUseTime));
}

void RaceScene::ShowTestUI() {
    mIsShowTest = true;
    mTestObject->SetActive(true);
}

void RaceScene::HideTestUI() {
    mIsShowTest = false;
    mTestObject->SetActive(false);
}

void RaceScene::UpdateTestUI() {
    if (!mIsShowTest)
        return;
    // Lines are filled in the order of the unit list; `at` throws if there are more runners than
    // lines.
    for (size_t lane = 0; const auto& runner : RaceManager::Instance().GetAllUnitList())
        mTextTestList.at(lane++)->SetText(TestLine(*runner));
}

} // namespace paddock

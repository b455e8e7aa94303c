/*
 * Shows one chapter's races as spots on a course and, for the selected race, either the best time
 * or the horse that would run it. InitUI sets up the chapter and picks a first race; from then on
 * a tap on a spot comes back through UpdateMatchRoadUI, which stores the selection and redraws
 * what depends on it. The selected level, HorseUID and signStrs are shared state: the power shown,
 * the power compared and the race opened are worked out from them. Starting goes through
 * CheckAndStart, which either leaves by ToRace or offers a boost whose dialog calls ToRace or
 * RefreshHorseItem later.
 */
#include "ui/competition/chapter/MatchDialog.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/player/Guide.h"
#include "model/races/ChapterRace.h"
#include "model/races/ChapterRaces.h"
#include "scenes/race/RaceManager.h"
#include "ui/competition/chapter/ChapterChooseHorseItem.h"
#include "ui/competition/chapter/Chapters.h"
#include "ui/competition/chapter/MatchAreaItem.h"
#include "widgets/Cells.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseRoadTag.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/Prices.h"
#include "widgets/RedDotRules.h"
#include "widgets/RoadView.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

constexpr float kBeat = 0.1f;
constexpr float kSpringSeconds = 0.4f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFadeSeconds = 0.2f;

/// The first race that is still to be won, or else the first of all.
int FirstOpenLevel(int chapterID) {
    const auto levels = StaticDataInterface::Chapter.GetChapter(chapterID);
    // Levels are tried in the order of the table, so with levels 1 and 2 passed and 3 open the
    // result is 3. With everything passed it falls back to the front level, and a chapter without
    // levels gives 0, which SelectedLevel then fails to find.
    for (const Static_Chapter_t* level : levels) {
        if (!Chapters::IsLevelPassed(chapterID, level->LevelId))
            return level->LevelId;
    }
    return levels.empty() ? 0 : levels.front()->LevelId;
}

// Formats the stored time and leaves the minutes out when they are zero: 75 seconds give 01分15秒,
// 45 give 45秒. A level without a record counts as 0 seconds and reads 00秒.
std::string BestTimeText(int levelID) {
    const auto record = UserModel::Instance().mChapterLevelInfos.Get(levelID);
    const int seconds = record ? record->useTime : 0;
    const int minutes = seconds / 60 % 60;
    return (minutes != 0 ? fmt::format("{:02}分", minutes) : "") + fmt::format("{:02}秒", seconds % 60);
}

} // namespace

REGISTER_CLASS(MatchDialog)

void MatchDialog::OnEnable() {
    // Asked again on each enable, so the dot follows changes made while the panel was hidden.
    mRedObj->SetActive(IsSomethingWaiting(RedType::Race));
}

void MatchDialog::Start() {
    Listen(Constant::MSG_NOTIFY_REFRESH_HORSEMOOD, [this] { mHorseItem1->RefreshMood(); });
}

// Must run before any button is handled: ButtonClick calls closeAction without testing it, and an
// empty std::function would throw. The order inside matters too, since the spots have to exist
// before UpdateMatchRoadUI lights one of them and before PlayFirstAnim scales them.
void MatchDialog::InitUI(int chapterID, std::function<void()> closeAction) {
    const UserModel& player = UserModel::Instance();
    mChapterID = chapterID;
    mCloseAction = std::move(closeAction);
    // The horse raced last is kept only while the player still owns it; otherwise the choice falls
    // to GetMaxFightPowerHorse.
    HorseUID =
        player.FindHorse(player.mLastRaceHorseUID) ? player.mLastRaceHorseUID : GameFunction::GetMaxFightPowerHorse();

    // Pages count from 1 and mLands from 0, so page 1 lights element 0. A page beyond the list
    // makes at() throw.
    mLands.at(Chapters::PageOf(chapterID) - 1)->SetActive(true);
    if (const Static_ChapterReward_t* row = StaticDataInterface::ChapterReward.GetDataByChapterID(chapterID))
        mNameTxt->SetText(row->ChapterName);
    AddSpots();
    UpdateMatchRoadUI(chapterID, FirstOpenLevel(chapterID));
    PlayFirstAnim();
}

void MatchDialog::AddSpots() {
    for (const Static_Chapter_t* level : StaticDataInterface::Chapter.GetChapter(mChapterID)) {
        Node& seat = matchPosParent->Child(level->SeatPoint);
        ClearCells(seat);
        const Ref<MatchAreaItem> spot = Instantiate(*mMatchAreaObj, &seat)->Get<MatchAreaItem>();
        // The size is read before the spot is stored, so names start at Level0 and follow the
        // order of creation, not the level's ID.
        spot->GetNode().SetName(fmt::format("Level{}", mTemp.size()));
        spot->Init(mChapterID, level->LevelId, [this](int chapter, int id) { UpdateMatchRoadUI(chapter, id); });
        mTemp.Set(level->LevelId, spot);
    }
}

// Plays the lower panel first and then the spots one after another. With five spots that is 0.1 s
// of waiting, 0.4 s of spring with the fade inside it, and five pops of 0.1 s, about one second in
// all.
void MatchDialog::PlayFirstAnim() {
    SetZeroPos();
    const Sequence opening =
        Sequence(*this)
            .AppendInterval(kBeat)
            .Append(TweenOffsetY(*mDownTranform, mEndTran->Offset().y, kSpringSeconds).SetEase(Ease::OutBack))
            .Join(TweenFade(*mDownCanvasG, 1, kFadeSeconds).SetEase(Ease::Linear));
    for (const auto& [levelID, spot] : mTemp) {
        // The scale drops to zero at once, while the pop is only queued, so a spot stays invisible
        // until its turn comes.
        spot->GetNode().SetScale(0);
        opening.Append(TweenScale(spot->GetNode(), 1, kBeat).SetEase(Ease::OutBack));
    }
}

void MatchDialog::SetZeroPos() {
    // Position and alpha are reset together because both opening animations only tween towards the
    // end state and rely on this start.
    mDownTranform->SetOffset(mStartTran->Offset());
    mDownCanvasG->SetAlpha(0);
}

void MatchDialog::PlayOpenAnim() {
    Sequence(*this)
        .Append(TweenOffset(*mDownTranform, mEndTran->Offset(), kSlideSeconds).SetEase(Ease::Linear))
        .AppendInterval(kBeat)
        .Append(TweenFade(*mDownCanvasG, 1, kFadeSeconds).SetEase(Ease::OutSine));
}

const Static_Chapter_t* MatchDialog::SelectedLevel() const {
    const Static_Chapter_t* level = StaticDataInterface::Chapter.GetChapter(mChapterID, mLevelID);
    if (!level)
        Log::Error("不存在的{}", mLevelID);
    return level;
}

// Also the callback of the spots. The old spot is looked up by mLevelID before that is
// overwritten, and reselecting the same race doesn't hide it first.
void MatchDialog::UpdateMatchRoadUI(int chapterID, int levelID) {
    if (const Ref<MatchAreaItem> previous = mTemp.Get(mLevelID); previous && mLevelID != levelID)
        previous->Hide();
    mChapterID = chapterID;
    mLevelID = levelID;
    // Reads the two IDs just stored, so it has to follow them. A level that isn't in the table
    // stops here, before At is asked for a spot that may not exist.
    const Static_Chapter_t* level = SelectedLevel();
    if (!level)
        return;

    mTemp.At(levelID)->Show();
    mFightTxt->SetText(GameFunction::GetScienceNumber(level->RecommendPower) + "+");
    ShowShortNumber(mGetOneRewardTxt, level->MaxRewardGold);
    ShowPrice(mGoldTxt, level->EntranceGold);
    // The tags must be stored before UpdateChangeHorseUI, since ShowHorse and HorsePower both read
    // signStrs and would otherwise judge the horse by the previous race's road.
    signStrs = mRoadView->Show(level->Field, level->TrackId);
    UpdateChangeHorseUI();
}

void MatchDialog::UpdateChangeHorseUI() {
    const bool isPassed = Chapters::IsLevelPassed(mChapterID, mLevelID);
    mPassObj->SetActive(isPassed);
    mNoPassObj->SetActive(!isPassed);
    // A passed race shows its time in place of the horse, so the horse widgets aren't refreshed
    // for it.
    if (isPassed)
        mPassTimeTxt->SetText(BestTimeText(mLevelID));
    else
        ShowHorse();
}

// Redraws everything that depends on the horse, and is called again after a change of horse or a
// boost. When HorseUID finds no horse, the talents and the boost button are hidden and the rest is
// skipped.
void MatchDialog::ShowHorse() {
    mHorseItem1->InitChooseMacth(HorseUID, signStrs, [this](std::int64_t uid) { ChooseHorse(uid); });
    const MyHorsePtr horse = UserModel::Instance().FindHorse(HorseUID);
    mAllTalents->SetActive(horse != nullptr);
    // The boost button is there only until a boost is bought, that is, while UpHorseMorale is
    // still 0.
    mUpFightPowerObj->SetActive(horse && ChapterRace::Current().UpHorseMorale == 0);
    if (!horse)
        return;

    ShowRoadTags(mHorseRoadTags, horse->ID, signStrs);
    if (!RoadTagsOf(horse->ID).empty())
        Guide::Instance().TriggerCommand(GuideCommand::HorseRoadTag);
    ShowTalents(mHorseTalentWidgets, horse->talentInfos);
    mReaminObj->SetActive(horse->talentInfos.empty());
}

void MatchDialog::ChooseHorse(std::int64_t uid) {
    HorseUID = uid;
    ApiHelper::UpdateRaceHorseUID(uid);
    ShowHorse();
}

std::int64_t MatchDialog::HorsePower(bool isRested) const {
    // Power depends on the road as well as the horse, so the same horse can have different values
    // for two races.
    return GameFunction::GetHorseFightPower(UserModel::Instance().FindHorse(HorseUID), isRested, signStrs);
}

void MatchDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "Start") {
        CheckAndStart();
    } else if (name == "upFightPower") {
        OfferBoost();
    } else if (name == "BigMap" || name == "close") {
        // The action runs before the node is destroyed, because the function object is a member of
        // this dialog.
        mCloseAction();
        GetNode().Destroy();
    }
}

// Turns the start button into one of three outcomes: a tip when the race can't start, the race
// itself, or the offer of a boost. With 5000 recommended, a horse of 4800 gets the offer, while
// one of 5000, or any horse already boosted, goes straight on.
void MatchDialog::CheckAndStart() {
    const Static_Chapter_t* level = SelectedLevel();
    if (!level)
        return;
    // The boost is offered before the race, so the screen asks first what the command would say.
    if (const Verdict verdict = GameFunction::CanStartHorseRace(mLevelID, HorseUID); !verdict.IsDone())
        DialogManager::AddTipDialog(verdict.tip);
    else if (ChapterRace::Current().UpHorseMorale != 0 || HorsePower(false) >= level->RecommendPower)
        ToRace();
    else
        OfferBoost();
}

void MatchDialog::OfferBoost() {
    // Both actions are kept by another dialog and may be called after this one is gone, hence
    // WhileAlive.
    const std::function<void()> toRace = WhileAlive([this] { ToRace(); });
    const std::function<void()> refresh = WhileAlive([this] { RefreshHorseItem(); });
    DialogManager::CreateDialog(Constant::StartMatchTipDialog,
                                {{"ToRace", toRace}, {"Refresh", refresh}, {"uid", HorseUID}});
}

void MatchDialog::RefreshHorseItem() {
    ShowHorse();
    if (!UserModel::Instance().FindHorse(HorseUID))
        return;
    const auto power = static_cast<float>(HorsePower(false));
    // Works back from the boosted power to the part the boost added: power 1250 with a morale of
    // 0.25 was 1000 before, so the tip says +250. The cast drops any fraction.
    const float gain = power - power / (1 + ChapterRace::Current().UpHorseMorale);
    DialogManager::AddTipDialog(fmt::format("战力<color=green>+{}</color>", static_cast<std::int64_t>(gain)));
}

void MatchDialog::ToRace() {
    // A second call after leaving has begun must not open the race twice.
    if (GetDestroy())
        return;
    // Checked again although CheckAndStart has done so: the boost dialog calls ToRace directly,
    // and the upFightPower button reaches that dialog without any check.
    if (const Verdict verdict = GameFunction::CanStartHorseRace(mLevelID, HorseUID); !verdict.IsDone())
        return DialogManager::AddTipDialog(verdict.tip);
    ApiHelper::UpdateRaceHorseUID(HorseUID);
    // The panel goes with its scene, so that the page is not bare while the cover closes.
    SetDestroy(true);
    AudioManager::StopBgMusic();
    RaceManager::Instance().OpenChapterRace(mLevelID, HorseUID);
}

} // namespace paddock

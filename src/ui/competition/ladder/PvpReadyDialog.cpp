#include <algorithm>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/RandomHelper.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/ladder/Ladder.h"
#include "model/ladder/LadderMatch.h"
#include "model/player/Guide.h"
#include "scenes/race/RaceManager.h"
#include "ui/competition/chapter/ChapterChooseHorseItem.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseRoadTag.h"
#include "widgets/HorseTalentWidget.h"
#include "widgets/RoadView.h"

namespace paddock {
namespace {

constexpr int kHurrySeconds = 10;
constexpr float kHurryPopSeconds = 0.2f;
constexpr Color kHurryColor = Color::Bytes(241, 58, 58);
constexpr float kReadyPopSeconds = 0.25f;
constexpr float kLongestEntryPause = 2;

} // namespace

/// One of the five seats of the ready room: a name, a score and whether that player is ready.
class PvpReadyItem final : public Component {
public:
    void Init(const PvpPlayerInfo& player) {
        mReadyId = player.ID;
        mNameTxt->SetText(player.nickName);
        mScoreTxt->SetNumber(player.pvpScore);
        mSignObj->SetActive(player.ID == Constant::Pvp_Match_MySelf_ID);
        EngineHelper::UpdateSprite(player.isReady ? mHaveReadyStatePath : mNoHaveReadyStatePath, mReadyStateImg, true);
    }

    /// 1 ready, 0 waiting. Becoming ready pops the state, so that the rivals are seen to come in one by one.
    void SetState(int state) {
        EngineHelper::UpdateSprite(state == 1 ? mHaveReadyStatePath : mNoHaveReadyStatePath, mReadyStateImg, true);
        if (state != 1)
            return;
        Node& mark = mReadyStateImg->GetNode();
        mark.SetScale(0);
        TweenScale(mark, 1, kReadyPopSeconds).SetEase(Ease::OutBack);
    }

    int ReadyId() const { return mReadyId; }

private:
    Ref<Text> mNameTxt;
    Ref<Text> mScoreTxt;
    Ref<Image> mReadyStateImg;
    Ref<Node> mSignObj;
    int mReadyId = -1;
    std::string mNoHaveReadyStatePath;
    std::string mHaveReadyStatePath;

    DESCRIBE(PvpReadyItem, Component, mNameTxt, mScoreTxt, mReadyStateImg, mSignObj, mNoHaveReadyStatePath,
             mHaveReadyStatePath)
};

REGISTER_CLASS(PvpReadyItem)

/// The ready room of a ladder match: the five players, the road, and the player's horse, which may be changed until
/// the player is ready. The rivals get ready one by one; when all are, the race begins, and when the countdown ends
/// first the player is sent back to the ladder's home.
///
/// The room is not hidden under the horse chooser, so that its rivals and its countdown run on while the player
/// chooses; when it times out it closes the chooser with it.
class PvpReadyDialog final : public BaseDialog {
public:
    int ReadyDownTimer() const { return readyDownTimer; }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "readyGame")
            Ready();
        else if (name == "readyMaskBtn")
            DialogManager::AddTipDialog(GameFunction::CanPvpOnWarMyHorse(HorseUID).tip);
    }

    /// Takes over what the chooser had left. The room kept counting meanwhile, so the chooser can only bring the end
    /// nearer, never put it off.
    void RefreshTime(int seconds) {
        readyDownTimer = std::min(readyDownTimer, seconds);
        ShowTime();
    }

private:
    void Start() override {
        mIsEntryGame = false;
        mReadyDownTimer = readyDownTimer = GameFunction::GetPvpReadyTime();
        ShowTime();
        StartScheduler([this] { CountDown(); }, 1);
        ShowPlayers();
        HorseUID = GameFunction::GetMaxFightPowerHorseByMood();
        DrawRoad();
        mHorseItem->SetReadyClock([this] { return readyDownTimer; }, [this](int seconds) { RefreshTime(seconds); });
        UpdateChangeHorseUI(HorseUID);
        if (HorseUID != 0)
            ApiHelper::PvpOnWarMyHorse(HorseUID);
    }

    /// The seats in the order the match drew them, so the player sits anywhere among the five.
    void ShowPlayers() {
        const auto [soonest, latest] = GameFunction::GetPvpRivalReadySeconds();
        for (const Ref<PvpReadyItem>& row : mPvpReadyItems)
            row->GetNode().SetActive(false);
        int row = 0;
        for (const auto& [id, player] : LadderMatch::Current().mPvpPlayerInfos) {
            if (row == std::ssize(mPvpReadyItems))
                break;
            mPvpReadyItems[row]->GetNode().SetActive(true);
            mPvpReadyItems[row]->Init(*player);
            InvokeDelay<int>([this](int index) { CommonReady(index); },
                             static_cast<float>(RandomHelper::RandomRange(soonest, latest)), row);
            ++row;
        }
    }

    /// A rival's wait is over; the player's own seat waits for the button.
    void CommonReady(int row) {
        const int playerID = mPvpReadyItems[row]->ReadyId();
        if (playerID == Constant::Pvp_Match_MySelf_ID || mIsTimedOut)
            return;
        ApiHelper::StartReayPvp(playerID, [this, row](int code, bool isAllReady) {
            if (code != ResultCode::kDone)
                return;
            mPvpReadyItems[row]->SetState(1);
            if (isAllReady)
                EntryGame();
        });
    }

    void DrawRoad() {
        LadderMatch& match = LadderMatch::Current();
        match.DrawPvpRoad();
        signStrs = mRoadView->Show(match.mHorsePvpFiledID, match.mHorsePvpTrackID);
    }

    void UpdateChangeHorseUI(std::int64_t uid) {
        HorseUID = uid;
        mHorseItem->InitChooseMacth(uid, signStrs, [this](std::int64_t chosen) { ChooseHorse(chosen); });
        JudgeTalent();
    }

    void ChooseHorse(std::int64_t uid) {
        HorseUID = uid;
        JudgeTalent();
        ApiHelper::PvpOnWarMyHorse(uid);
    }

    void JudgeTalent() {
        const MyHorsePtr horse = UserModel::Instance().FindHorse(HorseUID);
        mAllTalents->SetActive(horse != nullptr);
        if (!horse)
            return;
        ShowRoadTags(mHorseRoadTags, horse->ID, signStrs);
        if (!RoadTagsOf(horse->ID).empty())
            Guide::Instance().TriggerCommand(GuideCommand::HorseRoadTag);
        ShowTalents(mHorseTalentWidgets, horse->talentInfos);
        mReaminObj->SetActive(horse->talentInfos.empty());
    }

    void Ready() {
        ApiHelper::StartReayPvp(Constant::Pvp_Match_MySelf_ID, [this](int code, bool isAllReady) {
            if (code != ResultCode::kDone)
                return;
            ShowReady();
            if (isAllReady)
                EntryGame();
        });
    }

    void ShowReady() {
        mToReadyObj->SetActive(false);
        mHaveReadyObj->SetActive(true);
        const auto mine = std::ranges::find(mPvpReadyItems, Constant::Pvp_Match_MySelf_ID,
                                            [](const Ref<PvpReadyItem>& row) { return row->ReadyId(); });
        if (mine == mPvpReadyItems.end())
            return Log::Error("当前中不存在本人的ID?????");
        (*mine)->SetState(1);
        mClickZeDangObj->SetActive(true);
    }

    void CountDown() {
        if (mIsEntryGame)
            return;
        --readyDownTimer;
        ShowTime();
    }

    void ShowTime() {
        mDowntimeFill->SetFillAmount(static_cast<float>(readyDownTimer) / static_cast<float>(mReadyDownTimer));
        mDownTimeTxt->SetNumber(std::max(readyDownTimer, 0));
        if (readyDownTimer <= kHurrySeconds) {
            mDownTimeTxt->GetNode().SetScale(0);
            TweenScale(mDownTimeTxt->GetNode(), 1, kHurryPopSeconds);
            mDownTimeTxt->SetColor(kHurryColor);
        }
        if (readyDownTimer <= 0)
            TimeUp();
    }

    /// Runs once, whichever of the room's clock and the chooser's reaches the end first.
    void TimeUp() {
        if (mIsEntryGame || mIsTimedOut)
            return;
        if (LadderMatch::Current().PvpIsAllReay())
            return EntryGame();
        mIsTimedOut = true;
        if (DialogManager::IsDialogExist(Constant::StableDialog))
            DialogManager::DestroyDialog(Constant::StableDialog);
        // Said in a box over the ladder's home, which stays until the player has read it.
        DialogManager::AddPopDialog("倒计时结束未进行准备强制退出");
        DialogManager::CreateDialog(Constant::HorsePvpDialog);
        Close();
    }

    void EntryGame() {
        if (mIsEntryGame || mIsTimedOut)
            return;
        mIsEntryGame = true;
        StartSchedulerOnce(
            [this] {
                Close();
                RaceManager& race = RaceManager::Instance();
                race.mRaceModeType = RaceModeType::PVP;
                race.OpenRaceScene();
            },
            RandomHelper::RandomRange(0.0f, kLongestEntryPause));
    }

    std::vector<Ref<PvpReadyItem>> mPvpReadyItems;
    Ref<Text> mDownTimeTxt;
    Ref<Image> mDowntimeFill;
    Ref<Node> mToReadyObj, mHaveReadyObj;
    Ref<RoadView> mRoadView;
    Ref<ChapterChooseHorseItem> mHorseItem;
    std::vector<Ref<HorseRoadTag>> mHorseRoadTags;
    Ref<Node> mAllTalents;
    std::vector<Ref<HorseTalentWidget>> mHorseTalentWidgets;
    Ref<Node> mReaminObj;
    Ref<Node> mClickZeDangObj;

    std::int64_t HorseUID = -1;
    std::vector<std::string> signStrs;
    int mReadyDownTimer = 1;
    bool mIsEntryGame = false;
    bool mIsTimedOut = false;
    int readyDownTimer = 0;

    DESCRIBE(PvpReadyDialog, BaseDialog, mPvpReadyItems, mDownTimeTxt, mDowntimeFill, mToReadyObj, mHaveReadyObj,
             mRoadView, mHorseItem, mHorseRoadTags, mAllTalents, mHorseTalentWidgets, mReaminObj, mClickZeDangObj,
             ButtonClick)
};

REGISTER_CLASS(PvpReadyDialog)

} // namespace paddock

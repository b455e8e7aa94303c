/*
 * Runs the ladder's home screen, with the player's standing, the ticket and season clocks that
 * tick each second, and a timed search for rivals. FindPlayer checks for a horse, permission and a
 * ticket, with an advert as the way to a missing ticket, and then BeginSearch starts a random
 * delay. When it ends, EndSearch issues the match command and opens the ready dialog on success.
 * mDoingFind blocks the other buttons during the search, and the search numbers keep a stale timer
 * from starting a match.
 */
#include <fmt/format.h>

#include "StaticData/NicknameUtil.h"
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/RandomHelper.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/ladder/Ladder.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "model/tasks/TaskInfo.h"
#include "services/ads/DataConstant.h"
#include "ui/competition/ladder/RankBadge.h"

namespace paddock {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kBeat = 0.1f;
constexpr float kShortestSearch = 1;
constexpr float kLongestSearch = 5;
constexpr char kSearchingTip[] = "正在匹配对手";

// The cast cuts the fraction, so 3.9 seconds still read as 3.
std::string SearchText(float seconds) {
    return fmt::format("正在寻找对手....{}秒", static_cast<int>(seconds));
}

/// The first reached step whose reward is still to be taken and has something in it, or "".
std::string PendingRankReward() {
    for (const auto& [rankID, isTaken] : UserModel::Instance().mPvpRankLevelRewards) {
        // Passes over steps already taken, IDs missing from the table and steps with an empty
        // reward, so no dialog opens with nothing to give.
        if (isTaken)
            continue;
        const Static_Rank_t* rank = StaticDataInterface::PvpRank.GetPvpRankLevel(rankID);
        if (rank && !RankReward(*rank).empty())
            return rankID;
    }
    return "";
}

} // namespace

/// The ladder's home: the player's nickname, rank and score, the tickets and the season, and the search for four
/// rivals that leads to the ready room.
class HorsePvpDialog final : public BaseDialog {
public:
    /// The nickname, given on the first visit, and the first step reward that waits to be taken.
    void BeforeInit() {
        UserModel& player = UserModel::Instance();
        if (player.mNickName.empty())
            ApiHelper::SetNickName(NicknameUtil::GetRandomNickname(RandomHelper::RandomRange(0, 2)));
        // Comes after the naming above, so that a name given on a first visit is the one
        // displayed.
        RefreshName();
        mChangeNameObj->SetActive(GameFunction::CanSetNickName().IsDone());
        if (const std::string rankID = PendingRankReward(); !rankID.empty())
            DialogManager::CreateDialog(Constant::PvpRankRewardDialog, {{"pvplevelId", rankID}});
    }

    void Init() {
        RefreshName();
        ShowRankBadge(PlayerRank(), mRangBgIconImg, mRankNameImg, mRankCountImg);
        mRankStoreTxt->SetNumber(UserModel::Instance().mPvpScore);
        ShowSearching(false);
        // The cap is read once and must be set before RefreshTicket, which compares against it;
        // with 0 the countdown would never show.
        mMaxPvpTickerCount = GameFunction::GetPvpTicketCap();
        RefreshTicket();
        StartScheduler([this] { RefreshTicket(); }, 1);
    }

    void RefreshName() { mNameTxt->SetText(UserModel::Instance().mNickName); }

    void RefreshTicket() {
        const UserModel& player = UserModel::Instance();
        const std::int64_t tickets = player.GetPropCount(Constant::Pvp_Ticket_ID);
        mChallengeTicketTxt->SetText(fmt::format("{}/{}", tickets, mMaxPvpTickerCount));
        // The countdown is visible only below the cap: with a cap of 5, 3 tickets show it and 5
        // hide it.
        mDownTimerTxt->GetNode().SetActive(tickets < mMaxPvpTickerCount);
        mDownTimerTxt->SetText(Utils::GetTimeMS(player.mPvpTicketDownTime) + "后恢复一次");
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        // Tested ahead of the search gate, since cancelling is the one action allowed during a
        // search. While mDoingFind is set, every other name, Close included, only brings up the
        // tip.
        if (name == "CancleFind")
            return CancelFind();
        if (mDoingFind)
            return DialogManager::AddTipDialog(kSearchingTip);
        if (name == "FindPlayer")
            FindPlayer();
        else if (name == "AddTicket")
            DialogManager::CreateDialog(
                Constant::PvpAddTicketDialog,
                {{"refreshTicket", std::function<void()>(WhileAlive([this] { RefreshTicket(); }))}});
        else if (name == "ChangeName" && UserModel::Instance().mChangeNickNameTimes <= 1)
            DialogManager::CreateDialog(Constant::ChangeNameDialog,
                                        {{"refreshName", std::function<void()>(WhileAlive([this] { BeforeInit(); }))}});
        else if (name == "RankMsg")
            DialogManager::CreateDialog(Constant::PvpMsgDialog);
        else if (name == "RankReward")
            DialogManager::CreateDialog(Constant::PvpAllRewardDialog);
        else if (name == "Close")
            Close();
    }

    /// A developer's hook, which does nothing here.
    void AddScoreGM() {}

private:
    void Start() override {
        // May name the player and open the reward dialog before the rest of the screen is filled
        // in.
        BeforeInit();
        Init();
        PlayOpenAnim();
        RefreshSeason();
        StartScheduler([this] { RefreshSeason(); }, 1);
    }

    void FrameTick() override {
        BaseDialog::FrameTick();
        // The clock advances only during a search, and BeginSearch sets it back to 0.
        if (!mDoingFind)
            return;
        mFindTime += DeltaTime();
        mFindRemainTxt->SetText(SearchText(mFindTime));
    }

    void RefreshSeason() { mDownSessionTimeTxt->SetText(SeasonLine()); }

    void PlayOpenAnim() {
        // Everything is hidden first and then brought in by steps: the content, the tip and the
        // lower part together, a short pause, and the message group. That takes 0.2 + 0.2 + 0.1 +
        // 0.2, or 0.7 seconds.
        for (const Ref<Node>& group : {mContentTran, mTipTran, mDownTran})
            group->SetScale(0);
        mMsgCanvasGroup->SetAlpha(0);
        Sequence(*this)
            .Append(TweenScale(*mContentTran, 1, kPopSeconds).SetEase(Ease::OutBack))
            .Append(TweenScale(*mTipTran, 1, kPopSeconds).SetEase(Ease::Linear))
            .Join(TweenScale(*mDownTran, 1, kPopSeconds).SetEase(Ease::Linear))
            .AppendInterval(kBeat)
            .Append(TweenFade(*mMsgCanvasGroup, 1, kFadeSeconds).SetEase(Ease::Linear));
    }

    // The order of the checks decides what the player hears: no horse comes first, then the
    // general verdict, and only then the ticket. With a ticket in hand the search begins at once;
    // without one, an advert is offered if that extra can still be had.
    void FindPlayer() {
        const UserModel& player = UserModel::Instance();
        if (player.mMyHorseInfos.empty())
            return AskToBuyHorse();
        // The search runs before the match starts, so the screen asks first what the command would say.
        if (const Verdict verdict = GameFunction::CanStartMatchPvp(); !verdict.IsDone())
            return DialogManager::AddTipDialog(verdict.tip);
        if (player.GetPropCount(Constant::Pvp_Ticket_ID) > 0)
            return BeginSearch();
        // Asked before the offer, so the player isn't invited to watch an advert that can't bring
        // a ticket.
        if (const Verdict verdict = GameFunction::CanPayExtra(PaidExtra::LadderTicket, true); !verdict.IsDone())
            return DialogManager::AddTipDialog(verdict.tip);
        DialogManager::AddPopDialog("挑战票不足？是否观看广告获一次挑战机会", WhileAlive([this] { WatchForTicket(); }),
                                    [] {});
    }

    void AskToBuyHorse() {
        DialogManager::AddPopDialog("当前没有马匹是否前去马场进行买马？", WhileAlive([this] {
                                        GameFunction::JumpScene(TaskType::XiangMaOnce, 1);
                                        Close();
                                    }),
                                    [] {});
    }

    void WatchForTicket() {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_PVP_Add_Ticket, WhileAlive([this] {
                                       // A local captured by reference: this works only because
                                       // AddPvpTicketByAds is expected to answer before it
                                       // returns. If it answered later, the flag would still be
                                       // false when tested and the reference would dangle.
                                       bool isGranted = false;
                                       ApiHelper::AddPvpTicketByAds([this, &isGranted](int code) {
                                           isGranted = code == ResultCode::kDone;
                                           if (isGranted)
                                               RefreshTicket();
                                       });
                                       if (!isGranted)
                                           return;
                                       // FindPlayer's look at the horses was made before the
                                       // advert, so it is repeated here before the search starts.
                                       if (UserModel::Instance().mMyHorseInfos.empty())
                                           AskToBuyHorse();
                                       else
                                           BeginSearch();
                                   }));
    }

    void BeginSearch() {
        // Drops a delay that is still pending and clears its handle in one step, so two timers
        // can't run side by side.
        RemoveScheduler(std::exchange(mSearchDelay, kNoScheduler));
        ShowSearching(true);
        mDoingFind = true;
        mFindTime = 0;
        mFindRemainTxt->SetText(SearchText(0));
        // The number is captured by the timer and tells this search from later ones. Counting
        // starts at 1, so it never equals the initial mIssuedSearch of 0.
        const int search = ++mSearchCount;
        mSearchDelay = StartSchedulerOnce([this, search] { EndSearch(search); },
                                          RandomHelper::RandomRange(kShortestSearch, kLongestSearch));
    }

    /// Each search issues the start command at most once, and a cancelled one never does.
    void EndSearch(int search) {
        // The timer has fired, so its handle is spent and mustn't be left for CancelFind to
        // remove.
        mSearchDelay = kNoScheduler;
        // Three cases end here: a cancelled search, a timer of an older one and a repeated call.
        // If search 1 is cancelled and search 2 is running, a late call for 1 fails because 1 is
        // not the current count.
        if (!mDoingFind || search != mSearchCount || search == mIssuedSearch)
            return;
        // Recorded before the command goes out, so that a call arriving during it is already
        // turned away.
        mIssuedSearch = search;
        ApiHelper::StartMatchPvp(WhileAlive([this](int code) {
            // This screen stays behind the ready dialog and closes only when that dialog's
            // callback runs.
            if (code == ResultCode::kDone)
                DialogManager::CreateDialog(Constant::PvpReadyDialog, {}, WhileAlive([this](bool) { Close(); }));
        }));
    }

    // Clears the flag as well as the timer, so that EndSearch would refuse even if it were still
    // called.
    void CancelFind() {
        ShowSearching(false);
        mDoingFind = false;
        RemoveScheduler(std::exchange(mSearchDelay, kNoScheduler));
    }

    // Switches two opposite sets of controls, so exactly one of them is active at a time.
    void ShowSearching(bool isSearching) {
        for (const Ref<Node>& control : mNoStartFindObjs)
            control->SetActive(!isSearching);
        for (const Ref<Node>& control : mDoingFindObjs)
            control->SetActive(isSearching);
    }

    Ref<Text> mDownTimerTxt;
    Ref<Node> mContentTran, mTipTran, mDownTran;
    Ref<Group> mMsgCanvasGroup;
    Ref<Text> mDownSessionTimeTxt;
    Ref<Node> mChangeNameObj;
    Ref<Text> mNameTxt;
    Ref<Image> mRangBgIconImg, mRankNameImg, mRankCountImg;
    Ref<Text> mRankStoreTxt;
    Ref<Text> mChallengeTicketTxt;
    Ref<Text> mFindRemainTxt;
    std::vector<Ref<Node>> mNoStartFindObjs, mDoingFindObjs;

    int mMaxPvpTickerCount = 0;
    bool mDoingFind = false;
    float mFindTime = 0;
    // The handle of the pending delay, or kNoScheduler when none is running.
    std::int64_t mSearchDelay = kNoScheduler;
    int mSearchCount = 0;
    // The number of the last search that issued the start command.
    int mIssuedSearch = 0;

    DESCRIBE(HorsePvpDialog, BaseDialog, mDownTimerTxt, mContentTran, mTipTran, mDownTran, mMsgCanvasGroup,
             mDownSessionTimeTxt, mChangeNameObj, mNameTxt, mRangBgIconImg, mRankNameImg, mRankCountImg, mRankStoreTxt,
             mChallengeTicketTxt, mFindRemainTxt, mNoStartFindObjs, mDoingFindObjs, ButtonClick, AddScoreGM)
};

REGISTER_CLASS(HorsePvpDialog)

} // namespace paddock

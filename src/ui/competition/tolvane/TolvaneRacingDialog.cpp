/*
 * Runs the entry screen of the duel, its rules panel and its panel for gaining tickets. The entry
 * screen reads the level and the tickets from UserModel, redraws the tickets once a second, and
 * opens the horse chooser when a match may start and a ticket is held. An advert can supply a
 * missing ticket, from the entry screen or from the ticket panel, which calls back through
 * "refreshTicket" so that the screen beneath shows the new count.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/horses/Aptitude.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "model/tolvane/Tolvane.h"
#include "services/ads/DataConstant.h"
#include "services/time/WorldTimeManager.h"
#include "widgets/Answers.h"
#include "widgets/Pictures.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kPauseSeconds = 0.1f;

std::int64_t Tickets() {
    return UserModel::Instance().GetPropCount(Constant::TolvaneSaiMa_Ticket_ID);
}

std::int64_t TicketCap() {
    return GameFunction::GetTolvaneTicketCap();
}

bool IsTimeKnown() {
    return WorldTimeManager::Instance()->IsWorldTimeSafe();
}

} // namespace

/// The home of the duel: the level to beat, its opponent's strength and reward, and the tickets that a match takes.
/// It stays open beneath the match, and fills itself again when it is shown once more.
class TolvaneRacingDialog final : public BaseDialog {
public:
    // Runs on Start and on each return after a disable, so it has to cope with what an earlier run
    // left behind.
    void Init() {
        PlayOpening();
        // The old timer goes before a new one may start, otherwise each return to the screen would
        // add another redraw per second. The exchange also clears the handle, so the early return
        // below leaves no stale one.
        RemoveScheduler(std::exchange(mRefresh, kNoScheduler));
        const Static_TolvaneChapter_t* level =
            StaticDataInterface::TolvaneChapter.GetTolvaneChapter(UserModel::Instance().mTolvaneSaiMaLevelID);
        mIsPassLevel = level == nullptr;
        mPassedObj->SetActive(mIsPassLevel);
        // Once every level is won there is no challenge to describe, only the title.
        mNameTxt->GetNode().SetActive(!mIsPassLevel);
        mMsgGroup->GetNode().SetActive(!mIsPassLevel);
        if (!level) {
            mLevelTxt->SetText("全部通关");
            mTicketTxt->SetText(fmt::format("{}/{}", Tickets(), TicketCap()));
            // No timer is started on this path, so a note left visible by an earlier run would
            // stay if it were not hidden here.
            for (const Ref<Node>& note : {mDownTimeObj, mNoTimeObj, mNoTicketObj})
                note->SetActive(false);
            return;
        }
        mLevelTxt->SetText(fmt::format("第{}场", level->ChapterId));
        mNameTxt->SetText(level->Name);
        // The opponent's horses by the score that the player's line-up adds up.
        mFlairTxt->SetText(GameFunction::GetScienceNumber(GameFunction::GetTolvaneRivalStrength(*level)));
        ShowReward(*level);
        ShowTickets();
        mRefresh = StartScheduler([this] { ShowTickets(); }, 1);
    }

    // A name that matches no branch plays the click sound and does nothing else.
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "CloseBtn")
            Close();
        else if (name == "StartTolvane")
            StartTolvane();
        else if (name == "TolvaneMsg")
            DialogManager::CreateDialog(Constant::TolvaneMsgDialog);
        else if (name == "AddTicket")
            DialogManager::CreateDialog(
                Constant::TolvaneAddTicketDialog,
                {{"refreshTicket", std::function<void()>(WhileAlive([this] { ShowTickets(); }))}});
    }

private:
    void Start() override { Init(); }

    // The flag is set by OnDisable, so an enable with no disable before it leaves the filling to
    // Start and the opening is not played twice.
    void OnEnable() override {
        if (std::exchange(mIsDisable, false))
            Init();
    }

    void OnDisable() override { mIsDisable = true; }

    // The amount is a list in text form, of which the first number is shown, so the row must hold
    // at least one. A reward id without a prop hides the whole reward.
    void ShowReward(const Static_TolvaneChapter_t& level) {
        const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(level.RewardID);
        mRewardObj->SetActive(prop != nullptr);
        if (!prop)
            return;
        mRewardTxt->SetText(GameFunction::GetScienceNumber(Utils::ParseList<std::int64_t>(level.RewardNum).at(0)));
        ShowSmallPropIcon(mRewardImg, *prop);
    }

    // Called at the first fill, by the timer and after a ticket is gained, so it works out every
    // note afresh. With 2 of 5 tickets it writes "2/5" and shows the countdown; at the cap or
    // above it the countdown is hidden.
    void ShowTickets() {
        const UserModel& player = UserModel::Instance();
        mDownTimeTxt->SetText(Utils::GetTimeMS(player.mTolvaneSaimaTicketDownTime) + " 后恢复1次");
        mTicketTxt->SetText(fmt::format("{}/{}", Tickets(), TicketCap()));
        mDownTimeObj->SetActive(Tickets() < TicketCap());
        mNoTimeObj->SetActive(!IsTimeKnown());
        // All three conditions must hold: with the time unknown the other note is shown instead,
        // and while an advert is left StartTolvane can still offer one.
        mNoTicketObj->SetActive(IsTimeKnown() && Tickets() == 0 && !IsAdvertLeft());
    }

    static bool IsAdvertLeft() { return GameFunction::GetExtraPayment(PaidExtra::TolvaneTicket) != ExtraPayment::None; }

    // Hides the parts, then brings them in over 0.7 seconds: 0.2 for the content, 0.2 for the tip
    // and the bottom together, 0.1 of pause and 0.2 for the message group.
    void PlayOpening() {
        for (const Ref<Node>& part : {mContentTran, mTipTran, mBottomTran})
            part->SetScale(0);
        mMsgGroup->SetAlpha(0);
        // A sequence still running from an earlier opening would go on driving the same nodes
        // against the new one.
        mSequence.Kill();
        const Sequence opening(*this);
        opening.Append(TweenScale(*mContentTran, 1, kGrowSeconds).SetEase(Ease::OutBack));
        opening.Append(TweenScale(*mTipTran, 1, kGrowSeconds).SetEase(Ease::Linear));
        opening.Join(TweenScale(*mBottomTran, 1, kGrowSeconds).SetEase(Ease::Linear));
        opening.AppendInterval(kPauseSeconds);
        opening.Append(TweenFade(*mMsgGroup, 1, kGrowSeconds).SetEase(Ease::Linear));
        mSequence = opening;
    }

    // The first check that applies ends the method: a refusal by the match, then a held ticket,
    // then a refusal of the advert. The advert is therefore offered when the match could start and
    // no ticket is held.
    void StartTolvane() {
        // The team is chosen before the match starts, so the screen asks first what the match would say.
        if (const Verdict verdict = TolvaneMatch::CanStartTolvane(); !verdict.IsDone())
            return DialogManager::AddTipDialog(verdict.tip);
        // The ticket is not taken here; this step just lets the player go on to the chooser.
        if (Tickets() > 0)
            return DialogManager::CreateDialog(Constant::TolvaneChooseHorseDialog);
        if (const Verdict verdict = GameFunction::CanPayExtra(PaidExtra::TolvaneTicket, true); !verdict.IsDone())
            return DialogManager::AddTipDialog(verdict.tip);
        DialogManager::AddPopDialog("挑战票不足？是否观看广告获一次挑战机会", WhileAlive([this] { TicketByAdvert(); }),
                                    [] {});
    }

    // The ticket is requested when the advert reports back, and the chooser opens when that
    // request is done, so a refused request leaves the player on this screen.
    void TicketByAdvert() {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_Tolvane_Add_Ticket, WhileAlive([this] {
                                       ApiHelper::AddTolvaneTicketByAds(IfDone([this] {
                                           ShowTickets();
                                           DialogManager::CreateDialog(Constant::TolvaneChooseHorseDialog);
                                       }));
                                   }));
    }

    Ref<Text> mLevelTxt;
    Ref<Text> mNameTxt;
    Ref<Text> mFlairTxt;
    Ref<Node> mRewardObj;
    Ref<Text> mRewardTxt;
    Ref<Image> mRewardImg;
    Ref<Text> mTicketTxt;
    Ref<Node> mDownTimeObj;
    Ref<Text> mDownTimeTxt;
    /// Shown once every level is won.
    Ref<Node> mPassedObj;
    /// Shown while the world's time is not yet known, when no match can begin.
    Ref<Node> mNoTimeObj;
    /// Shown when no ticket is held and today's adverts for one are spent.
    Ref<Node> mNoTicketObj;
    Ref<Node> mContentTran;
    Ref<Node> mTipTran;
    Ref<Node> mBottomTran;
    Ref<Group> mMsgGroup;

    // Kept so that PlayOpening can stop the last opening before it starts the next.
    Tween mSequence;
    // Handle of the one-second ticket timer, or kNoScheduler when none was started.
    std::int64_t mRefresh = kNoScheduler;
    // True from a disable until the next enable, which refills the screen.
    bool mIsDisable = false;
    bool mIsPassLevel = false;

    DESCRIBE(TolvaneRacingDialog, BaseDialog, mLevelTxt, mNameTxt, mFlairTxt, mRewardObj, mRewardTxt, mRewardImg,
             mTicketTxt, mDownTimeObj, mDownTimeTxt, mPassedObj, mNoTimeObj, mNoTicketObj, mContentTran, mTipTran,
             mBottomTran, mMsgGroup, ButtonClick)
};

/// The rules of the duel.
class TolvaneMsgDialog final : public BaseDialog {
public:
    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        Close();
    }

    DESCRIBE(TolvaneMsgDialog, BaseDialog, ButtonClick)
};

/// The tickets held and the time to the next, with an advert for one more. "refreshTicket": std::function<void()>.
class TolvaneAddTicketDialog final : public BaseDialog {
public:
    void CloseBtnClick() {
        AudioManager::PlayDefaultClickSound();
        Close();
    }

    /// The panel goes at once; the ticket comes when the advert has been watched.
    void AddTicketBtnClick() {
        AudioManager::PlayDefaultClickSound();
        // Checked before anything closes, so a player at the day's limit gets the tip and keeps
        // the panel.
        if (GameFunction::GetExtraPayment(PaidExtra::TolvaneTicket) == ExtraPayment::None)
            return DialogManager::AddTipDialog("今日恢复次数已达上限");
        // Taken out while the dialog still exists. It can be empty, which is why it is tested
        // before the call.
        const auto refresh = GetParameter<std::function<void()>>("refreshTicket");
        // The callbacks hold the function and not this dialog, because Close below does not wait
        // for the advert.
        GameFunction::ShowRewardAd(DataConstant::AdPosition_Tolvane_Add_Ticket, [refresh] {
            ApiHelper::AddTolvaneTicketByAds(IfDone([refresh] {
                if (refresh)
                    refresh();
            }));
        });
        Close();
    }

private:
    void Start() override {
        Refresh();
        // A full stock has no countdown to follow, so the timer is started for a shortage alone.
        // Once started it goes on after the cap is reached, and Refresh then swaps the countdown
        // for the full mark.
        if (Tickets() < TicketCap())
            StartScheduler([this] { Refresh(); }, 1);
    }

    // Exactly one of the countdown and the full mark is switched on: 4 of 5 tickets shows the
    // countdown, 5 of 5 the full mark.
    void Refresh() {
        const bool isShort = Tickets() < TicketCap();
        mDownTimeTxt->SetText(Utils::GetTimeMS(UserModel::Instance().mTolvaneSaimaTicketDownTime));
        mDownTimeObj->SetActive(isShort);
        mFullObj->SetActive(!isShort);
        mCountTxt->SetText(fmt::format("{}/{}", Tickets(), TicketCap()));
    }

    Ref<Text> mCountTxt;
    Ref<Node> mDownTimeObj;
    Ref<Text> mDownTimeTxt;
    Ref<Node> mFullObj;

    DESCRIBE(TolvaneAddTicketDialog, BaseDialog, mCountTxt, mDownTimeObj, mDownTimeTxt, mFullObj, CloseBtnClick,
             AddTicketBtnClick)
};

REGISTER_CLASS(TolvaneRacingDialog)
REGISTER_CLASS(TolvaneMsgDialog)
REGISTER_CLASS(TolvaneAddTicketDialog)

} // namespace paddock

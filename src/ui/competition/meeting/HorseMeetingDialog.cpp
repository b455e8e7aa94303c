/*
 * Shows the day's meeting count and the wait, and starts a meeting that leads on to the bet
 * screen. Init draws everything once and then has UpdateTime redraw the state every second, so the
 * panels follow the player's down time without any input. Button names arrive in ButtonClick,
 * which closes the dialog, skips the wait or starts a meeting. Skipping and starting both ask
 * GameFunction for a verdict first, then go through ApiHelper, and redraw from the player's data
 * in the callback.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/meeting/Meeting.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "services/time/WorldTimeManager.h"
#include "widgets/Answers.h"

namespace paddock {

/// The gate of the horse meeting: how many meetings are left today, the wait for the next, and the way in, by the
/// day's count or by an advert once that is spent.
class HorseMeetingDialog final : public BaseDialog {
public:
    void Init() {
        // Read before ShowMeetingsLeft, which uses it as the second number: two left of three
        // reads as "2/3". It is not read again while the dialog is open.
        mGuessCount = GameFunction::GetHorseMeetingsPerDay();
        UpdateTime();
        // The direct call above fills the panels at once; without it they would keep their
        // laid-out state until the first tick.
        StartScheduler([this] { UpdateTime(); }, 1);
        ShowMeetingsLeft();
        PlayEntrance();
    }

    /// Which of the way in, the wait and the day's end shows; the wait reads as minutes and seconds.
    void UpdateTime() {
        const UserModel& player = UserModel::Instance();
        const bool isTimeKnown = WorldTimeManager::Instance()->IsWorldTimeSafe();
        // The day is over when the count is spent and no extra payment is on offer either. With
        // none left but an advert still available this stays false, so the start button remains
        // and StartMeeting can offer the advert.
        const bool isDayOver = GameFunction::GetHorseMeetingsLeftToday() <= 0 &&
                               GameFunction::GetExtraPayment(PaidExtra::MeetingEntry) == ExtraPayment::None;
        const bool isWaiting = player.mHorseMeetingDownTime > 0;
        mGuessTime->SetText(Utils::GetTimeMS(player.mHorseMeetingDownTime));
        // These six lines pick one state in a fixed order: unknown time hides all the rest, then
        // the day's end, then the wait, then the way in. With the time known, meetings left and 90
        // seconds to wait, the wait and its advert button show and the start button and hint do
        // not.
        mNoTimeObj->SetActive(!isTimeKnown);
        mNumberCount->SetActive(isTimeKnown && isDayOver);
        mWaitObj->SetActive(isTimeKnown && !isDayOver && isWaiting);
        mMeetingAdsButton->SetActive(isTimeKnown && !isDayOver && isWaiting);
        mMeetingStartButton->SetActive(isTimeKnown && !isDayOver && !isWaiting);
        mHintObj->SetActive(isTimeKnown && !isDayOver && !isWaiting);
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Close")
            Close();
        else if (name == "AdsStart")
            SkipTheWait();
        else if (name == "Start")
            StartMeeting();
    }

private:
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kFadeSeconds = 1.5f;
    // Twice kGrowSeconds, so the fade starts as the tip and flag finish growing: the board takes 0
    // to 0.3 seconds, the tip and flag 0.3 to 0.6, and the fade 0.6 to 2.1. Change the two
    // together.
    static constexpr float kFadeDelay = 0.6f;

    void Start() override { Init(); }

    void PlayEntrance() {
        TweenScaleY(*mBoardRect, 1, kGrowSeconds);
        TweenScale(*mTipRect, 1, kGrowSeconds).SetDelay(kGrowSeconds);
        TweenScaleY(*mFlagRect, 1, kGrowSeconds).SetDelay(kGrowSeconds);
        TweenFade(*mFadeGroup, 1, kFadeSeconds).SetDelay(kFadeDelay);
    }

    void ShowMeetingsLeft() {
        mGuessNumber->SetText(fmt::format("{}/{}", GameFunction::GetHorseMeetingsLeftToday(), mGuessCount));
    }

    // The verdict is asked for before the advert is shown, so the player does not watch one for a
    // skip that would be refused. The callback holds this dialog, which may be closed while the
    // advert plays, hence WhileAlive.
    void SkipTheWait() {
        if (const Verdict verdict = GameFunction::CanHorseMeetingSkipDownTime(); !verdict.IsDone())
            return DialogManager::AddTipDialog(verdict.tip);
        GameFunction::ShowRewardAd(DataConstant::AdPosition_Guessing_Skip_Wait, WhileAlive([this] {
                                       ApiHelper::HorseMeetingSkipDownTime(IfDone([this] { UpdateTime(); }));
                                   }));
    }

    // Tries the day's count first and turns to an advert when that is refused. The first refusal's
    // tip is dropped; the player sees a tip only if the advert way is refused too. Otherwise a
    // prompt asks before the advert is played.
    void StartMeeting() {
        if (GameFunction::CanStartHorseMeeting(false).IsDone())
            return ApiHelper::StartHorseMeeting(IfDone([this] { OpenBet({}); }));
        if (const Verdict byAdvert = GameFunction::CanStartHorseMeeting(true); !byAdvert.IsDone())
            return DialogManager::AddTipDialog(byAdvert.tip);
        DialogManager::AddPopDialog("参与次数不足,是否观看广告获一次参与次数?", WhileAlive([this] { StartByAdvert(); }),
                                    [] {});
    }

    void StartByAdvert() {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_Guessing_Skip_Wait, WhileAlive([this] {
                                       ApiHelper::StartHorseMeetingByAds(
                                           IfDone([this] { OpenBet({{"isAdsEntry", true}}); }));
                                   }));
    }

    // The bet screen tests whether "isAdsEntry" is present, not what it holds, so an entry from
    // the day's count passes no parameters at all rather than false. The count and panels are
    // redrawn because the meeting has been started by now.
    void OpenBet(Parameters parameters) {
        DialogManager::CreateDialog(Constant::HorseMeetingInfoDialog, std::move(parameters));
        ShowMeetingsLeft();
        UpdateTime();
    }

    Ref<Node> mMeetingStartButton;
    Ref<Node> mMeetingAdsButton;
    Ref<Text> mGuessTime;
    /// The wait, with its advert.
    Ref<Node> mWaitObj;
    Ref<Node> mHintObj;
    Ref<Text> mGuessNumber;
    Ref<Node> mNumberCount;
    /// Shown while the world's time is not yet known, when no meeting can begin.
    Ref<Node> mNoTimeObj;
    Ref<Node> mTipRect;
    Ref<Node> mBoardRect;
    Ref<Node> mFlagRect;
    Ref<Group> mFadeGroup;

    std::int64_t mGuessCount = 0;

    DESCRIBE(HorseMeetingDialog, BaseDialog, mMeetingStartButton, mMeetingAdsButton, mGuessTime, mWaitObj, mHintObj,
             mGuessNumber, mNumberCount, mNoTimeObj, mTipRect, mBoardRect, mFlagRect, mFadeGroup, ButtonClick)
};

REGISTER_CLASS(HorseMeetingDialog)

} // namespace paddock

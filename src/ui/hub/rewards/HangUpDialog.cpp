#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/player/PaidExtras.h"
#include "model/rewards/Rewards.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "ui/hub/rewards/Payout.h"
#include "widgets/Answers.h"
#include "widgets/Prices.h"
#include "widgets/Progress.h"

namespace paddock {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

/// From so much idle time on, a single claim first offers the double one.
constexpr int kWorthDoubling = kHour;

std::int64_t IdleTime() {
    return UserModel::Instance().mOnHookCumulativeTime;
}

/// Tells the player when it is too early: the double claim's advert comes before the claim.
bool MayClaim() {
    const Verdict verdict = GameFunction::CanReceiveOnHookReward();
    if (!verdict.IsDone())
        DialogManager::AddTipDialog(verdict.tip);
    return verdict.IsDone();
}

} // namespace

/// The gold that the farm has earned by itself, to be claimed as it is or doubled by an advert.
class HangUpDialog final : public BaseDialog {
    void Start() override {
        mMaxOnHookTime = GameFunction::GetOnHookMaxTime();
        mMsgTxt->SetText(fmt::format("*最多累计离线{}小时奖励*", mMaxOnHookTime / kHour));
        ShowTime(IdleTime());
        StartScheduler([this] { ShowTime(mOffTime + 1); }, 1);
    }

    void ShowTime(std::int64_t seconds) {
        mOffTime = std::min(seconds, mMaxOnHookTime);
        mTimeTxt->SetText(Utils::GetTimeHMS(mOffTime));
        ShowShare(mFill, mOffTime, mMaxOnHookTime);
        ShowShortNumber(mGoldTxt, GameFunction::GetOnHookGoldReward(mOffTime).count);
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "CloseBtn")
            Close();
        else if (name == "SingleBtn" && MayClaim())
            ClaimOrOfferDouble();
        else if (name == "DoubleBtn" && MayClaim())
            ClaimDouble(this);
    }

    void ClaimOrOfferDouble() {
        const Ref<HangUpDialog> dialog = this;
        if (IdleTime() < kWorthDoubling)
            return Claim(dialog, kPlainReward);
        DialogManager::AddPopDialog(
            "当前奖励较多，是否观看广告双倍领取？", [dialog] { ClaimDouble(dialog); },
            [dialog] { Claim(dialog, kPlainReward); });
    }

    static void ClaimDouble(Ref<HangUpDialog> dialog) {
        GameFunction::ShowRewardAd(DataConstant::AdPosition_AdHangUpDoubleReward,
                                   [dialog] { Claim(dialog, kAdvertReward); });
    }

    // A watched advert pays even if the dialog has gone meanwhile.
    static void Claim(Ref<HangUpDialog> dialog, int multiple) {
        ApiHelper::RececiveOnHookReward(multiple, IfDone([dialog](const GoodsList& goods) {
                                            if (dialog)
                                                dialog->StartSchedulerOnce([dialog] { dialog->ShowTime(IdleTime()); },
                                                                           1);
                                            CelebratePayout(goods, dialog ? dialog->mHost : nullptr);
                                        }));
    }

    Ref<Text> mGoldTxt;
    Ref<Text> mTimeTxt;
    Ref<Text> mMsgTxt;
    Ref<Image> mFill;
    Ref<Animator> mHost;

    /// The idle time shown and its cap, in seconds.
    std::int64_t mOffTime = 0;
    std::int64_t mMaxOnHookTime = 0;

    DESCRIBE(HangUpDialog, BaseDialog, mGoldTxt, mTimeTxt, mMsgTxt, mFill, mHost, ButtonClick)
};

REGISTER_CLASS(HangUpDialog)

} // namespace paddock

/*
 * Shows how much gold the bag holds and how long it will stay, and hands the gold over after an
 * advert. The countdown is read from the player's model each second, so the dialog keeps no clock
 * of its own. On "receive" the base class closes the dialog before the claim is made, and the
 * reward dialog opens only when the claim succeeds.
 */
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/rewards/Rewards.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "ui/hub/offers/OfferDialog.h"
#include "widgets/Answers.h"
#include "widgets/Prices.h"

namespace paddock {

/// Offers the gold of the bag that drifts over the farm.
class AdsRewardDialog final : public OfferDialog {
    void Start() override {
        ShowShortNumber(mGoldTxt, GameFunction::GetAdsGoldReward().count);
        ShowTimeLeft();
        StartScheduler([this] { ShowTimeLeft(); }, 1);
        DataAnalyticsManager::OnRewardVideoButtonShow(DataConstant::AdPosition_Main_AdBoxReward);
    }

    /// Once the bag has left, the countdown is that of its return.
    void ShowTimeLeft() {
        const UserModel& player = UserModel::Instance();
        mDownTime->SetText(Utils::GetTimeMS(player.mAdsBoxStatus == AdsBoxStatus::Appear ? player.mAdsBoxDownTime : 0));
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "close")
            Close();
        else if (name == "receive")
            CloseAfterAdvert(DataConstant::AdPosition_Main_AdBoxReward, Receive);
    }

    // Static because it can run after the dialog has gone, so it has no `this` to rely on. The
    // message makes AdsRewardButton hide its node at once, without the one-second fade that its
    // own refresh would use.
    static void Receive() {
        ApiHelper::ReceiveAdsBox(IfDone([](const GoodsList& goods) {
            GameFunction::OpenRewardDialog(goods);
            MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_ADS_BUTTON_HIDE);
        }));
    }

    Ref<Text> mGoldTxt;
    Ref<Text> mDownTime;

    DESCRIBE(AdsRewardDialog, OfferDialog, mGoldTxt, mDownTime, ButtonClick)
};

REGISTER_CLASS(AdsRewardDialog)

} // namespace paddock

#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/rewards/Rewards.h"
#include "services/ads/DataConstant.h"
#include "ui/hub/offers/RandomMoveCtrl.h"
#include "widgets/Prices.h"

namespace paddock {

/// The bag of gold that drifts over the farm now and then, and is had for an advert.
class AdsRewardButton final : public BaseDialog {
    static constexpr float kFadeSeconds = 1;

    void Start() override {
        Listen(Constant::MSG_NOTIFY_ADS_BUTTON_HIDE, [this] { mAdsObj->SetActive(false); });
        Refresh();
        StartScheduler([this] { Refresh(); }, 1);
    }

    void Refresh() {
        ShowShortNumber(mAdsBoxGold, GameFunction::GetAdsGoldReward().count);
        const bool isOffered = UserModel::Instance().mAdsBoxStatus == AdsBoxStatus::Appear;
        if (isOffered != mMoveCtrl->IsMoving())
            Fade(isOffered);
        if (isOffered) {
            mAdsObj->SetActive(true);
            mMoveCtrl->StartMove();
        } else {
            mMoveCtrl->StopMove();
        }
    }

    /// Its way in and out can lie in plain view, where it must neither pop up nor stay within reach.
    void Fade(bool isOffered) {
        Group& face = mAdsObj->GetOrAdd<Group>();
        face.SetTakesInput(isOffered);
        TweenFade(face, isOffered ? 1 : 0, kFadeSeconds);
    }

    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        DialogManager::CreateDialog(Constant::AdsRewardDialog,
                                    {{"AdPosition", DataConstant::AdPosition_Main_AdBoxReward}});
    }

    Ref<Text> mAdsBoxGold;
    Ref<Node> mAdsObj;
    Ref<RandomMoveCtrl> mMoveCtrl;

    DESCRIBE(AdsRewardButton, BaseDialog, mAdsBoxGold, mAdsObj, mMoveCtrl, ButtonClick)
};

REGISTER_CLASS(AdsRewardButton)

} // namespace paddock

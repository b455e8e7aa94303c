/*
 * Shows a single reward horse with the play time it needs, and lets the player claim or inspect
 * it. Start fixes the required time and the horse; Refresh then runs every second and redraws what
 * depends on UserModel. A successful claim celebrates, tells the rest of the game through
 * MessageManager and closes the dialog.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/horses/RewardHorses.h"
#include "model/rewards/Rewards.h"
#include "ui/hub/rewards/Payout.h"
#include "widgets/Answers.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Progress.h"

namespace paddock {

/// The horse that is given once, for time played.
class OnlineRewardsDialog final : public BaseDialog {
    static std::string RewardID() { return GameFunction::GetActiveOnLineRewardHorse(); }

    void Start() override {
        // Must be set before the first Refresh: with the initial 0, any play time would count as
        // enough and the button would look ready.
        _OnLineTime = GameFunction::GetActiveOnLineRewardTime();
        mTargetTxt->SetText("/ " + Utils::GetTimeHMS(_OnLineTime));
        // Without a horse for this id, the icon, name and badge are left untouched, while the time
        // and the button still work.
        if (const HorsePtr horse = GameFunction::GetRewardHorseInfo(RewardID())) {
            mHorseIcon->InitHorseIcon(horse);
            mHorseName->SetText(HorseKindName(horse->ID));
            ShowQualityBadge(mHorseQuality, horse->ID);
        }
        Refresh();
        StartScheduler([this] { Refresh(); }, 1);
    }

    void Refresh() {
        const UserModel& player = UserModel::Instance();
        // Index into both sprite lists, which therefore need two entries each, as at() throws
        // beyond the end. With 3600 seconds required, 3599 gives 0 and 3600 gives 1.
        const size_t look = player.mActiveOnLineTime >= _OnLineTime ? 1 : 0;
        _RewardCondition->SetText(Utils::GetTimeHMS(player.mActiveOnLineTime));
        ShowShare(_RewardSchedule, player.mActiveOnLineTime, _OnLineTime);
        _ReceiveButton->SetSprite(_ButtonSprites.at(look));
        _ReceiveButtonBG->SetSprite(_ButtonBGSprites.at(look));
        // Once the horse has been received, the parent of the button's background is hidden and
        // the received mark takes its place.
        _ReceiveButtonBG->GetNode().Parent()->SetActive(!player.mActiveOnLineRewardIsReceived);
        _AlreadyReceiveButton->SetActive(player.mActiveOnLineRewardIsReceived);
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Close")
            Close();
        else if (name == "Receive")
            Receive();
        else if (name == "horseInfo")
            PreviewReward({GoodsType::Horse, RewardID(), 1});
    }

    void Receive() {
        // There is no test of the time here, although the button may be tapped while it still has
        // the waiting look; the claim's verdict decides, and the callback handles success.
        ApiHelper::ReceiveActiveOnLineReward(IfDone([this](const GoodsList& goods) {
            // No host is passed, so only the reward dialog and the confetti appear. The confetti
            // is not part of this screen and outlasts the Close below.
            CelebratePayout(goods);
            // The hub takes this screen's entry away.
            MessageManager::Instance().EmitMessage(Constant::MSG_MOTIFY_REFRESH_UNLOCK);
            Close();
        }));
    }

    Ref<HorseIconWidget> mHorseIcon;
    Ref<Text> mHorseName;
    Ref<Image> mHorseQuality;
    Ref<Text> mTargetTxt;
    Ref<Image> _RewardSchedule;
    Ref<Text> _RewardCondition;
    Ref<Image> _ReceiveButton;
    Ref<Image> _ReceiveButtonBG;
    Ref<Node> _AlreadyReceiveButton;

    /// The look while the wait lasts, then the look once it is over.
    std::vector<SpritePtr> _ButtonSprites;
    // In the same order as _ButtonSprites, since one index picks from both.
    std::vector<SpritePtr> _ButtonBGSprites;

    /// The seconds of play that earn the horse.
    std::int64_t _OnLineTime = 0;

    DESCRIBE(OnlineRewardsDialog, BaseDialog, mHorseIcon, mHorseName, mHorseQuality, mTargetTxt, _RewardSchedule,
             _RewardCondition, _ReceiveButton, _ReceiveButtonBG, _AlreadyReceiveButton, _ButtonSprites,
             _ButtonBGSprites, ButtonClick)
};

REGISTER_CLASS(OnlineRewardsDialog)

} // namespace paddock

/*
 * Draws the state of training on the hub and sends the player's presses on to the training model.
 * Each tick first drops a held speed-up if something covers the hub, then redraws the run, its
 * countdown and its energy, and last the bubble of waiting events. The main button changes its
 * meaning with that state: it hurries a recorded run, opens the choice of horses, or offers
 * another run when none are left. Results are not passed back to the widgets, since the next tick
 * reads them from the model.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "model/GameHooks.h"
#include "model/UserModel.h"
#include "model/player/Guide.h"
#include "model/player/Unlocks.h"
#include "model/screens/Navigation.h"
#include "model/training/TrainEvents.h"
#include "model/training/Training.h"
#include "model/training/TrainingPace.h"
#include "services/ads/DataConstant.h"

namespace paddock {

namespace {

/// From this account level on the player is taken to know that the button can be held.
constexpr int kHoldHintEndLevel = 4;

// A run counts as recorded while it has horses, even once its countdown has reached 0.
// IsCountingDown is the narrower test, for actions that need time left to shorten.
bool IsRunRecorded() {
    return !UserModel::Instance().mTrainHorseInfos.empty();
}

bool IsCountingDown() {
    return IsRunRecorded() && UserModel::Instance().mTrainDownTime > 0;
}

// The two calls belong together: the first sets the held flag that ShowSpeed reads for the light
// and the effect, the second asks for the training speed itself. A release puts the speed back to
// 1.
void HoldSpeedUp(bool isHeld) {
    TrainingPace::Current().HoldSpeedUp(isHeld);
    ApiHelper::TrainAddSpeed(isHeld ? ApiHelper::kTrainHeldSpeed : 1);
}

// Opens one event per click, the first active one in the map's order, and marks that one as shown.
// Inactive events are passed over, and with no active one nothing happens.
void OpenFirstActiveEvent() {
    for (const auto& [eventUID, event] : UserModel::Instance().mTrainEventInfos) {
        if (event->isActive) {
            DialogManager::CreateDialog(Constant::TrainEventDialog, {{"eventID", eventUID}});
            return ApiHelper::UpdateTrainEventInfoShow(eventUID);
        }
    }
}

// Switches the parent rather than the text, so whatever surrounds the words appears and disappears
// with them.
void ShowWithParent(const Ref<Text>& text, bool isShown, const std::string& words) {
    text->GetNode().Parent()->SetActive(isShown);
    text->SetText(words);
}

} // namespace

/// The training controls on the hub: the button that starts a run and hurries it while held, the runs left, the
/// countdown and the bubble of waiting events. It keeps no state, and redraws from the player's every frame.
class TainMainUICtr final : public BaseDialog {
public:
    // The start button and "endUpSpeed" are the two ends of one hold: the first may raise the
    // speed, the second lowers it.
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "StartTrainBtn")
            Press();
        else if (name == "endUpSpeed")
            HoldSpeedUp(false);
        else if (name == "AddTip")
            DialogManager::AddTipDialog("已处于加速中");
        else if (name == "trainEvent")
            OpenFirstActiveEvent();
        else if (name == "MultTrainBtn" && IsCountingDown())
            GameFunction::OpenAdsTipUI(Constant::Ads_Tip_Tittle_TrainSpeed,
                                       DataConstant::AdPosition_MultTrain_MultTrainBtn,
                                       ApiHelper::QuicklyCompleteTrainHorses);
    }

    /// The tutorial waits for a click, and the real button acts before there is one, so a plain copy stands in.
    void StartGuideEvent(std::string_view event) {
        if (event == "startGuide")
            mGuideTempButton->SetActive(true);
    }

    /// Asks for one more run, and answers whether it was granted.
    static bool RefreshTicket(bool isAds) {
        // The callback writes to this local by reference and the result is read straight after the
        // call, so the method relies on AddTrainTimes answering before it returns.
        bool isGranted = false;
        ApiHelper::AddTrainTimes(isAds, [&](int code) { isGranted = code == ResultCode::kDone; });
        if (isGranted)
            DialogManager::AddTipDialog("恢复训练次数");
        return isGranted;
    }

private:
    void Start() override {
        // The unlock is looked up once here and again on each account level message, so Redraw can
        // use the stored flag every frame.
        const auto refreshUnlock = [this] { mIsUnlockSkipTrain = GameFunction::IsUnLockTrainSuperSpeedFunction(); };
        Listen(Constant::MSG_NOTIFY_UPDATE_ACCOUNT_LEVEL, refreshUnlock);
        refreshUnlock();
        Redraw();
        StartScheduler([this] { Tick(); }, 0);
    }

    // Without the release, a speed-up held when a page or dialog opens would go on beneath it if
    // the button's own release never came. It is repeated on every covered frame.
    void Tick() {
        if (GameHooks::Instance().IsAnotherPageShown() || DialogManager::IsDialogExist())
            HoldSpeedUp(false);
        Redraw();
        ShowEvents();
    }

    void Press() {
        mGuideTempButton->SetActive(false);
        // The order matters: a recorded run takes the press as a hold even if runs are left, so
        // the choice of horses opens only between runs.
        if (IsRunRecorded())
            HoldSpeedUp(true);
        else if (UserModel::Instance().mTrainTimes > 0)
            DialogManager::CreateDialog(Constant::TrainingChooseHorseDialog);
        else
            DialogManager::CreateDialog(Constant::AddTrainCountDialog,
                                        {{"callBack", std::function<bool(bool)>(RefreshTicket)}});
    }

    void Redraw() {
        const UserModel& player = UserModel::Instance();
        const bool isRecorded = IsRunRecorded();
        mTrainRoot->SetActive(GameFunction::IsUnLockTrainFunction());
        mNoTrain->SetActive(!isRecorded);
        mTraining->SetActive(isRecorded);
        mTrainAddSpeedAdsButton->SetActive(mIsUnlockSkipTrain && IsCountingDown());

        // The wait for the next run appears only with no run recorded and none left. With 0 of 5
        // left it counts down to the next one; at 2 of 5 it is hidden, though its words are still
        // set.
        ShowWithParent(mTrainRecoveryTimeTxt, !isRecorded && player.mTrainTimes <= 0,
                       TrainingPace::Current().mTrainMaxTimes <= player.mTrainTimes
                           ? "次数已满"
                           : Utils::GetTimeMS(player.mTrainTimesRecoveryDownTime) + "后  +1");
        ShowWithParent(mTrainCountTxt, !isRecorded,
                       fmt::format("{}/{}", player.mTrainTimes, TrainingPace::Current().mTrainMaxTimes));
        // The remaining time is clamped, so a value that has dropped below 0 is shown as 0.
        ShowWithParent(mTrainDownTime, isRecorded, Utils::GetTimeMS(ToInt(std::max(0.0f, player.mTrainDownTime))));
        ShowSpeed(player);
    }

    void ShowSpeed(const UserModel& player) {
        // The light and the effect follow the button, while mAlreadyUpSpeed follows the speed in
        // the model, which can be above 1 for other reasons than this frame's press.
        const bool isHeld = TrainingPace::Current().TrainIsPressSpeedUp;
        mTrainEnergy->SetFillAmount(player.mTrainEnergy / TrainingPace::Current().mTrainMaxEnergy);
        mSpeedUpLight->SetActive(isHeld);
        mSpeedUpButtonEffect->SetActive(isHeld);
        mAlreadyUpSpeed->SetActive(player.mTrainSpeed > 1);
        // The hint needs all of these at once: ordinary speed, time left, a full energy bar, no
        // tutorial, and a level below 4. The bar's fill is read back here, so it must be set
        // first, as above.
        mAddSpeedTip->SetActive(player.mTrainSpeed <= 1 && IsCountingDown() && mTrainEnergy->FillAmount() >= 1 &&
                                !Guide::Instance().IsGuiding() && player.mAccountLevel < kHoldHintEndLevel);
    }

    void ShowEvents() {
        const auto count = std::ranges::count_if(UserModel::Instance().mTrainEventInfos,
                                                 [](const auto& entry) { return entry.second->isActive; });
        // The button still has last frame's state here, so the sound plays once, as the bubble
        // appears. Setting the state first would silence it.
        if (count > 0 && !mTrainEventButton->IsActive())
            AudioManager::PlaySound("Sound/XunLian_ChuXianQiPao.wav");
        mTrainEventButton->SetActive(count > 0);
        // A single event shows the bubble without a number; from two on the number appears.
        ShowWithParent(mTrainEventCount, count > 1, std::to_string(count));
    }

    Ref<Text> mTrainRecoveryTimeTxt;
    Ref<Text> mTrainCountTxt;
    Ref<Text> mTrainDownTime;
    Ref<Image> mTrainEnergy;
    Ref<Node> mSpeedUpLight;
    Ref<Node> mSpeedUpButtonEffect;
    Ref<Node> mNoTrain;
    Ref<Node> mTraining;
    Ref<Node> mAlreadyUpSpeed;
    Ref<Node> mTrainAddSpeedAdsButton;
    Ref<Node> mTrainEventButton;
    Ref<Text> mTrainEventCount;
    Ref<Node> mGuideTempButton;
    Ref<Node> mTrainRoot;
    Ref<Node> mAddSpeedTip;
    // Kept between frames, unlike the rest of what is drawn; Start's listener renews it.
    bool mIsUnlockSkipTrain = false;

    DESCRIBE(TainMainUICtr, BaseDialog, mTrainRecoveryTimeTxt, mTrainCountTxt, mTrainDownTime, mTrainEnergy,
             mSpeedUpLight, mSpeedUpButtonEffect, mNoTrain, mTraining, mAlreadyUpSpeed, mTrainAddSpeedAdsButton,
             mTrainEventButton, mTrainEventCount, mGuideTempButton, mTrainRoot, mAddSpeedTip, ButtonClick,
             StartGuideEvent)
};

REGISTER_CLASS(TainMainUICtr)

} // namespace paddock

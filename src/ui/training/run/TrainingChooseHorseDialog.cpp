/*
 * Keeps the horses picked for a run in `horseItems`, keyed by slot, and sends them off when the
 * player confirms. Start seeds the map with the proposed horses and gives each card two callbacks:
 * one reads the current picks when the stable opens, the other writes a new pick through Choose.
 * ShowRewards works out the totals from the same map after each change. StartRun enters the run
 * only once its request has succeeded.
 */
#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/player/Unlocks.h"
#include "model/screens/Navigation.h"
#include "model/training/Training.h"
#include "ui/training/run/TrainHorseItem.h"
#include "widgets/Prices.h"
#include "widgets/Progress.h"

namespace paddock {

/// Proposes horses for the training slots, lets the player change them, and starts the run.
/// "callBack": an optional action, run once it has started.
class TrainingChooseHorseDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "closeBtn")
            Close();
        else if (name == "finishChooseBtn")
            StartRun();
        else if (name == "RewardAdd")
            GameFunction::OpenTextTipDialog(
                fmt::format("参训赛马的资质也会提升训练金币收益\r\n赛马加成：{}%", GoldBonusPercent()));
    }

    /// Makes the run the tutorial's short one.
    void StartGuideEvent() { mIsHasGuide = true; }

private:
    void Start() override {
        const UserModel& player = UserModel::Instance();
        haveCount = GameFunction::GetTrainSlotCount(player.mAccountLevel);
        // The number of horses in the last run is taken off the slot count: 3 slots and 2 such
        // horses ask for 1. The cast keeps the subtraction signed, so it may go below zero.
        const HorseUIDs proposed =
            GameFunction::GetTrainHorses(haveCount - static_cast<int>(player.mLastTrainHorseUIDs.size()));
        for (int i = 0; i < std::ssize(trainHorseItems); ++i) {
            if (i < std::ssize(proposed))
                horseItems.Set(i, proposed[i]);
            // A slot past the proposals has no key, so `proposed[i]` is read only within its
            // range. With 2 proposals and 4 cards, the cards numbered 3 and 4 start with no horse.
            trainHorseItems[i]->InitTrainChoose(
                horseItems.Contains(i) ? proposed[i] : TrainHorseItem::kNoHorse, i + 1,
                [this] { return horseItems.Values(); }, [this](int slot, std::int64_t uid) { Choose(slot, uid); });
        }
        ShowRewards();
    }

    void Choose(int slot, std::int64_t uid) {
        // Replaces the slot's earlier horse, or fills the slot if it was empty.
        horseItems.Set(slot, uid);
        ShowRewards();
    }

    int GoldBonusPercent() const { return GameFunction::GetTrainHorseGoldPercent(horseItems.Values()); }

    void ShowRewards() {
        ShowCount(mChooseCountTxt, std::ssize(horseItems), haveCount);
        mAllAddTxt->SetText(fmt::format("{}%", GoldBonusPercent()));
        ShowShortNumber(mGoldAddTxt, GameFunction::GetTrainGoldReward(horseItems.Values()));
        ShowShortNumber(mExpAddTxt, ToInt<std::int64_t>(GameFunction::GetTrainExpReward()));
    }

    void StartRun() {
        ApiHelper::StartTrainHorses(horseItems.Values(), mIsHasGuide, [this](int code) {
            // A refusal leaves the dialog open with its picks, so the player can try again.
            if (code != ResultCode::kDone)
                return;
            DialogManager::AddTipDialog("开始训练");
            if (const auto started = GetParameter<std::function<void()>>("callBack"))
                started();
            BattleManager::Instance().StartTrain();
            Close();
        });
    }

    std::vector<Ref<TrainHorseItem>> trainHorseItems;
    /// The chosen horses by slot, from 0.
    OrderedMap<int, std::int64_t> horseItems;
    Ref<Text> mAllAddTxt;
    Ref<Text> mExpAddTxt;
    Ref<Text> mGoldAddTxt;
    Ref<Text> mChooseCountTxt;
    int haveCount = 0;
    // Read when the run is requested, so StartGuideEvent must come before the finish button.
    bool mIsHasGuide = false;

    DESCRIBE(TrainingChooseHorseDialog, BaseDialog, trainHorseItems, mAllAddTxt, mExpAddTxt, mGoldAddTxt,
             mChooseCountTxt, ButtonClick, StartGuideEvent)
};

REGISTER_CLASS(TrainingChooseHorseDialog)

} // namespace paddock

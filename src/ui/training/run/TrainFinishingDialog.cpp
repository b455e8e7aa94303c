/*
 * Shows the horses and gold of a finished run and sends the request that collects them. Start
 * fills the cells and the gold total at the plain reward; from there the player either collects
 * that and leaves, or watches an advert and stays to see both refilled at the higher one.
 * `isGetMultReward` joins the two paths: once the doubled collection has succeeded, closing sends
 * no second request.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "model/training/Training.h"
#include "services/ads/DataConstant.h"
#include "ui/training/run/TrainHorseItem.h"
#include "widgets/Cells.h"
#include "widgets/Prices.h"

namespace paddock {

/// What a finished run has earned, to be collected as it is or doubled for an advert. "horseUids": HorseUIDs.
class TrainFinishingDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "closeBtn") {
            CollectAndClose();
        } else if (name == "sigleRewardBtn") {
            CollectAndClose();
            GameFunction::ShowPlaqueAd(DataConstant::AdPosition_PlaqueAd_TrainEnd);
        } else if (name == "multRewardBtn") {
            GameFunction::ShowRewardAd(DataConstant::AdPosition_TrainFinish_MultReward,
                                       WhileAlive([this] { CollectDoubled(); }));
        }
    }

private:
    void Start() override {
        horseUids = GetParameter<HorseUIDs>("horseUids");
        // Kept here because the cells are filled again after collecting, when the player's own
        // records are gone.
        mTemp = UserModel::Instance().mTrainHorseInfos;
        mTrainHorseItems = FillWithCells<TrainHorseItem>(
            mContentTran, mItemTemplate, horseUids,
            [this](TrainHorseItem& cell, std::int64_t uid) { cell.InitTrainFinish(uid, mTemp, kPlainReward); },
            "Trained");
        mTempOneGoldCount = GameFunction::GetTrainGoldReward(mTemp.Keys());
        ShowShortNumber(mGoldTxt, mTempOneGoldCount);
    }

    void CollectAndClose() {
        if (!isGetMultReward)
            ApiHelper::EndTrainHorses(kPlainReward);
        Close();
    }

    void CollectDoubled() {
        ApiHelper::EndTrainHorses(kAdvertReward, [this](int code) {
            // A refusal leaves the flag and the button as they were, so closing can still collect
            // the plain reward.
            if (code != ResultCode::kDone)
                return;
            isGetMultReward = true;
            mMultRewardBtnObj->SetActive(false);
            // FillWithCells returns one cell for each horse in the order given, so one index
            // serves both lists.
            for (size_t i = 0; i < horseUids.size(); ++i)
                mTrainHorseItems[i]->InitTrainFinish(horseUids[i], mTemp, kAdvertReward);
            // Worked out from the plain total, which itself stays unchanged.
            ShowShortNumber(mGoldTxt, GameFunction::GetRewardAt(mTempOneGoldCount, kAdvertReward));
        });
    }

    Ref<Node> mItemTemplate;
    Ref<Node> mContentTran;
    Ref<Node> mMultRewardBtnObj;
    Ref<Text> mGoldTxt;
    HorseUIDs horseUids;
    /// In the order of `horseUids`.
    std::vector<Ref<TrainHorseItem>> mTrainHorseItems;
    bool isGetMultReward = false;
    /// The run's records, which collecting takes from the player.
    TrainHorseItem::Records mTemp;
    std::int64_t mTempOneGoldCount = 0;

    DESCRIBE(TrainFinishingDialog, BaseDialog, mItemTemplate, mContentTran, mMultRewardBtnObj, mGoldTxt, ButtonClick)
};

REGISTER_CLASS(TrainFinishingDialog)

} // namespace paddock

/*
 * Offers a sum of gold for an advert and shows which other sources of gold are open to the player.
 * The opener supplies the sum and the follow-up actions as parameters. Start works out the covers
 * over the short cuts once, and ButtonClick relies on two of them when it decides between a jump
 * and a tip. Closing, adverts and jumps go through the base class.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "model/UserModel.h"
#include "model/meeting/Meeting.h"
#include "model/player/Goods.h"
#include "model/player/Unlocks.h"
#include "services/ads/DataConstant.h"
#include "ui/hub/offers/OfferDialog.h"
#include "widgets/GoodsItem.h"

namespace paddock {

/// What follows a shortage of gold: some for an advert, and short cuts to the places that earn it.
/// "Gold": std::int64_t; "Confirm", "Cancle", "ResetPos": actions, run after the advert, the refusal and a short cut.
class AddGoldCommonDialog final : public OfferDialog {
    void Start() override {
        const UserModel& player = UserModel::Instance();
        mGoldCount = GetParameter<std::int64_t>("Gold");
        mCountTxt->SetNumber(GameFunction::GetAddGoldByAdsLeftToday());
        mGoodItem->InitProps(GameFunction::GetGoodsInfo(GoodsType::Props, Constant::Gold_ID, mGoldCount));

        // A cover means either that the place is locked or that no turns are left: an unlocked
        // training ground with 0 turns is covered, with 1 it is not.
        mTrainHideObj->SetActive(!GameFunction::IsUnLockTrainFunction() || player.mTrainTimes <= 0);
        mMaoxianHideObj->SetActive(!GameFunction::IsUnLockSmallGame(player.mAccountLevel));
        // While meetings are disabled the parent goes, and the entry with it; the cover matters
        // only when the entry is shown.
        mSaiMaDaHuiHideObj->Parent()->SetActive(!GameFunction::IsMeetingDisabled());
        mSaiMaDaHuiHideObj->SetActive(!GameFunction::IsUnLockSaiMaDaHui() ||
                                      GameFunction::GetHorseMeetingsLeftToday() <= 0);
    }

    void AddClick() {
        // The gold and the action are copied into the closure, since the reward can fall due after
        // the dialog has gone. The gold is added before the opener's action runs, so that action
        // can already spend it.
        CloseAfterAdvert(DataConstant::AdsPosition_AddGoldAtBuyHourse,
                         [gold = mGoldCount, confirm = ActionOf("Confirm")] {
                             ApiHelper::AddGoldByAds(gold);
                             confirm();
                         });
    }

    void CloseClick() { CloseAnd(ActionOf("Cancle")); }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        // Once the unlock check has passed, a cover still showing stands for used-up turns, which
        // is what the tip says. "MaoXian" jumps directly because its cover depends on the lock
        // alone.
        if (name == "Train" && GameFunction::IsUnLockTrainFunction(true))
            JumpUnlessCovered(*mTrainHideObj, TaskType::TrainOnce, "没有训练次数");
        else if (name == "MaoXian" && GameFunction::IsUnLockSmallGame(UserModel::Instance().mAccountLevel, true))
            Jump(TaskType::PartGameOnce);
        else if (name == "DaHui" && GameFunction::IsUnLockSaiMaDaHui(true))
            JumpUnlessCovered(*mSaiMaDaHuiHideObj, TaskType::HorseMeetingOnce);
    }

    Ref<Node> mTrainHideObj;
    Ref<Node> mMaoxianHideObj;
    Ref<Node> mSaiMaDaHuiHideObj;
    Ref<GoodsItem> mGoodItem;
    Ref<Text> mCountTxt;
    std::int64_t mGoldCount = 0;

    DESCRIBE(AddGoldCommonDialog, OfferDialog, mTrainHideObj, mMaoxianHideObj, mSaiMaDaHuiHideObj, mGoodItem, mCountTxt,
             AddClick, CloseClick, ButtonClick)
};

REGISTER_CLASS(AddGoldCommonDialog)

} // namespace paddock

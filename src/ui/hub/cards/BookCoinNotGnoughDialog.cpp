/*
 * Offers book coins for an advert and shortcuts to three modes. Start works out the remaining
 * adverts and covers the modes that can't be entered; the covers of the ticketed modes are read
 * again on a tap. The advert leads to a grant request, and only a successful answer closes the
 * dialog, shows the reward and calls back the opener.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/collections/Library.h"
#include "model/player/Unlocks.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"

namespace paddock {
namespace {

int CoinsForAnAdvert() {
    // The offer and the reward dialog both read this entry, so they name the same amount.
    return StaticDataInterface::Configs.GetIntDataById("AdsBookCoinNum");
}

} // namespace

/// Opens when book coins run short: it offers some for an advert, and points to the modes in which they are won.
class BookCoinNotGnoughDialog final : public BaseDialog {
    void Start() override {
        UserModel& player = UserModel::Instance();
        mCallBack = GetParameter<std::function<void()>>("BookCoinNotGnough");
        const int advertsADay = StaticDataInterface::Configs.GetIntDataById("AdBookCoinCount");
        // With 5 adverts a day and 2 already counted, this shows 3.
        mAdsCount->SetNumber(advertsADay - player.mAddBookTalenAdsTimes);
        mPropCount->SetNumber(CoinsForAnAdvert());

        mMaoXianHideObj->SetActive(!GameFunction::IsUnLockSmallGame(player.mAccountLevel));
        // Covered when the mode is locked or no ticket is left, whereas the first mode above
        // depends on its unlocking alone.
        mTolvaneHideObj->SetActive(!GameFunction::IsUnLockTolvaneSaiMa() ||
                                   player.GetPropCount(Constant::TolvaneSaiMa_Ticket_ID) < 1);
        mPvpHideObj->SetActive(!GameFunction::IsUnLockPvp() || player.GetPropCount(Constant::Pvp_Ticket_ID) < 1);
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        // The unlock test comes before the cover, so a locked mode never reaches the message about
        // missing attempts.
        if (name == "MaoXian" && GameFunction::IsUnLockSmallGame(UserModel::Instance().mAccountLevel, true))
            GameFunction::JumpScene(TaskType::PartGameOnce, 1);
        else if (name == "Tolvane" && GameFunction::IsUnLockTolvaneSaiMa(true))
            JumpUnlessCovered(*mTolvaneHideObj, TaskType::TolvaneWinOnce);
        else if (name == "Pvp" && GameFunction::IsUnLockPvp(true))
            JumpUnlessCovered(*mPvpHideObj, TaskType::PvpScore);
    }

    static void JumpUnlessCovered(const Node& cover, TaskType mode) {
        // The cover still reflects the tickets held when the dialog opened. The tip says that no
        // attempts are left.
        if (cover.IsActive())
            DialogManager::AddTipDialog("没有次数");
        else
            GameFunction::JumpScene(mode, 1);
    }

    // The coins are the player's even if this dialog has gone by the advert's end.
    void AdsClick() {
        const CodeCallback showCoins = WhileAlive([this](int code) {
            if (code == ResultCode::kDone)
                ShowGrantedCoins();
        });
        // The outer callback holds a copy of showCoins and not the dialog itself. Were it wrapped
        // in WhileAlive too, closing the dialog early would lose the grant and not just its
        // display.
        GameFunction::ShowRewardAd(DataConstant::AdPositIon_BookCoin,
                                   [showCoins] { ApiHelper::AddBookTalentPointByAds(showCoins); });
    }

    void ShowGrantedCoins() {
        // mCallBack is read after this, so the code counts on Close leaving the object alive until
        // the method returns.
        Close();
        GameFunction::OpenRewardDialog({{GoodsType::Props, Constant::BookCoin_ID, CoinsForAnAdvert()}});
        if (mCallBack)
            mCallBack();
    }

    Ref<Node> mMaoXianHideObj;
    Ref<Node> mTolvaneHideObj;
    Ref<Node> mPvpHideObj;
    Ref<Text> mPropCount;
    Ref<Text> mAdsCount;
    std::function<void()> mCallBack;

    DESCRIBE(BookCoinNotGnoughDialog, BaseDialog, mMaoXianHideObj, mTolvaneHideObj, mPvpHideObj, mPropCount, mAdsCount,
             ButtonClick, AdsClick)
};

REGISTER_CLASS(BookCoinNotGnoughDialog)

} // namespace paddock

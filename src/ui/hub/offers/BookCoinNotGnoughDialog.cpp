/*
 * Offers book coins for an advert and leads to the modes that award them. Start fills in the
 * figures and covers the modes that are locked or lack a ticket; the buttons then jump, or tip
 * when a cover is up. The advert path runs through the base class, which closes the dialog before
 * the coins are requested.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "model/UserModel.h"
#include "model/collections/Library.h"
#include "model/player/PaidExtras.h"
#include "model/player/Unlocks.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "ui/hub/offers/OfferDialog.h"
#include "widgets/Answers.h"
#include "widgets/Tickets.h"

namespace paddock {

/// Opens when book coins run short: it offers some for an advert, and points to the modes in which they are won.
/// "BookCoinNotGnough": an action, run once the coins are granted.
class BookCoinNotGnoughDialog final : public OfferDialog {
    void Start() override {
        const UserModel& player = UserModel::Instance();
        mAdsCount->SetNumber(GameFunction::GetExtraAdvertsLeft(PaidExtra::BookCoins));
        mPropCount->SetNumber(GameFunction::GetAdsBookCoinReward());

        mMaoXianHideObj->SetActive(!GameFunction::IsUnLockSmallGame(player.mAccountLevel));
        // Either reason is enough for the cover: an unlocked mode without its ticket is covered
        // just like a locked one.
        mTolvaneHideObj->SetActive(!GameFunction::IsUnLockTolvaneSaiMa() ||
                                   !HoldsTicket(Constant::TolvaneSaiMa_Ticket_ID));
        mPvpHideObj->SetActive(!GameFunction::IsUnLockPvp() || !HoldsTicket(Constant::Pvp_Ticket_ID));
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        // A locked mode fails its condition and goes no further. For the two modes with tickets, a
        // cover that remains after the unlock check means that the ticket was missing when the
        // dialog opened.
        if (name == "MaoXian" && GameFunction::IsUnLockSmallGame(UserModel::Instance().mAccountLevel, true))
            Jump(TaskType::PartGameOnce);
        else if (name == "Tolvane" && GameFunction::IsUnLockTolvaneSaiMa(true))
            JumpUnlessCovered(*mTolvaneHideObj, TaskType::TolvaneWinOnce);
        else if (name == "Pvp" && GameFunction::IsUnLockPvp(true))
            JumpUnlessCovered(*mPvpHideObj, TaskType::PvpScore);
    }

    void AdsClick() {
        // The opener's action is fetched now, while the dialog and its parameters exist, and kept
        // by value. After the advert the order is: close, grant the coins, show them, then run
        // that action.
        const GoodsCallback showCoins = IfDone([granted = ActionOf("BookCoinNotGnough")](const GoodsList& coins) {
            GameFunction::OpenRewardDialog(coins);
            granted();
        });
        CloseAfterAdvert(DataConstant::AdPositIon_BookCoin,
                         [showCoins] { ApiHelper::AddBookTalentPointByAds(showCoins); });
    }

    Ref<Node> mMaoXianHideObj;
    Ref<Node> mTolvaneHideObj;
    Ref<Node> mPvpHideObj;
    Ref<Text> mPropCount;
    Ref<Text> mAdsCount;

    DESCRIBE(BookCoinNotGnoughDialog, OfferDialog, mMaoXianHideObj, mTolvaneHideObj, mPvpHideObj, mPropCount, mAdsCount,
             ButtonClick, AdsClick)
};

REGISTER_CLASS(BookCoinNotGnoughDialog)

} // namespace paddock

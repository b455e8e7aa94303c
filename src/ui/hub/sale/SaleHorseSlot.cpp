/*
 * Runs one place of the sale shelf through its states. SaleInit fills it with a horse or hands
 * over to ShowEmpty, LateUpdate turns the running countdown into the collect view, and the buttons
 * sell, collect or take back. mHorse says whose sale the place shows, and mSale whether LateUpdate
 * still has work to do. Sale times are read from the user model by the horse's UID, so the place
 * keeps no clock of its own.
 */
#include "ui/hub/sale/SaleHorseSlot.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/Utils.h"
#include "model/UserModel.h"
#include "model/horses/Appraisal.h"
#include "model/horses/Aptitude.h"
#include "model/horses/Stable.h"
#include "model/player/Unlocks.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "widgets/Answers.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Prices.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

REGISTER_CLASS(SaleHorseSlot)

void SaleHorseSlot::SaleInit(const MyHorsePtr& horse, int index) {
    // Stored before the early returns, because ChooseHorse, SellAtOnce and Collect use it later to
    // refill or empty this same place.
    mIndex = index;
    if (!horse)
        return ShowEmpty(index);
    if (!GameFunction::HorseIsOnShelf(horse->UID))
        return;
    mHorse = horse;
    mPowerText->SetText(GameFunction::GetScienceNumber(GameFunction::GetHorseFightPower(horse)));
    ShowShortNumber(mShelfPriceText, GameFunction::GetSellHorsePrice(horse->UID));
    SaleLock->SetActive(false);
    SaleUnLock->SetActive(false);
    mHorseObj->SetActive(true);
    mHorseIcon->InitHorseIcon(horse);
    mSale = true;
    // Called at once so that the place shows its time, or the finished sale, without waiting for
    // the next frame. mHorse and mSale must be set by then, or it would return without drawing.
    LateUpdate();
}

void SaleHorseSlot::ShowEmpty(int index) {
    mHorse = nullptr;
    mSale = false;
    // The index counts from 0 and the slot count from 1. With 3 slots, index 2 gives 3 < 3 and is
    // free, while index 3 gives 3 < 4 and is locked.
    const bool isLocked = GameFunction::GetSellSlotCount(UserModel::Instance().mAccountLevel) < index + 1;
    SaleLock->SetActive(isLocked);
    SaleUnLock->SetActive(!isLocked);
    mHorseObj->SetActive(false);
    Saleing->SetActive(false);
    SaleEd->SetActive(false);
    // The label names the level that opens this very place, hence index + 1 again. A free place
    // leaves the label alone, as SaleLock is hidden.
    if (isLocked)
        mLockText->SetText(fmt::format("{}级马场解锁",
                                       GameFunction::GetUnLockFunctionLevel(Constant::Key_Sell_Slot_Count, index + 1)));
}

// The time left is the model's, which also runs while the game is closed; the slot only shows it.
void SaleHorseSlot::LateUpdate() {
    if (!mSale || !mHorse)
        return;
    const auto sale = UserModel::Instance().mOnShelfHorseInfos.Get(mHorse->UID);
    // With no sale record there is neither a time nor a finished sale to show, so the view stays
    // as it is and mSale stays set.
    if (!sale)
        return;
    if (sale->downTime > 0) {
        Saleing->SetActive(true);
        mTimeText->SetText(Utils::GetTimeMS(sale->downTime));
        return;
    }
    // Reached once, when the time has run out: the countdown gives way to the price to collect.
    // Clearing mSale below ends the work per frame, while mHorse is kept because Collect needs its
    // UID.
    Saleing->SetActive(false);
    SaleEd->SetActive(true);
    mHorseObj->SetActive(true);
    ShowShortNumber(mPriceText, GameFunction::GetSellHorsePrice(mHorse->UID));
    mSale = false;
}

void SaleHorseSlot::ButtonClick(std::string_view name) {
    if (name == "SaleAddHorse")
        ChooseHorse();
    else if (name == "AdsSale")
        SellAtOnce();
    else if (name == "GetGold")
        Collect();
    else if (name == "Undercarriage")
        TakeBack();
}

// The chooser puts the horse on the shelf itself and then hands it here.
void SaleHorseSlot::ChooseHorse() {
    // Spelled out as std::function because the stable reads the "Sale" parameter as exactly this
    // type, and a lambda has a type of its own.
    const std::function<void(MyHorsePtr)> show =
        WhileAlive([this](const MyHorsePtr& horse) { SaleInit(horse, mIndex); });
    DialogManager::CreateDialog(Constant::StableDialog, {{"Tille", std::string("Sale")}, {"Sale", show}});
}

// Whatever was tapped twice, the command pays for a horse once: it is gone after its sale.
void SaleHorseSlot::SellAtOnce() {
    if (!mHorse)
        return;
    // The UID is copied out because the advert's callback runs later, when mHorse may have been
    // replaced or cleared.
    const std::int64_t uid = mHorse->UID;
    GameFunction::ShowRewardAd(DataConstant::AdPosition_Sale_ImmediatelySale, WhileAlive([this, uid] {
                                   // Asked before the sale, which forgets the horse.
                                   const std::int64_t paid = GameFunction::GetSellHorsePrice(uid, true);
                                   ApiHelper::SellHorse(uid, true, IfDone([this, paid] {
                                                            ShowEmpty(mIndex);
                                                            GameFunction::OpenRewardDialog(
                                                                {{GoodsType::Props, Constant::Gold_ID, paid}});
                                                        }));
                               }));
}

void SaleHorseSlot::Collect() {
    if (mHorse)
        ApiHelper::SellHorse(mHorse->UID, false, IfDone([this] { ShowEmpty(mIndex); }));
}

void SaleHorseSlot::TakeBack() {
    if (!mHorse)
        return;
    const std::function<void()> emptied = WhileAlive([this] { ShowEmpty(0); });
    DialogManager::CreateDialog(Constant::SaleOffSheflDialog, {{"HorseInfo", mHorse}, {"callBack", emptied}});
}

} // namespace paddock

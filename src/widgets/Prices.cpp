/*
 * Writes prices, tints them by what the player holds, and chooses what to show when gold runs
 * short. ShowPrice writes the short number and then has TintPrice compare the price with the
 * player's gold; TintPrice by itself serves a price in another prop.
 */
#include "widgets/Prices.h"

#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/player/Goods.h"
#include "model/screens/Navigation.h"
#include "widgets/ShownNumbers.h"

namespace paddock {
namespace {

constexpr Color kTooDear = Color::Bytes(244, 69, 87);

} // namespace

std::int64_t PlayerGold() {
    return UserModel::Instance().GetPropCount(Constant::Gold_ID);
}

void ShowShortNumber(Ref<Text> text, std::int64_t number) {
    text->SetText(GameFunction::GetScienceNumber(number));
}

void TintPrice(Ref<Text> text, const std::string& propID, std::int64_t price, Color affordable) {
    // Holding exactly the price is enough: 500 held against 500 keeps the affordable colour, while
    // 499 turns it red.
    text->SetColor(UserModel::Instance().GetPropCount(propID) >= price ? affordable : kTooDear);
}

void ShowPrice(Ref<Text> text, std::int64_t price, Color affordable) {
    ShowShortNumber(text, price);
    TintPrice(text, Constant::Gold_ID, price, affordable);
}

void OfferGold(std::function<void()> confirm, std::function<void()> cancel, std::function<void()> resetPos) {
    // The three callbacks go with the offer alone; when the tip is shown instead, none of them is
    // called.
    if (const Verdict verdict = GameFunction::CanAddGoldByAds(); verdict.IsDone())
        GameFunction::OpenPropIsNotEnough(std::move(confirm), std::move(cancel), std::move(resetPos));
    else
        DialogManager::AddTipDialog(verdict.tip);
}

} // namespace paddock

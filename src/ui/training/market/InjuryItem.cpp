/*
 * Fills the rows of a horse's price bill, turning a share of the first price into a signed figure.
 * InjuryItem also colours and backs its row by the type of mark, or shows a bare price through its
 * second initialiser. SingleScr writes text alone.
 */
#include "ui/training/market/InjuryItem.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"
#include "widgets/Prices.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

namespace {

/// By `ScarType`.
constexpr std::array kPriceColors{Color::Bytes(52, 145, 83), Color::Bytes(142, 76, 157), Color::Bytes(219, 122, 15),
                                  Color::Bytes(209, 27, 41)};
constexpr size_t kFirstMarkBackground = 2;

} // namespace

void InjuryItem::Init(ScarType type, std::string_view name, float share, float initialPrice, bool showName) {
    GetNode().SetActive(true);
    if (showName) {
        mContentImg->GetNode().SetActive(false);
        mLableTxt->GetNode().SetActive(true);
        mLableTxt->SetText(name);
    }
    // A share of -0.25 on a first price of 20000 gives a minus sign and the amount 5000; the sign
    // is kept apart because the number is formatted from its absolute value.
    const std::string sign = share < 0 ? "-" : share > 0 ? "+" : "";
    mFallPriceTxt->SetText(sign + GameFunction::GetScienceNumber(ToInt<std::int64_t>(std::abs(share) * initialPrice)));

    const auto look = static_cast<size_t>(type);
    // A type outside the colour table keeps its text, but the colour, backing and light stay as
    // they were.
    if (look >= kPriceColors.size())
        return;
    mFallPriceTxt->SetColor(kPriceColors[look]);
    EngineHelper::UpdateSprite(fmt::format("{}{}.png", mBgPath, look + kFirstMarkBackground), mBgImg);
    mLightObj->SetActive(type == ScarType::Talent);
}

void InjuryItem::Init_2(float initialPrice) {
    ShowShortNumber(mFallPriceTxt, ToInt<std::int64_t>(initialPrice));
}

void SingleScr::Init(std::string_view name, float share, std::int64_t initialPrice) {
    mNameTxt->SetText(name);
    const int change = ToInt<int>(static_cast<float>(initialPrice) * share);
    // Taken from the converted amount, so a change that comes to 0 bears no sign.
    const std::string_view sign = change > 0 ? "+" : change < 0 ? "-" : "";
    mFallPriceTxt->SetText(fmt::format("{}{}", sign, GameFunction::GetScienceNumber(std::abs(change))));
}

REGISTER_CLASS(InjuryItem)
REGISTER_CLASS(SingleScr)

} // namespace paddock

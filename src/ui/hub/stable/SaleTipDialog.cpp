/*
 * Gets a horse's UID and a callback, shows the price, and sells on "SaleHorse". The callback tells
 * the opener that the horse is gone, and the stable uses it to build its herd again.
 */
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "model/horses/Appraisal.h"
#include "model/horses/Stable.h"
#include "widgets/Answers.h"
#include "widgets/HorseDisplay.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/Prices.h"

namespace paddock {

/// Names a horse's price and asks once more before it is sold.
class SaleTipDialog final : public BaseDialog {
    void Start() override {
        mUID = GetParameter<std::int64_t>("SaleTipUID");
        mOnSold = GetParameter<std::function<void()>>("SaleTipCallBack");
        // The price is asked for by UID and needs no horse object; the icon and the question do,
        // and they stay as the template has them when the horse is not found.
        ShowShortNumber(mGoldTxt, GameFunction::GetSellHorsePrice(mUID));
        if (const MyHorsePtr horse = UserModel::Instance().FindHorse(mUID)) {
            mHorseIcon->InitHorseIcon(horse);
            mQuestionTxt->SetText("确定要出售" + HorseNameOf(*horse) + "吗？");
        }
    }

    void ButtonClick(std::string_view name) {
        if (name == "SaleHorse")
            Sell();
        else if (name == "Close")
            Close();
    }

    void Sell() {
        // The false marks an ordinary sale, as in SaleHorseSlot::Collect; the sale after an advert
        // passes true.
        ApiHelper::SellHorse(mUID, false, IfDone([this] {
                                 // Runs before Close so that the list behind no longer shows the
                                 // sold horse when the dialog goes.
                                 if (mOnSold)
                                     mOnSold();
                                 Close();
                             }));
    }

    Ref<Text> mQuestionTxt;
    Ref<Text> mGoldTxt;
    Ref<HorseIconWidget> mHorseIcon;
    std::int64_t mUID = 0;
    std::function<void()> mOnSold;

    DESCRIBE(SaleTipDialog, BaseDialog, mQuestionTxt, mGoldTxt, mHorseIcon, ButtonClick)
};

REGISTER_CLASS(SaleTipDialog)

} // namespace paddock

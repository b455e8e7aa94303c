/*
 * Shows the horse it is given and, on "offShelf", sends the command that takes it off the shelf.
 * The opener passes the horse and a callback as parameters, and SaleHorseSlot uses that callback
 * to empty its place. Closing by the other button sends nothing.
 */
#include "framework/dialogs/BaseDialog.h"
#include "model/horses/Stable.h"
#include "widgets/Answers.h"
#include "widgets/HorseInfoWidget.h"

namespace paddock {

/// Asks before a horse on the shelf goes back into the stable, with the horse's card.
class SaleOffSheflDialog final : public BaseDialog {
    void Start() override {
        mHorse = GetParameter<MyHorsePtr>("HorseInfo");
        mCallBack = GetParameter<std::function<void()>>("callBack");
        mHorseInfo->InitHorseInfo(mHorse);
    }

    void ButtonClick(std::string_view name) {
        if (name == "close")
            Close();
        else if (name == "offShelf")
            TakeBack();
    }

    void TakeBack() {
        // With no horse there is no UID to send, so the dialog just closes.
        if (!mHorse)
            return Close();
        ApiHelper::PutOffShelf(mHorse->UID, IfDone([this] {
                                   // The opener redraws first and the dialog closes after it, so
                                   // the shelf is already up to date when it comes into view.
                                   if (mCallBack)
                                       mCallBack();
                                   Close();
                               }));
    }

    Ref<HorseInfoWidget> mHorseInfo;
    MyHorsePtr mHorse;
    std::function<void()> mCallBack;

    DESCRIBE(SaleOffSheflDialog, BaseDialog, mHorseInfo, ButtonClick)
};

REGISTER_CLASS(SaleOffSheflDialog)

} // namespace paddock

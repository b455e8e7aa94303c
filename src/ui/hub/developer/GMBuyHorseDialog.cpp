#include "framework/dialogs/DialogManager.h"
#include "framework/saving/Clone.h"
#include "model/UserModel.h"
#include "widgets/HorseInfoWidget.h"

namespace paddock {

/// Shows the horse that the developer's list offers, and gives the stable a copy of it at every press.
class GMBuyHorseDialog final : public BaseDialog {
    void Start() override {
        mHorseInfo = GetParameter<HorsePtr>("HorseInfo");
        if (!mHorseInfo)
            return Close();
        mHorseInfoWidget->InitHorseInfo(mHorseInfo);
    }

    void ButtonClick(std::string_view name) {
        if (name == "close")
            return Close();
        if (name != "buy")
            return;
        // A copy of its own, so that two horses given from one card share no talent or scar.
        UserModel::Instance().AddHorse(Clone::DepthClone(mHorseInfo));
        DialogManager::AddTipDialog("领取成功");
    }

    Ref<HorseInfoWidget> mHorseInfoWidget;
    HorsePtr mHorseInfo;

    DESCRIBE(GMBuyHorseDialog, BaseDialog, mHorseInfoWidget, ButtonClick)
};

REGISTER_CLASS(GMBuyHorseDialog)

} // namespace paddock

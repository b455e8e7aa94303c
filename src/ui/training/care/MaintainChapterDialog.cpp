#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/care/HoofCare.h"
#include "widgets/Progress.h"

namespace paddock {

/// The hoof-care hall: the player's skill at hoof care, how far it is to the next level and what the level adds to
/// every horse, and the way into a treatment.
class MaintainChapterDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Close")
            Close();
        else if (name == "Enter")
            DialogManager::CreateDialog(Constant::StableDialog, {{"Tille", std::string("Maintain")}});
        else if (name == "maintainTip")
            DialogManager::CreateDialog(Constant::MaintainHoofTipDialog);
        else if (name == "maintainExpTip")
            DialogManager::CreateDialog(Constant::MaintainHoofExpTipDialog);
    }

private:
    void OnEnable() override {
        BaseDialog::OnEnable();
        Refresh();
    }

    void Refresh() {
        const UserModel& player = UserModel::Instance();
        const auto& levels = StaticDataInterface::MaintenanceLevel;
        const int level = player.mHorseHoofLevel;
        mIsUpObj->SetActive(GameFunction::IsHoofLevelAtTop());
        mLvTxt->SetNumber(level);
        if (const Static_MaintenanceLevel_t* row = levels.GetData(level)) {
            ShowProgress(mProcessTxt, mFillImg, player.mHorseHoofExp, row->BasicsExp);
            mAddTxt->SetText(BonusText(row->Description));
            return;
        }
        mIsUpObj->SetActive(true);
        mFillImg->SetFillAmount(1);
        mProcessTxt->SetNumber(player.mHorseHoofExp);
        const Static_MaintenanceLevel_t* last = levels.GetLastData();
        mAddTxt->SetText(last ? last->Description : "");
    }

    /// The value behind the '+' shows in gold; a text without one is shown as it is.
    static std::string BonusText(std::string_view description) {
        const size_t plus = description.find('+');
        if (plus == std::string_view::npos)
            return std::string(description);
        return fmt::format("{} <color=#f9c839>+{}</color>", description.substr(0, plus), description.substr(plus + 1));
    }

    Ref<Text> mLvTxt;
    Ref<Node> mIsUpObj;
    Ref<Image> mFillImg;
    Ref<Text> mProcessTxt;
    Ref<Text> mAddTxt;

    DESCRIBE(MaintainChapterDialog, BaseDialog, mLvTxt, mIsUpObj, mFillImg, mProcessTxt, mAddTxt, ButtonClick)
};

REGISTER_CLASS(MaintainChapterDialog)

/// One of the hall's two pages of help, which only closes.
class MaintainHoofTipDialog : public BaseDialog {
public:
    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        Close();
    }

    DESCRIBE(MaintainHoofTipDialog, BaseDialog, ButtonClick)
};

REGISTER_CLASS(MaintainHoofTipDialog)

/// The help on hoof-care experience, which the result card of a treatment opens too.
class MaintainHoofExpTipDialog final : public MaintainHoofTipDialog {
    DESCRIBE(MaintainHoofExpTipDialog, MaintainHoofTipDialog)
};

REGISTER_CLASS(MaintainHoofExpTipDialog)

} // namespace paddock

#include "StaticData/StaticDataInterface.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "ui/hub/developer/GMHorseItem.h"
#include "widgets/Cells.h"

namespace paddock {

/// The developer's list of every horse of the table, each a new one of its kind; a tap offers it to the stable.
class GMHorseListDialog final : public BaseDialog {
    void Start() override {
        FillWithCells<GMHorseItem>(
            mScrollRoot, mHorseItem, StaticDataInterface::Horse.GetAllHorse(),
            [](GMHorseItem& cell, const Static_Horse_t& row) {
                cell.InitItem(row.Id, [](const HorsePtr& horse) {
                    DialogManager::CreateDialog(Constant::GMBuyHorseDialog, {{"HorseInfo", horse}});
                });
            },
            "Horse");
    }

    void ButtonClick(std::string_view /*name*/) {
        AudioManager::PlayDefaultClickSound();
        Close();
    }

    Ref<Node> mScrollRoot;
    Ref<Node> mHorseItem;

    DESCRIBE(GMHorseListDialog, BaseDialog, mScrollRoot, mHorseItem, ButtonClick)
};

REGISTER_CLASS(GMHorseListDialog)

} // namespace paddock

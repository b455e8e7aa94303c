#include "engine/scene/Node.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/Unlocks.h"
#include "ui/hub/stable/StablePlace.h"

namespace paddock {

/// Tells the player that the stable is full, and offers the two ways out: a place for an advert, or a sale.
class HorseSlotMaxDialog final : public BaseDialog {
    void Start() override { mSaleButton->SetActive(GameFunction::IsUnLockSellFunction()); }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Close") {
            Close();
        } else if (name == "Ads") {
            BuyStablePlace(WhileAlive([this] {
                DialogManager::AddTipDialog("已增加一个槽位");
                Close();
            }));
        } else if (name == "Sale") {
            DialogManager::DestroyAllDialog();
            DialogManager::CreateDialog(Constant::StableDialog, {{"Tille", "JumpScene"}});
        }
    }

    Ref<Node> mSaleButton;

    DESCRIBE(HorseSlotMaxDialog, BaseDialog, mSaleButton, ButtonClick)
};

REGISTER_CLASS(HorseSlotMaxDialog)

} // namespace paddock

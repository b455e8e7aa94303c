#include "framework/dialogs/BaseDialog.h"
#include "model/UserModel.h"
#include "ui/hub/sale/SaleHorseSlot.h"
#include "widgets/Cells.h"

namespace paddock {

/// The sale shelf: the horses up for sale first, then the places that are free or still locked. It is built once on
/// opening; afterwards only the place that was acted on changes.
class SaleDialog final : public BaseDialog {
    void Start() override {
        std::vector<MyHorsePtr> horses;
        for (const std::int64_t uid : UserModel::Instance().mOnShelfHorseInfos.Keys())
            if (const MyHorsePtr horse = UserModel::Instance().FindHorse(uid))
                horses.push_back(horse);
        const auto shelved = std::ssize(horses);
        for (auto index = shelved; index < SaleSlotCount; ++index)
            horses.push_back(nullptr);
        int place = 0;
        mSaleHorses = FillWithCells<SaleHorseSlot>(
            mSaleList, mSaleSlot, horses,
            [&](SaleHorseSlot& slot, const MyHorsePtr& horse) {
                // Horses on the shelf take place 0, as the empty places' indexes start after them.
                slot.SaleInit(horse, horse ? 0 : place);
                ++place;
            },
            "Place");
    }

    void ButtonClick(std::string_view name) {
        if (name == "Close")
            CloseClick();
    }

    Ref<Node> mSaleSlot;
    Ref<Node> mSaleList;
    std::vector<Ref<SaleHorseSlot>> mSaleHorses;
    /// The number of places shown.
    int SaleSlotCount = 6;

    DESCRIBE(SaleDialog, BaseDialog, mSaleSlot, mSaleList, SaleSlotCount, ButtonClick)
};

REGISTER_CLASS(SaleDialog)

} // namespace paddock

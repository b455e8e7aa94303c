/*
 * Lays out a cell for every house that the highest level grants, then redraws single cells when an
 * update message names their id. Both paths go through ShowHouse, so a refresh also takes account
 * of the player's present level.
 */
#include <numeric>

#include "StaticData/StaticDataInterface.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/player/Unlocks.h"
#include "ui/hub/breeding/BreederHouseItem.h"
#include "widgets/Cells.h"

namespace paddock {

/// The breeding yard, with every house that a farm can ever have.
class BreederRoomDialog final : public BaseDialog {
    void Start() override {
        Listen(Constant::MSG_UPDATE_RACETRACK, [this](const Value& message) {
            // A message without an int becomes -1 and is dropped by the range check, as is any id
            // that comes before the cells exist.
            const int id = message.Is<int>() ? message.As<int>() : -1;
            if (id >= 0 && id < std::ssize(HorseItemDicty))
                ShowHouse(*HorseItemDicty[id], id);
        });
        std::vector<int> ids(GameFunction::GetBreedSlotCount(StaticDataInterface::MainLevel.GetMaxLevel()));
        // Numbering from zero makes a cell's position equal its house id, on which the listener's
        // indexing relies.
        std::iota(ids.begin(), ids.end(), 0);
        HorseItemDicty = FillWithCells<BreederHouseItem>(RoomParent, RoomCellTemplate, ids, ShowHouse, "House");
    }

    static void ShowHouse(BreederHouseItem& house, int id) {
        // With 3 slots at the player's level, houses 0 to 2 are open and house 3 onwards is
        // locked.
        house.Init(id, id >= GameFunction::GetBreedSlotCount(UserModel::Instance().mAccountLevel));
    }

    void ButtonClick() { CloseClick(); }

    Ref<Node> RoomCellTemplate;
    Ref<Node> RoomParent;
    /// By house id.
    std::vector<Ref<BreederHouseItem>> HorseItemDicty;

    DESCRIBE(BreederRoomDialog, BaseDialog, RoomCellTemplate, RoomParent, ButtonClick)
};

REGISTER_CLASS(BreederRoomDialog)

} // namespace paddock

/*
 * Makes one game's card pressable: Init binds it to a game and to its owner's callbacks, and
 * ButtonClick leads to the box, the choice or the rules. The drawing is left to PartyCard and
 * RewardPreview, built afresh from this item's nodes at each use.
 */
#include "ui/competition/adventures/PartyItem.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/adventures/Adventures.h"
#include "widgets/GoodsItem.h"

namespace paddock {

REGISTER_CLASS(PartyItem)

void PartyItem::Init(const std::string& id, int index, Choose choose, CloseOthers closeOthers) {
    mIndex = index;
    // An unknown id leaves the callbacks unset, so a newly made card stays deaf to presses.
    if (!StaticDataInterface::PartyData.GetPartyDateByID(id)) {
        Log::Error("partyData中不存在{}", id);
        return;
    }
    mPartyId = id;
    mChooseCallBack = std::move(choose);
    mCloseOtherMsg = std::move(closeOthers);
    Card().Show(id);
    HideRewardMsg();
}

void PartyItem::ButtonClick(std::string_view name) {
    // The choice callback doubles as the switch for the whole card: without it the box and the
    // rules button do nothing either. This keeps the card inside the rules dialog from opening
    // that dialog again.
    if (!mChooseCallBack)
        return;
    if (name == "OpenBox") {
        OpenBox();
    } else if (name == "Choose") {
        mChooseCallBack(mPartyId, mIndex);
    } else if (name == "Msg") {
        HideRewardMsg();
        DialogManager::CreateDialog(Constant::AdventureMsgDialog, {{"partyId", mPartyId}});
    }
}

// Latched while the command is out, so that a quick second tap cannot pay the box twice.
void PartyItem::OpenBox() {
    const Static_PartyData_t* game = StaticDataInterface::PartyData.GetPartyDateByID(mPartyId);
    if (!game || mIsOpening)
        return;
    // Until the first S the box shows what it holds; the command refuses one already taken.
    if (!UserModel::Instance().mPartGamePassRewards.Contains(mPartyId)) {
        // The owner closes the other cards' previews before this one opens; it needs this card's
        // id to tell which to leave alone.
        if (mCloseOtherMsg)
            mCloseOtherMsg(mPartyId);
        return Preview().Open(FirstClearReward(*game));
    }
    // Reached once the game has a reward record, whether or not the reward was taken. The answer
    // clears the flag in both outcomes, so a failed claim can be tried again.
    mIsOpening = true;
    ApiHelper::ReceivePartLevelReward(mPartyId, WhileAlive([this](int code, const GoodsList& goods) {
                                          mIsOpening = false;
                                          if (code != ResultCode::kDone)
                                              return;
                                          // Draws the card again from the user model, so that the
                                          // box and the red mark follow the claim.
                                          Card().Show(mPartyId);
                                          DialogManager::CreateDialog(Constant::ShowRewardDialog,
                                                                      {{"goodlist", goods}});
                                      }));
}

} // namespace paddock

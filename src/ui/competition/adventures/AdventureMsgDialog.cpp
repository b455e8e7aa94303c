#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/helpers/EngineHelper.h"
#include "ui/competition/adventures/PartyItem.h"

namespace paddock {

/// A game's rules: its card and picture, and outside a game the rules in words; inside one, the controls, and the
/// countdown begins as it closes.
class AdventureMsgDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        if (name != "Close" || std::exchange(mIsClosing, true))
            return;
        if (GetParameter().Contains("inGame")) {
            if (const auto start = GetParameter<std::function<void()>>("startGame", {}))
                start();
        }
        Close();
    }

private:
    void Start() override {
        mPartyID = GetParameter<std::string>("partyId", {});
        mPartyItem->Init(mPartyID, 0);
        const Static_PartyData_t* game = StaticDataInterface::PartyData.GetPartyDateByID(mPartyID);
        if (game)
            EngineHelper::UpdateSprite(mPicturePath + game->introduce, mContentImg);
        const bool isInGame = GetParameter().Contains("inGame");
        mMsgInObj->SetActive(isInGame);
        mMsgOutObj->SetActive(!isInGame);
        if (!isInGame && game)
            mMsgTxt->SetText(game->dimension);
    }

    Ref<Image> mContentImg;
    /// Where the game's picture of its rules lies.
    std::string mPicturePath;
    Ref<PartyItem> mPartyItem;
    Ref<Text> mMsgTxt;
    Ref<Node> mMsgOutObj;
    Ref<Node> mMsgInObj;
    std::string mPartyID;
    bool mIsClosing = false;

    DESCRIBE(AdventureMsgDialog, BaseDialog, mContentImg, mPicturePath, mPartyItem, mMsgTxt, mMsgOutObj, mMsgInObj,
             ButtonClick)
};

REGISTER_CLASS(AdventureMsgDialog)

} // namespace paddock

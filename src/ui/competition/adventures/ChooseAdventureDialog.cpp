/*
 * Lists the games of the table as cards copied from one template and reports the chosen one to the
 * dialog that opened it. The caller passes its current id and place, which stand as the answer
 * until a card replaces them. Choosing a card and pressing the close button both end in Answer.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "ui/competition/adventures/PartyItem.h"

namespace paddock {

/// Every adventure game as a card, to choose the one that the adventure screen shows.
class ChooseAdventureDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "CloseBtn")
            Answer();
    }

private:
    using Refresh = std::function<void(std::string, int)>;

    void Start() override {
        mIndex = GetParameter<int>("index");
        mCurChoosePartyId = GetParameter<std::string>("partyId", {});
        mPartyItemObj->SetActive(false);
        int index = 0;
        for (const Static_PartyData_t& row : StaticDataInterface::PartyData.GetAllDatas()) {
            const Static_PartyData_t* game = &row;
            const Ref<Node> cell = Instantiate(*mPartyItemObj, mContentTran);
            cell->SetActive(true);
            cell->SetScale(1);
            const Ref<PartyItem> card = cell->Get<PartyItem>();
            // The place counts the table's rows from 0, the same numbering by which the adventure
            // screen pages, so it can be handed back as it is.
            card->Init(game->Id, index++, WhileAlive([this](const std::string& id, int at) { ChooseCallBack(id, at); }),
                       WhileAlive([this](const std::string& id) { CloseOtherRewardMsg(id); }));
            mPartyItems.push_back(card);
        }
    }

    void ChooseCallBack(const std::string& id, int index) {
        mCurChoosePartyId = id;
        mIndex = index;
        Answer();
    }

    void CloseOtherRewardMsg(const std::string& id) {
        for (const Ref<PartyItem>& card : mPartyItems) {
            // The card that is opening its preview is passed over, so at most one card's preview
            // stays open.
            if (card->PartyId() != id)
                card->HideRewardMsg();
        }
    }

    void Answer() {
        // Called on a plain close as well, with the id and place that came in. The adventure
        // screen then redraws its card, which matters when that game's box was claimed in this
        // list.
        if (const auto refresh = GetParameter<Refresh>("RefreshPartyMsg", {}))
            refresh(mCurChoosePartyId, mIndex);
        Close();
    }

    Ref<Node> mContentTran;
    Ref<Node> mPartyItemObj;
    std::string mCurChoosePartyId;
    std::vector<Ref<PartyItem>> mPartyItems;
    int mIndex = 0;

    DESCRIBE(ChooseAdventureDialog, BaseDialog, mContentTran, mPartyItemObj, ButtonClick)
};

REGISTER_CLASS(ChooseAdventureDialog)

} // namespace paddock

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/adventures/Adventures.h"

namespace paddock {

/// One band of account levels and the hearts that it gives.
class HeartMsgItem final : public Component {
public:
    void Init(int id) {
        const Static_PartyHp_t* band = StaticDataInterface::PartyHp.GetPartyDateByID(id);
        if (!band)
            return;
        mDesTxt->SetText(fmt::format("马场{}级~{}级", band->MainLevelMin, band->MainLevelMax));
        mCountTxt->SetText(fmt::format("X{}", band->hp));
    }

private:
    Ref<Text> mDesTxt;
    Ref<Text> mCountTxt;

    DESCRIBE(HeartMsgItem, Component, mDesTxt, mCountTxt)
};

REGISTER_CLASS(HeartMsgItem)

/// The hearts of a dodge game by account level, rows beyond the table's hidden, and below them the sprint's, which
/// are the same at every level.
class AdventureHeartMsgDialog final : public BaseDialog {
public:
    void ButtonClick() {
        AudioManager::PlayDefaultClickSound();
        Close();
    }

private:
    void Start() override {
        const auto& bands = StaticDataInterface::PartyHp.GetAllDatas();
        for (size_t i = 0; i < HeartMsgItems.size(); ++i) {
            HeartMsgItems[i]->GetNode().SetActive(i < bands.size());
            if (i < bands.size())
                HeartMsgItems[i]->Init(bands[i].Id);
        }
        if (const Static_PartyData_t* sprint = StaticDataInterface::PartyData.GetPartyDateByID(kRunnerId))
            mSprintDesTxt->SetText(fmt::format("{}：每局都有", sprint->Name));
        mSprintCountTxt->SetText(fmt::format("X{}", GameFunction::PartyHearts(kRunnerId)));
    }

    std::vector<Ref<HeartMsgItem>> HeartMsgItems;
    Ref<Text> mSprintDesTxt;
    Ref<Text> mSprintCountTxt;

    DESCRIBE(AdventureHeartMsgDialog, BaseDialog, HeartMsgItems, mSprintDesTxt, mSprintCountTxt, ButtonClick)
};

REGISTER_CLASS(AdventureHeartMsgDialog)

} // namespace paddock

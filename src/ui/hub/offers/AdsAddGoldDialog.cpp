#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "services/ads/DataConstant.h"
#include "ui/hub/offers/OfferDialog.h"

namespace paddock {

/// Offers the gold that is missing for a horse. It grants nothing itself.
/// "gold": std::int64_t, optional; "confirm": the action that grants; "exit": the action that gives up the deal.
class AdsAddGoldDialog final : public OfferDialog {
    void Start() override {
        mAddGoldCountTxt->GetNode().Parent()->SetActive(GetParameter("gold").HasValue());
        mAddGoldCountTxt->SetNumber(GetParameter<std::int64_t>("gold", 0));
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "confirm")
            CloseAfterAdvert(DataConstant::AdsPosition_AddGoldAtBuyHourse, ActionOf("confirm"));
        else if (name == "cancle")
            Close();
    }

    void ExitBtnClick() { CloseAnd(ActionOf("exit")); }

    Ref<Text> mAddGoldCountTxt;

    DESCRIBE(AdsAddGoldDialog, OfferDialog, mAddGoldCountTxt, ButtonClick, ExitBtnClick)
};

REGISTER_CLASS(AdsAddGoldDialog)

} // namespace paddock

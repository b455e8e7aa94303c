/*
 * Shows the size of the morale boost and the horse that would get it, then leaves through one of
 * two actions passed in as parameters. Declining closes the dialog and runs "ToRace". Accepting
 * goes through an advert, after which the horse's morale is raised and "Refresh" runs.
 */
#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Text.h"
#include "model/UserModel.h"
#include "model/care/HoofCare.h"
#include "services/ads/DataConstant.h"
#include "ui/hub/offers/OfferDialog.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/ShownNumbers.h"

namespace paddock {

/// Offers a boost before a chapter race. "uid": std::int64_t, the horse; "ToRace": the action that races without it;
/// "Refresh": the action that shows it.
class StartMatchTipDialog final : public OfferDialog {
    void Start() override {
        const float boost = GameFunction::GetMoraleBoost();
        mBoostTxt->SetText(fmt::format("全属性 +{}%", GameFunction::WholePercent(boost)));
        // If no horse has this uid, the icon is left untouched.
        if (const HorsePtr horse = UserModel::Instance().FindHorse(HorseUID()))
            mHorseIcon->InitHorseIcon(horse);
    }

    std::int64_t HorseUID() const { return GetParameter<std::int64_t>("uid", 0); }

    void NoAdsBtnClick() { CloseAnd(ActionOf("ToRace")); }

    void AdsBtnClick() {
        // The uid and the action are captured by value instead of being read through `this`, so
        // the callback does not depend on the dialog still being there. Morale goes up before the
        // refresh, which is to show it.
        CloseAfterAdvert(DataConstant::AdsPostion_GuWuHorseInBeforeRace,
                         [uid = HorseUID(), refresh = ActionOf("Refresh")] {
                             ApiHelper::UpHorseMorale(uid);
                             refresh();
                         });
    }

    Ref<HorseIconWidget> mHorseIcon;
    Ref<Text> mBoostTxt;

    DESCRIBE(StartMatchTipDialog, OfferDialog, mHorseIcon, mBoostTxt, NoAdsBtnClick, AdsBtnClick)
};

REGISTER_CLASS(StartMatchTipDialog)

} // namespace paddock

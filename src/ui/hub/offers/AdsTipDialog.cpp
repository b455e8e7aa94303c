#include "engine/scene/Node.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "ui/hub/offers/OfferDialog.h"

namespace paddock {

/// Asks whether to watch an advert. "tittleName": std::string, which picks the words; "adPosition": std::string, empty
/// for no advert; "confirm", "cancel": actions.
class AdsTipDialog final : public OfferDialog {
    void Start() override {
        const auto title = GetParameter<std::string>("tittleName", "");
        mTrainSpeed->SetActive(title == Constant::Ads_Tip_Tittle_TrainSpeed);
        mTrainTimes->SetActive(title == Constant::Ads_Tip_Tittle_TrainAddTimes);
        mChooseHorseNext->SetActive(title == Constant::Ads_Tip_Title_ChooseHorseNext);
        mXiangMaLookAllScar->SetActive(title == Constant::Ads_Tip_Title_LookAllScar);
        mOkObj->SetActive(!mXiangMaLookAllScar->IsActive());
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        const auto position = GetParameter<std::string>("adPosition", "");
        if (name == "cancle")
            CloseAnd(ActionOf("cancel"));
        else if (name == "confirm" && position.empty())
            CloseAnd(ActionOf("confirm"));
        else if (name == "confirm")
            CloseAfterAdvert(position, ActionOf("confirm"));
    }

    Ref<Node> mTrainSpeed;
    Ref<Node> mTrainTimes;
    /// It brings a button of its own.
    Ref<Node> mXiangMaLookAllScar;
    Ref<Node> mChooseHorseNext;
    Ref<Node> mOkObj;

    DESCRIBE(AdsTipDialog, OfferDialog, mTrainSpeed, mTrainTimes, mXiangMaLookAllScar, mChooseHorseNext, mOkObj,
             ButtonClick)
};

REGISTER_CLASS(AdsTipDialog)

} // namespace paddock

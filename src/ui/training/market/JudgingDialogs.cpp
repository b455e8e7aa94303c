#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/market/Market.h"
#include "model/market/MarketVisit.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "widgets/Tickets.h"

namespace paddock {

/// Offers to reveal every injury and talent of the horse being judged, for a ticket or an advert at "adsPos". With an
/// empty position it is free. "callBack" does the revealing, told whether an advert paid for it.
class MirrunLookHorseDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);

private:
    void Start() override;
    void Reveal(bool isAds);
    /// The reveal takes the ticket itself; without one, an advert comes first.
    void PayMirror();
    std::string AdvertPosition() const { return GetParameter<std::string>("adsPos", {}); }

    Ref<Node> mAdsObj;
    Ref<Text> mTicketCountTxt;
    std::int64_t mTicketCount = 0;

    DESCRIBE(MirrunLookHorseDialog, BaseDialog, mAdsObj, mTicketCountTxt, ButtonClick)
};

void MirrunLookHorseDialog::Start() {
    mTicketCount = UserModel::Instance().GetPropCount(Constant::Ticket_Mirrun);
    const bool isFree = AdvertPosition().empty();
    mAdsObj->SetActive(!isFree && mTicketCount <= 0);
    if (!isFree)
        ShowTickets(mTicketCountTxt, Constant::Ticket_Mirrun);
}

void MirrunLookHorseDialog::ButtonClick(std::string_view name) {
    AudioManager::PlayDefaultClickSound();
    if (name == "Close")
        return Close();
    if (name == "Mirrun" && !GetDestroy())
        PayMirror();
}

void MirrunLookHorseDialog::PayMirror() {
    const std::string& houseID = MarketVisit::Current().DealHouseID;
    const auto uid = GetParameter<std::int64_t>("dealHorseUID", 0);
    const int guideIndex = GetParameter<int>("guideIndex", 0);
    if (const Verdict plain = GameFunction::CanLookAllDealHorse(houseID, uid, guideIndex, false); plain.IsDone())
        Reveal(false);
    else if (GameFunction::CanLookAllDealHorse(houseID, uid, guideIndex, true).IsDone())
        GameFunction::ShowRewardAd(AdvertPosition(), WhileAlive([this] { Reveal(true); }));
    else
        DialogManager::AddTipDialog(plain.tip);
}

void MirrunLookHorseDialog::Reveal(bool isAds) {
    if (const auto callBack = GetParameter<std::function<void(bool)>>("callBack"))
        callBack(isAds);
    Close();
}

/// The legend of the four types of mark.
class HorseScarMagDialog final : public BaseDialog {
public:
    void CloseBtnClick() { Close(); }

    DESCRIBE(HorseScarMagDialog, BaseDialog, CloseBtnClick)
};

REGISTER_CLASS(MirrunLookHorseDialog)
REGISTER_CLASS(HorseScarMagDialog)

} // namespace paddock

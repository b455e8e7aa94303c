#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/UserModel.h"
#include "model/market/Market.h"
#include "widgets/Tickets.h"

namespace paddock {

/// Sells a new batch of horses for a ticket or, a few times a day, for an advert. "callBack" hears whether it was one.
class ChangeHorseDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);

private:
    /// Below 1 there is no limit.
    static int DailyAdverts() { return StaticDataInterface::Configs.GetIntDataById("XiangMaChangeAdsMaxTimes"); }
    static int AdvertsLeft() { return DailyAdverts() - UserModel::Instance().mXiangMaChangeAdsTimes; }

    void Start() override;
    void Pay();

    Ref<Node> mAdsObj;
    Ref<Text> mTicketCountTxt;
    Ref<Text> mAdsTimes;
    Ref<Node> mGodTip;
    Ref<Node> mYiTip;

    DESCRIBE(ChangeHorseDialog, BaseDialog, mAdsObj, mTicketCountTxt, mAdsTimes, mGodTip, mYiTip, ButtonClick)
};

void ChangeHorseDialog::Start() {
    const bool needsAdvert = !HoldsTicket(Constant::Ticket_Huanyipi);
    ShowTickets(mTicketCountTxt, Constant::Ticket_Huanyipi);
    mAdsObj->SetActive(needsAdvert);
    mAdsTimes->SetText(fmt::format("剩余次数:{}", AdvertsLeft()));
    mAdsTimes->GetNode().Parent()->SetActive(needsAdvert && DailyAdverts() > 0);

    const auto courseID = GetParameter<std::string>("horseRoomID", {});
    mGodTip->SetActive(!courseID.empty() && GameFunction::HorseRoomIsHasGod(courseID, SpeciesKind::kDivine));
    mYiTip->SetActive(!courseID.empty() && GameFunction::HorseRoomIsHasGod(courseID, SpeciesKind::kVariant));
}

void ChangeHorseDialog::ButtonClick(std::string_view name) {
    if (name == "ChangeHorse" && !GetDestroy())
        Pay();
    else if (name == "Close")
        Close();
}

void ChangeHorseDialog::Pay() {
    const bool isAds = !HoldsTicket(Constant::Ticket_Huanyipi);
    if (isAds && DailyAdverts() > 0 && AdvertsLeft() <= 0)
        return DialogManager::AddTipDialog("当日次数已用完");
    const auto change = [this, isAds] {
        if (const auto callBack = GetParameter<std::function<void(bool)>>("callBack"))
            callBack(isAds);
        Close();
    };
    PayWithTicketOrAdvert(Constant::Ticket_Huanyipi, "horse_mfzs", WhileAlive(change));
}

REGISTER_CLASS(ChangeHorseDialog)

} // namespace paddock

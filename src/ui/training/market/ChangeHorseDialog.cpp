/*
 * Offers the change of horses and settles how it is paid for. Start fills the labels from the
 * payment due when the dialog opens, while Pay asks again at the tap, so the later answer decides.
 * After a ticket or an advert the dialog calls "callBack" and closes; it swaps no horses itself,
 * which is left to that callback.
 */
#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "model/market/Market.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "widgets/Tickets.h"

namespace paddock {

/// Sells a new batch of horses for a ticket or, a few times a day, for an advert. "callBack" hears whether it was one.
class ChangeHorseDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name);

private:
    static constexpr PaidExtra kExtra = PaidExtra::BatchChange;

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
    // This is also true when no payment is left, so the advert's mark then shows too.
    const bool needsAdvert = GameFunction::GetExtraPayment(kExtra) != ExtraPayment::Ticket;
    ShowTickets(mTicketCountTxt, Constant::Ticket_Huanyipi);
    mAdsObj->SetActive(needsAdvert);
    mAdsTimes->SetText(fmt::format("剩余次数:{}", GameFunction::GetExtraAdvertsLeft(kExtra)));
    // Hides the label together with its parent when a ticket will pay or adverts have no limit
    // above 0.
    mAdsTimes->GetNode().Parent()->SetActive(needsAdvert && GameFunction::GetExtraAdvertLimit(kExtra) > 0);

    const auto courseID = GetParameter<std::string>("horseRoomID", {});
    // Without a room ID both tips stay hidden, and the room isn't looked up.
    mGodTip->SetActive(!courseID.empty() && GameFunction::HorseRoomIsHasGod(courseID, SpeciesKind::kDivine));
    mYiTip->SetActive(!courseID.empty() && GameFunction::HorseRoomIsHasGod(courseID, SpeciesKind::kVariant));
}

void ChangeHorseDialog::ButtonClick(std::string_view name) {
    // Once the dialog is closing, a further tap must not pay again.
    if (name == "ChangeHorse" && !GetDestroy())
        Pay();
    else if (name == "Close")
        Close();
}

/// The change takes the ticket itself.
void ChangeHorseDialog::Pay() {
    const ExtraPayment payment = GameFunction::GetExtraPayment(kExtra);
    if (payment == ExtraPayment::None)
        return DialogManager::AddTipDialog(GameFunction::CanPayExtra(kExtra, true).tip);
    // The payment is copied now, so the callback hears what was chosen at the tap even though an
    // advert ends later.
    const auto change = [this, isAds = payment == ExtraPayment::Advert] {
        if (const auto callBack = GetParameter<std::function<void(bool)>>("callBack"))
            callBack(isAds);
        Close();
    };
    // WhileAlive guards the captured dialog, which may be gone by the time the advert ends.
    if (payment == ExtraPayment::Advert)
        return GameFunction::ShowRewardAd("horse_mfzs", WhileAlive(change));
    change();
}

REGISTER_CLASS(ChangeHorseDialog)

} // namespace paddock

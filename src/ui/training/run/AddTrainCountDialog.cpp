/*
 * Shows how an extra training run would be paid for, and on confirmation either asks for it at
 * once or plays a reward advert first. Both ways end in Finish, which hands the request to the
 * opener's callback and closes the dialog. The dialog itself changes no run count.
 */
#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/player/PaidExtras.h"
#include "model/screens/Navigation.h"
#include "services/ads/DataConstant.h"
#include "widgets/Tickets.h"

namespace paddock {

/// Offers one more training run for a ticket or, without one, for an advert.
/// "callBack": `std::function<bool(bool isAds)>`, which asks for the run and answers whether it was granted.
class AddTrainCountDialog final : public BaseDialog {
public:
    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        if (name == "Close")
            Close();
        else if (name == "AddTicket")
            AddRun();
    }

private:
    static constexpr PaidExtra kExtra = PaidExtra::TrainRun;

    void Start() override {
        // This settles only what is drawn. AddRun asks for the payment again at the tap, so it
        // acts on what holds then.
        const bool hasTicket = GameFunction::GetExtraPayment(kExtra) == ExtraPayment::Ticket;
        mAdsObj->SetActive(!hasTicket);
        ShowTickets(mTicketCountTxt, Constant::Ticket_Xunlian);
        mAdsTimes->SetText(fmt::format("剩余次数:{}", GameFunction::GetExtraAdvertsLeft(kExtra)));
        // The whole line goes with its parent: it is hidden when a ticket will pay, or when there
        // is no advert limit above 0 to count down from.
        mAdsTimes->GetNode().Parent()->SetActive(!hasTicket && GameFunction::GetExtraAdvertLimit(kExtra) > 0);
    }

    /// The run takes the ticket itself.
    void AddRun() {
        switch (GameFunction::GetExtraPayment(kExtra)) {
        case ExtraPayment::Free:
        case ExtraPayment::Ticket:
            return Finish(false);
        case ExtraPayment::Advert:
            return GameFunction::ShowRewardAd(DataConstant::AdPosition_Add_Train_Times,
                                              WhileAlive([this] { Finish(true); }));
        case ExtraPayment::None:
            break;
        }
        // Reached when no payment applies; the tip gives the reason and the dialog stays open.
        DialogManager::AddTipDialog(GameFunction::CanPayExtra(kExtra, true).tip);
    }

    // The callback's answer is not used, so the dialog closes after a refusal too.
    void Finish(bool isAds) {
        if (const auto askForRun = GetParameter<std::function<bool(bool)>>("callBack"))
            askForRun(isAds);
        Close();
    }

    Ref<Node> mAdsObj;
    Ref<Text> mTicketCountTxt;
    Ref<Text> mAdsTimes;

    DESCRIBE(AddTrainCountDialog, BaseDialog, mAdsObj, mTicketCountTxt, mAdsTimes, ButtonClick)
};

REGISTER_CLASS(AddTrainCountDialog)

} // namespace paddock

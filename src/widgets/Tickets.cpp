#include "widgets/Tickets.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "model/UserModel.h"
#include "model/screens/Navigation.h"

namespace paddock {

bool HoldsTicket(const std::string& ticketID) {
    return UserModel::Instance().GetPropCount(ticketID) > 0;
}

void ShowTickets(Ref<Text> count, const std::string& ticketID) {
    count->SetNumber(UserModel::Instance().GetPropCount(ticketID));
    count->GetNode().Parent()->SetActive(HoldsTicket(ticketID));
}

void PayWithTicketOrAdvert(const std::string& ticketID, const std::string& advertPosition,
                           std::function<void()> onPaid) {
    if (!HoldsTicket(ticketID))
        return GameFunction::ShowRewardAd(advertPosition, std::move(onPaid));
    ApiHelper::UpdateProps(ticketID, -1);
    onPaid();
}

} // namespace paddock

/*
 * Reads tickets as ordinary props from the shared UserModel, for a yes or no and for a counter.
 */
#include "widgets/Tickets.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "model/UserModel.h"

namespace paddock {

bool HoldsTicket(const std::string& ticketID) {
    return UserModel::Instance().GetPropCount(ticketID) > 0;
}

void ShowTickets(Ref<Text> count, const std::string& ticketID) {
    count->SetNumber(UserModel::Instance().GetPropCount(ticketID));
    // The text needs a parent node, which is dereferenced unchecked.
    count->GetNode().Parent()->SetActive(HoldsTicket(ticketID));
}

} // namespace paddock

#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace paddock {

class Text;

bool HoldsTicket(const std::string& ticketID);

/// Writes how many of a ticket the player holds, and shows the text's parent only when there are any.
void ShowTickets(Ref<Text> count, const std::string& ticketID);

/// Spends a ticket if one is held, and otherwise plays an advert. `onPaid` runs unless the advert is cut short.
void PayWithTicketOrAdvert(const std::string& ticketID, const std::string& advertPosition,
                           std::function<void()> onPaid);

} // namespace paddock

#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace paddock {

class Text;

bool HoldsTicket(const std::string& ticketID);

/// Writes how many of a ticket the player holds, and shows the text's parent only when there are any.
void ShowTickets(Ref<Text> count, const std::string& ticketID);

} // namespace paddock

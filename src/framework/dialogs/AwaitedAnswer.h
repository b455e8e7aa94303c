#pragma once

#include "engine/core/Task.h"

#include <string>

namespace paddock {

enum class BoxButtons { Ok, OkAndCancel };

/// Shows the message box and waits for the player; true for OK. The question is put again if another displaces it.
Task<bool> AskPlayer(std::string question, BoxButtons buttons);

/// For a game that cannot start: shows why in a message box and, on OK, quits with a failure. Never ends.
Task<> LeaveWithMessage(std::string message);

} // namespace paddock

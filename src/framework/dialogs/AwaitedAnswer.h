#pragma once

#include "engine/core/Task.h"

#include <string>

namespace paddock {

enum class BoxButtons { Ok, OkAndCancel };

/// Shows the message box and waits for the player; true for OK. The question is put again if another displaces it.
Task<bool> AskPlayer(std::string question, BoxButtons buttons);

} // namespace paddock

#pragma once

#include "model/Command.h"
#include "model/horses/HorseInfo.h"

#include <string>

namespace paddock {

// The developer's shortcuts behind the hub's hidden buttons, which the settings' debugging switch reveals.

namespace GameFunction {

/// Whether this build shows the developer's tools, as its settings say.
bool IsDeveloperToolsEnabled();

/// A new level-1 horse of the row, with the market's aptitudes and up to five different random talents of the row's
/// quality. A divine horse shows the best quality that the open racetracks sell instead. Null without the row or its
/// kind.
HorsePtr CreateDeveloperHorse(const std::string& horseID);

} // namespace GameFunction

namespace ApiHelper {

/// Wins the first level of the current chapter that is not won yet, as a first place in 60 seconds, with the first
/// horse that is free to race; the entrance fee is paid and the prize collected as in a real race.
void PassNextLevel(const CodeCallback& callback = {});
/// Makes the next foal collected the first horse of the kind in the horse table. Refused while the tools are hidden.
void ForceNextFoalOfKind(const std::string& horseTypeID, const CodeCallback& callback = {});

} // namespace ApiHelper

} // namespace paddock

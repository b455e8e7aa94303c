#pragma once

#include "model/Command.h"

namespace paddock::ApiHelper {

void RefreshGuide(int groupID, int index, const CodeCallback& callback = {});
/// Nothing is saved until the first tutorial group has been finished.
void AddFinishedGuideGroupID(int groupID, const CodeCallback& callback = {});
/// The rating prompt has been shown, and is not offered again today.
void ShowFiveStar();
/// The player has gone to rate the game, and is not asked again.
void OpenFiveStar();

} // namespace paddock::ApiHelper

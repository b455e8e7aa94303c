#pragma once

#include "model/Command.h"

namespace paddock::ApiHelper {

void RefreshGuide(int groupID, int index, const CodeCallback& callback = {});
/// Nothing is saved until the first tutorial group has been finished.
void AddFinishedGuideGroupID(int groupID, const CodeCallback& callback = {});

} // namespace paddock::ApiHelper

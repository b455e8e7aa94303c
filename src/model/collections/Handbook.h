#pragma once

#include "model/player/Goods.h"

#include <string>

namespace paddock {

namespace ApiHelper {

/// Gives no answer when the page's reward was taken before.
void ReceiveSampleTaskReward(const std::string& horseTypeID, const GoodsCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

bool HorseSampleBookTaskIsComplete(const std::string& horseTypeID);

} // namespace GameFunction

} // namespace paddock

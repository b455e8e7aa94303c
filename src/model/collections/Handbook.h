#pragma once

#include "model/player/Goods.h"

#include <string>

namespace paddock {

namespace ApiHelper {

void ReceiveSampleTaskReward(const std::string& horseTypeID, const GoodsCallback& callback = {});

} // namespace ApiHelper

namespace GameFunction {

bool HorseSampleBookTaskIsComplete(const std::string& horseTypeID);
/// The query form of the command of the same name.
Verdict CanReceiveSampleTaskReward(const std::string& horseTypeID);

} // namespace GameFunction

} // namespace paddock

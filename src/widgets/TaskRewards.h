#pragma once

#include "model/player/Goods.h"

namespace paddock {

struct Static_Task_t;

/// What a task pays. A reward whose type its row leaves out is a prop.
GoodsList RewardsOfTask(const Static_Task_t& task);

} // namespace paddock

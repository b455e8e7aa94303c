#pragma once

#include <cstdint>

namespace paddock::GameFunction {

/// Pays for one tapped bubble: gold, and experience for its horse. A UID of 0 stands for no horse.
void PayTrainBubble(std::int64_t horseUID);

} // namespace paddock::GameFunction

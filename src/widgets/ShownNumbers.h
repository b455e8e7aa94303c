#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <string>

namespace paddock::GameFunction {

/// A number short enough for a counter: ten thousands are marked "m" and hundred millions "b".
std::string GetScienceNumber(std::int64_t number);
/// Milliseconds left, as the player reads them: whole days, or hours, minutes and seconds within the last day; a
/// word of waiting for nothing, which is what a clock that is not yet trusted gives.
std::string GetTimeLeftText(std::optional<std::int64_t> milliseconds);
/// A share as the whole percent that every screen showing it prints.
int WholePercent(float share);
/// One of the four grade colours, for an index from 0 to 3.
Color GetColor(int index);

} // namespace paddock::GameFunction

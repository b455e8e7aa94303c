#pragma once

#include <cstdint>

/// The latest world time that the farm has lived through, which the player's last-refresh time keeps. A clock that is
/// set back earns nothing until it passes that time again: a day that has been seen stays seen, and time that has
/// been paid stays paid.
namespace paddock::FarmClock {

/// World time in milliseconds since 1970, or the farm's own while the clock is behind it.
std::int64_t Now();

bool IsBehind();
/// True while the clock is behind the farm. The first time that it falls a minute or more behind, the player is told.
bool HoldWhileBehind();

} // namespace paddock::FarmClock

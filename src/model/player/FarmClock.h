#pragma once

#include <cstdint>
#include <optional>

/// The farm's own time, which the player's last-refresh time keeps. A clock that is set back a little earns nothing
/// until it passes that time again: a day that has been seen stays seen, and time that has been paid stays paid. A
/// clock more than a day behind the farm was wrong before, not now: the farm goes on from it, every countdown keeping
/// what it had left, and the days that it skips back over are not begun again. The farm remembers the latest time that
/// it had lived through, so that a clock that comes forward again pays nothing for the time up to it.
namespace paddock::FarmClock {

/// World time in milliseconds since 1970, or the farm's own while the clock is behind it.
std::int64_t Now();

bool IsBehind();
/// True while the clock is behind the farm. The first time that it falls a minute or more behind, the player is told.
/// When it is more than a day behind, the farm takes the clock's time as its own, tells the player, and answers false.
bool HoldWhileBehind();
/// While the clock's date is before the latest day begun, a time on the date that the next day begins: the day's
/// rewards wait for it. Nothing otherwise.
std::optional<std::int64_t> DayRewardsWaitUntil();
/// For a player just loaded: where the daily flags' times could not be read, takes them from the farm's own, so that no
/// day is begun again on the strength of a clock set back.
void RecoverDamagedDayTimes();

} // namespace paddock::FarmClock

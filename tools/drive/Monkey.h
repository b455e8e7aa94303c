#pragma once

#include <map>
#include <string>

namespace paddock {
class Driver;
}

namespace paddock::drive {

/// How many gestures were aimed at each screen: a dialog, or a scene for what lies outside the dialogs.
using Tour = std::map<std::string, int>;

/// Makes so many random gestures, the same ones for the same seed and game. It fails when nothing at all can be touched
/// for a minute and a half, when it finds no way off a screen, and when the player has less than none of anything.
Tour RunMonkey(Driver& driver, int gestures);

} // namespace paddock::drive

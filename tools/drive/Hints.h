#pragma once

#include <string>
#include <vector>

namespace paddock::drive {

/// What the hints showing now hide of the screens that they point into: the tutorial's words and hand, a hint hand,
/// and a screen's own hint (a node whose name ends in "Hint", with its hand and bubble). One line for each text that
/// one of them lies over, but for the words of what a hand points at. Empty when every hint stands clear.
std::vector<std::string> TextsUnderHints();

} // namespace paddock::drive

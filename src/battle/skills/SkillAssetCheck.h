#pragma once

#include <string>
#include <vector>

namespace paddock {

/// What is wrong with the skill assets that races and the dodge games cast, each naming its file. A race or a game
/// reads its assets only as it begins, which is too late to say that one is broken.
std::vector<std::string> CheckSkillAssets();

} // namespace paddock

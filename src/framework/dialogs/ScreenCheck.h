#pragma once

#include <string>
#include <vector>

namespace paddock {

/// Reads every template of a screen, an overlay or a tutorial step, as opening it would, so that a broken one is named
/// before anyone opens it. Each finding names the file, and its line where there is one.
std::vector<std::string> CheckScreenTemplates();

} // namespace paddock

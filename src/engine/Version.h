#pragma once

#include <string>

namespace paddock {

/// The game's version, such as "0.1.0".
std::string VersionText();

} // namespace paddock

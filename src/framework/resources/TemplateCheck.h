#pragma once

#include <string>
#include <vector>

namespace paddock {

/// Reads every template and scene that the game can load, the baked ones too, as loading it would: the screens,
/// overlays and tutorial steps, the scenes and their HUDs, and every prefab that a scene or a pool copies. A broken one
/// is named before anyone pays to open it. Each finding names the file, and its line where there is one.
std::vector<std::string> CheckTemplates();

} // namespace paddock

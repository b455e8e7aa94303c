#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"

namespace paddock {

class Animator;
enum class MaintainType;
struct Static_MaintenanceLevel_t;

/// What the care screen and its tools read alike of the treatment under way.
namespace CareSession {

/// The step that runs now; `None` once nothing is left.
MaintainType Head();

/// The row of the player's hoof-care level, or the table's last row above it.
const Static_MaintenanceLevel_t* LevelRow();

} // namespace CareSession

/// Shows an effect and plays one of its clips once. A missing clip is logged and counts as played, so that a tool
/// waiting for it goes on.
void PlayClip(const Ref<Animator>& effect, std::string_view clip, std::function<void()> finished = {});

} // namespace paddock

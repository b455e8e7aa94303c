#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace paddock {

class Animator;
enum class MaintainType;
struct Static_MaintenanceLevel_t;

/// What the care screen and its tools share of the treatment under way: the steps still to run, the head being the
/// one that runs now.
namespace CareSession {

std::vector<MaintainType>& Steps();
/// `None` once nothing is left.
MaintainType Head();
/// Ends the step that runs now, and answers the one that follows.
MaintainType FinishHead();

/// The row of the player's hoof-care level, or the table's last row above it.
const Static_MaintenanceLevel_t* LevelRow();

} // namespace CareSession

/// Shows an effect and plays one of its clips once. A missing clip is logged and counts as played, so that a tool
/// waiting for it goes on.
void PlayClip(const Ref<Animator>& effect, std::string_view clip, std::function<void()> finished = {});

} // namespace paddock

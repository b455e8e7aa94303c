#pragma once

#include "bake/Plan.h"

namespace paddock::bake {

/// Adds what follows from the horse rig: the portraits, and each kind's field and market templates.
void PlanHorses(Plan& plan);

} // namespace paddock::bake

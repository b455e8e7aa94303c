#pragma once

#include "bake/Plan.h"

namespace paddock::bake {

/// Adds what follows from the horse rig: the portraits, each kind's field and market templates, and a contact sheet.
void PlanHorses(Plan& plan);

} // namespace paddock::bake

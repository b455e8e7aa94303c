#pragma once

#include "bake/Plan.h"

namespace paddock::bake {

/// Makes the template and the map of every track in tracks/Tracks.xml.
void PlanTracks(Plan& plan);

} // namespace paddock::bake

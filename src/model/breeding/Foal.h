#pragma once

#include "model/horses/HorseInfo.h"

namespace paddock::rules {

/// Draws the foal of two horses, and keeps the count of stable breedings that leads a species to evolve.
HorsePtr BreedFoal(const HorsePtr& main, const HorsePtr& deputy, bool isStable);

} // namespace paddock::rules

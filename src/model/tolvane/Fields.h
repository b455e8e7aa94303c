#pragma once

#include "model/horses/HorseInfo.h"

namespace paddock {

struct Static_TolvaneMap_t;

/// The horse's aptitude that the field puts to the test: its attribute of the field's `FlairType`, 0 for no horse.
float AptitudeOn(const Static_TolvaneMap_t& field, const HorsePtr& horse);
/// The same for a field that tests `attributeType`.
float AptitudeOn(int attributeType, const HorsePtr& horse);

} // namespace paddock

#pragma once

#include "model/horses/HorseInfo.h"

namespace paddock {

struct Static_TolvaneMap_t;

/// The horse's aptitude that the field puts to the test: its attribute of the field's `FlairType`, 0 for no horse.
float AptitudeOn(const Static_TolvaneMap_t& field, const HorsePtr& horse);
/// The same for a field that tests `attributeType`.
float AptitudeOn(int attributeType, const HorsePtr& horse);

/// What a horse brings to a line-up: the whole part of its total-aptitude score, 0 for no horse.
std::int64_t LineUpScore(const HorsePtr& horse);
/// The sum of that over the owned horses named; one that the player no longer owns adds nothing.
std::int64_t LineUpScore(const HorseUIDs& uids);

} // namespace paddock

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace paddock::GameFunction {

/// A number short enough for a counter: ten thousands are marked "m" and hundred millions "b".
std::string GetScienceNumber(std::int64_t number);
/// One of the four grade colours, for an index from 0 to 3.
Color GetColor(int index);
float getDistanceByPoint(Vec3 p1, Vec3 p2);
/// The direction of p1 - p2 in the x-y plane, in degrees from +x, within (-180, 180].
float GetAngleByPoint(Vec3 p1, Vec3 p2);

} // namespace paddock::GameFunction

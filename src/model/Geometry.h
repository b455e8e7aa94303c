#pragma once

#include "engine/core/Math.h"

namespace paddock::GameFunction {

float getDistanceByPoint(Vec3 p1, Vec3 p2);
/// The direction of p1 - p2 in the x-y plane, in degrees from +x, within (-180, 180].
float GetAngleByPoint(Vec3 p1, Vec3 p2);

} // namespace paddock::GameFunction

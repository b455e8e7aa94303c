/*
 * Measures distance and direction between two points in the x-y plane; z plays no part.
 */
#include "model/Geometry.h"

#include <cmath>
#include <numbers>

namespace paddock::GameFunction {

namespace {

constexpr float kHalfTurn = 180;

} // namespace

float getDistanceByPoint(Vec3 p1, Vec3 p2) {
    return std::hypot(p1.x - p2.x, p1.y - p2.y);
}

float GetAngleByPoint(Vec3 p1, Vec3 p2) {
    const Vec3 offset = p1 - p2;
    if (offset.y == 0 && offset.x < 0)
        return kHalfTurn;
    const float length = getDistanceByPoint(p1, p2);
    // Equal points divide by 1 instead of 0, and acos(0) then answers 90 degrees.
    const float radians = std::acos(offset.x / (length == 0 ? 1 : length));
    const float degrees = radians == 0 ? 0 : kHalfTurn / (std::numbers::pi_v<float> / radians);
    // acos covers only 0 to 180, so y picks the half: an offset of (0, -2) gives 90, answered as
    // -90.
    return offset.y < 0 ? -degrees : degrees;
}

} // namespace paddock::GameFunction

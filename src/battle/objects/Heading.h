#pragma once

#include "engine/core/Math.h"

namespace paddock {

/// Degrees anticlockwise from +x, above 0 and up to 360. Points that coincide give 270.
float HeadingTo(Vec2 from, Vec2 to);

/// The move of that length along a heading.
inline Vec2 StepAlong(float heading, float length) {
    return {length * std::cos(Radians(heading)), length * std::sin(Radians(heading))};
}

/// Blind to z, which is only the drawing depth.
inline float PlanarDistance(Vec2 from, Vec2 to) {
    return glm::distance(from, to);
}

} // namespace paddock

#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace paddock {

/// A point of an outline, and the way out from it.
struct RimPoint {
    Vec2 position{};
    Vec2 outward{};
};

/// The outline of a rectangle whose corners are quarter ellipses, anticlockwise. The radii are cut to fit.
std::vector<RimPoint> RoundedRim(const Rect& rect, Vec2 radii);

} // namespace paddock

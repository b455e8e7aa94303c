#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>
#include <vector>

namespace paddock {

/// Anticlockwise from the bottom left.
inline std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

/// Clockwise from the top left, which is how a rectangle must come to SDL's software renderer for it to be copied
/// as a rectangle rather than filled as two triangles.
inline std::array<Vec2, 4> QuadCorners(const Rect& rect) {
    return {Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y), rect.min};
}

/// The area inside an outline: positive when it winds anticlockwise.
float SignedArea(std::span<const Vec2> outline);

/// Cuts an outline that does not cross itself into triangles, three indices each.
std::vector<int> Triangulate(std::span<const Vec2> outline);

/// A curve through the points, as many short lines.
std::vector<Vec2> CurveThrough(std::span<const Vec2> points, bool closed);

} // namespace paddock

#pragma once

#include "engine/core/Math.h"

namespace paddock {

/// Where a node lies in its parent. Every node has a rectangle: UI is laid out with it, and in the world it is simply
/// empty, which leaves `offset` as the plain local position.
struct Placement {
    Vec3 offset{};   ///< From the anchor point to the pivot.
    Vec3 rotation{}; ///< Degrees about x, y and z; z turns anticlockwise on screen.
    Vec3 scale{1};
    Vec2 anchorMin{0.5f}; ///< Shares of the parent's rectangle; where the two differ, the node stretches with it.
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 extraSize{}; ///< Added to the span between the anchors: the size itself, unless the node stretches.
};

} // namespace paddock

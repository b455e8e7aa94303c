#pragma once

#include "engine/render/DrawList.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace paddock {

/// How near and how far a perspective camera sees, in world units.
inline constexpr float kNearestDepth = 0.3f;
inline constexpr float kFarthestDepth = 1000;

/// A corner whose position is pixels times depth, and depth.
struct DeepVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 uv;
};

/// One bit for each side of the view that a point lies beyond. Points that share a bit span nothing visible.
unsigned SidesBeyond(glm::vec3 position, const PixelRect& clip);

/// Adds a triangle that recedes into the picture. Devices stretch textures evenly over the screen, so it is cut to the
/// view and then split until that is right to within a pixel.
void AddDeepTriangle(DrawList& list, const std::array<DeepVertex, 3>& corners, const Texture* texture,
                     const PixelRect& clip);

} // namespace paddock

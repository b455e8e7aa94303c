#pragma once

#include "engine/render/DrawList.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <span>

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

/// Adds triangles that recede into the picture, three indices each. Devices stretch textures evenly over the screen,
/// so each is cut to the view and then split until that is right to within a pixel.
void AddDeepTriangles(DrawList& list, std::span<const DeepVertex> vertices, std::span<const int> indices,
                      const Texture* texture, const PixelRect& clip);

} // namespace paddock

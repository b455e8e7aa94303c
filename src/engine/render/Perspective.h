#pragma once

#include "engine/render/DrawList.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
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

/// The sides of the view: nearest, farthest, left, right, top, bottom.
inline constexpr int kSideCount = 6;

/// How far inside each side of the view a point lies.
inline std::array<float, kSideCount> Margins(glm::vec3 point, const PixelRect& clip) {
    const glm::vec4 edges = glm::vec4(clip.left, clip.right, clip.top, clip.bottom) * point.z;
    return {point.z - kNearestDepth, kFarthestDepth - point.z, point.x - edges[0],
            edges[1] - point.x,      point.y - edges[2],       edges[3] - point.y};
}

/// One bit for each side of the view that a point lies beyond. Points that share a bit span nothing visible. Inline,
/// as it is asked of every corner of every sprite and prop that might be drawn.
inline unsigned SidesBeyond(glm::vec3 position, const PixelRect& clip) {
    unsigned sides = 0;
    for (const float margin : Margins(position, clip))
        sides = sides << 1U | (margin >= 0 ? 0U : 1U);
    return sides;
}

/// Adds triangles that recede into the picture, three indices each. Devices stretch textures evenly over the screen,
/// so each is cut to the view and then split until that is right to within a pixel.
void AddDeepTriangles(DrawList& list, std::span<const DeepVertex> vertices, std::span<const int> indices,
                      const Texture* texture, const PixelRect& clip);

} // namespace paddock

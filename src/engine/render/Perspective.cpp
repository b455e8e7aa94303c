#include "engine/render/Perspective.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace paddock {

namespace {

constexpr int kSideCount = 6;
constexpr int kMostSplits = 12;
constexpr float kTolerancePixels = 1;

/// How far inside each side of the view a point lies.
std::array<float, kSideCount> Margins(glm::vec3 point, const PixelRect& clip) {
    const glm::vec4 edges = glm::vec4(clip.left, clip.right, clip.top, clip.bottom) * point.z;
    return {point.z - kNearestDepth, kFarthestDepth - point.z, point.x - edges[0],
            edges[1] - point.x,      point.y - edges[2],       edges[3] - point.y};
}

DeepVertex Between(const DeepVertex& from, const DeepVertex& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.color, to.color, share),
            glm::mix(from.uv, to.uv, share)};
}

glm::vec2 OnScreen(const DeepVertex& vertex) {
    return glm::vec2(vertex.position) / vertex.position.z;
}

/// A triangle cut by up to six sides has at most nine corners; kept on the stack, as this runs for every deep triangle.
struct Polygon {
    std::array<DeepVertex, 3 + kSideCount> corners;
    std::size_t size = 0;

    void Add(const DeepVertex& corner) { corners[size++] = corner; }
};

Polygon CutTo(int side, const Polygon& polygon, const PixelRect& clip) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const DeepVertex& from = polygon.corners[i];
        const DeepVertex& to = polygon.corners[(i + 1) % polygon.size];
        const float fromMargin = Margins(from.position, clip)[side];
        const float toMargin = Margins(to.position, clip)[side];
        // Always measured from the inner end, so that the triangle across the edge is cut at the very same point.
        if (fromMargin >= 0) {
            kept.Add(from);
            if (toMargin < 0) {
                kept.Add(Between(from, to, fromMargin / (fromMargin - toMargin)));
            }
        } else if (toMargin >= 0) {
            kept.Add(Between(to, from, toMargin / (toMargin - fromMargin)));
        }
    }
    return kept;
}

/// How far, in pixels, even stretching would put the middle of an edge from where it belongs.
float Distortion(const DeepVertex& from, const DeepVertex& to) {
    return glm::distance(OnScreen(from), OnScreen(to)) * std::abs(from.position.z - to.position.z) /
           (2 * (from.position.z + to.position.z));
}

PixelVertex Flatten(const DeepVertex& vertex) {
    const glm::vec<4, std::uint8_t> color(glm::clamp(vertex.color + 0.5f, 0.0f, 255.0f));
    return {OnScreen(vertex), {color.r, color.g, color.b, color.a}, glm::clamp(vertex.uv, 0.0f, 1.0f)};
}

/// The flat triangles that one deep triangle becomes, handed to the list together.
struct Pieces {
    std::vector<PixelVertex> vertices;
    std::vector<int> indices;
};

void Split(Pieces& pieces, const std::array<DeepVertex, 3>& corners, int splitsLeft) {
    const std::array distortions{Distortion(corners[0], corners[1]), Distortion(corners[1], corners[2]),
                                 Distortion(corners[2], corners[0])};
    const auto worst = static_cast<std::size_t>(std::ranges::max_element(distortions) - distortions.begin());
    if (splitsLeft == 0 || distortions[worst] < kTolerancePixels) {
        for (const DeepVertex& corner : corners) {
            pieces.indices.push_back(static_cast<int>(pieces.vertices.size()));
            pieces.vertices.push_back(Flatten(corner));
        }
        return;
    }
    const DeepVertex& from = corners[worst];
    const DeepVertex& to = corners[(worst + 1) % 3];
    const DeepVertex& opposite = corners[(worst + 2) % 3];
    const DeepVertex middle = Between(from, to, 0.5f);
    Split(pieces, {from, middle, opposite}, splitsLeft - 1);
    Split(pieces, {middle, to, opposite}, splitsLeft - 1);
}

} // namespace

unsigned SidesBeyond(glm::vec3 position, const PixelRect& clip) {
    unsigned sides = 0;
    for (const float margin : Margins(position, clip)) {
        sides = sides << 1U | (margin >= 0 ? 0U : 1U);
    }
    return sides;
}

void AddDeepTriangle(DrawList& list, const std::array<DeepVertex, 3>& corners, const Texture* texture,
                     const PixelRect& clip) {
    Polygon polygon;
    for (const DeepVertex& corner : corners)
        polygon.Add(corner);
    const unsigned beyond = SidesBeyond(corners[0].position, clip) | SidesBeyond(corners[1].position, clip) |
                            SidesBeyond(corners[2].position, clip);
    for (int side = 0; side < kSideCount && beyond != 0; ++side) {
        polygon = CutTo(side, polygon, clip);
    }
    // Kept from one call to the next, so that a frame of them allocates nothing.
    static thread_local Pieces pieces;
    pieces.vertices.clear();
    pieces.indices.clear();
    for (std::size_t i = 2; i < polygon.size; ++i) {
        Split(pieces, {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]}, texture ? kMostSplits : 0);
    }
    list.Add(pieces.vertices, pieces.indices, texture, clip);
}

} // namespace paddock

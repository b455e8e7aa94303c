#include "engine/render/Perspective.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace paddock {

namespace {

constexpr int kSideCount = 6;
constexpr int kMostSplits = 12;
constexpr float kTolerancePixels = 0.5f;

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

std::vector<DeepVertex> CutTo(int side, const std::vector<DeepVertex>& polygon, const PixelRect& clip) {
    std::vector<DeepVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DeepVertex& from = polygon[i];
        const DeepVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromMargin = Margins(from.position, clip)[side];
        const float toMargin = Margins(to.position, clip)[side];
        // Always measured from the inner end, so that the triangle across the edge is cut at the very same point.
        if (fromMargin >= 0) {
            kept.push_back(from);
            if (toMargin < 0) {
                kept.push_back(Between(from, to, fromMargin / (fromMargin - toMargin)));
            }
        } else if (toMargin >= 0) {
            kept.push_back(Between(to, from, toMargin / (toMargin - fromMargin)));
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

void Split(DrawList& list, const std::array<DeepVertex, 3>& corners, const Texture* texture, const PixelRect& clip,
           int splitsLeft) {
    const std::array distortions{Distortion(corners[0], corners[1]), Distortion(corners[1], corners[2]),
                                 Distortion(corners[2], corners[0])};
    const auto worst = static_cast<std::size_t>(std::ranges::max_element(distortions) - distortions.begin());
    if (splitsLeft == 0 || distortions[worst] < kTolerancePixels) {
        list.Add(std::array{Flatten(corners[0]), Flatten(corners[1]), Flatten(corners[2])}, std::array{0, 1, 2},
                 texture, clip);
        return;
    }
    const DeepVertex& from = corners[worst];
    const DeepVertex& to = corners[(worst + 1) % 3];
    const DeepVertex& opposite = corners[(worst + 2) % 3];
    const DeepVertex middle = Between(from, to, 0.5f);
    Split(list, {from, middle, opposite}, texture, clip, splitsLeft - 1);
    Split(list, {middle, to, opposite}, texture, clip, splitsLeft - 1);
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
    std::vector<DeepVertex> polygon(corners.begin(), corners.end());
    for (int side = 0; side < kSideCount; ++side) {
        polygon = CutTo(side, polygon, clip);
    }
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        Split(list, {polygon[0], polygon[i - 1], polygon[i]}, texture, clip, texture ? kMostSplits : 0);
    }
}

} // namespace paddock
